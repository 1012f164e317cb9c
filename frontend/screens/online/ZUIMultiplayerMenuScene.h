#pragma once

#include "engine/scenes/Scene.h"

class ZUIMultiplayerPanelEx;

// The online page as a scene of its own, on the page's pink ground, centred on the screen.
class ZUIMultiplayerMenuScene : public Scena::Scene {
public:
    static ZUIMultiplayerMenuScene* create();
    bool init() override;
    const char* getTypeName() const override { return "ZUIMultiplayerMenuScene"; }

    ZUIMultiplayerPanelEx* GetPanel() const { return m_panel; }

private:
    ZUIMultiplayerPanelEx* m_panel = nullptr;
};
