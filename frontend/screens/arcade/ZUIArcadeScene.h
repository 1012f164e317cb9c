#pragma once

#include "engine/scenes/Scene.h"

class ZUIArcadePanel;
namespace Scena {
class LayerColor;
} // namespace Scena

// The arcade panel on a scene of its own, over the arcade's green, at the asset scale and
// centred on the visible area. No screen of the road opens it. Main thread only.
class ZUIArcadeScene : public Scena::Scene {
public:
    static ZUIArcadeScene* create();
    bool init() override;
    const char* getTypeName() const override { return "ZUIArcadeScene"; }

    ZUIArcadePanel* GetPanel() const { return m_panel; }
    Scena::LayerColor* GetBackground() const { return m_background; }

private:
    Scena::LayerColor* m_background = nullptr;
    ZUIArcadePanel* m_panel = nullptr;
};
