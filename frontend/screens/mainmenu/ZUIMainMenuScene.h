#pragma once

#include "engine/scenes/Scene.h"
#include "ui/layout/Layoutable.h"

#include <cstdint>

class ZUIMainMenuLayer;

// The scene of almost all menu navigation: the main-menu layer centred on the screen at the
// asset scale, opening on the title splash or on the main menu. While it runs it ticks the
// platform account system and the achievement manager. Main thread only.
class ZUIMainMenuScene : public Scena::Scene, public Layoutable {
public:
    enum IntroType : int32_t { Menu = 0, Splash = 1 };

    static ZUIMainMenuScene* create(IntroType introType);
    explicit ZUIMainMenuScene(IntroType introType) : m_introType(introType) {}
    ~ZUIMainMenuScene() override;
    bool init() override;
    const char* getTypeName() const override { return "ZUIMainMenuScene"; }
    void update(float dt) override;
    void onExit() override;
    void Layout() override;

    ZUIMainMenuLayer* GetLayer() const { return m_layer; }
    IntroType GetIntroType() const { return m_introType; }

private:
    ZUIMainMenuLayer* m_layer = nullptr;
    const IntroType m_introType;
};
