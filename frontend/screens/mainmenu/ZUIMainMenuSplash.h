#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

namespace Scena {
class Label;
class Sprite;
} // namespace Scena

// The title picture shown once per launch: logo, Vivav, Viz, PART, a cat, the ground and a
// wall of screens with two cameras, which fly into place and drift for 25 s, and a blinking
// prompt after 3 s; a press plays its exit and a coin sound. Design units of a 2560 x 1440
// picture, origin at its lower-left corner; every piece is placed by its lower-left corner.
// Main thread only.
class ZUIMainMenuSplash : public Scena::Node {
public:
    static constexpr const char* kCoinSound = "sound/items/coin_2.mp3";
    static constexpr float kPromptDelay = 3.0f;
    static constexpr float kFlyInSeconds = 0.4f;
    static constexpr float kDriftSeconds = 25.0f;
    static constexpr float kExitSeconds = 0.4f;

    static ZUIMainMenuSplash* create();
    bool init() override;
    const char* getTypeName() const override { return "ZUIMainMenuSplash"; }

    void PlayOpening();
    // The running opening goes on underneath; the prompt is removed.
    void PlayPressed();

    Scena::Sprite* GetCat() const { return m_cat; }
    Scena::Sprite* GetVivav() const { return m_vivav; }
    Scena::Sprite* GetViz() const { return m_viz; }
    Scena::Sprite* GetPart() const { return m_part; }
    Scena::Sprite* GetGround() const { return m_ground; }
    Scena::Sprite* GetLogo() const { return m_logo; }
    Scena::Node* GetScreens() const { return m_screens; }
    // Null once the press removed it.
    Scena::Label* GetPrompt() const { return m_prompt; }
    const Scena::Vec2& GetCatRest() const { return m_catRest; }
    const Scena::Vec2& GetVivavRest() const { return m_vivavRest; }
    const Scena::Vec2& GetVizRest() const { return m_vizRest; }
    const Scena::Vec2& GetPartRest() const { return m_partRest; }
    const Scena::Vec2& GetGroundRest() const { return m_groundRest; }
    const Scena::Vec2& GetLogoRest() const { return m_logoRest; }

private:
    Scena::Sprite* m_cat = nullptr;
    Scena::Sprite* m_vivav = nullptr;
    Scena::Sprite* m_viz = nullptr;
    Scena::Sprite* m_part = nullptr;
    Scena::Sprite* m_ground = nullptr;
    Scena::Sprite* m_logo = nullptr;
    Scena::Node* m_screens = nullptr;
    Scena::Label* m_prompt = nullptr;
    Scena::Vec2 m_catRest;
    Scena::Vec2 m_vivavRest;
    Scena::Vec2 m_vizRest;
    Scena::Vec2 m_partRest;
    Scena::Vec2 m_groundRest;
    Scena::Vec2 m_logoRest;
};
