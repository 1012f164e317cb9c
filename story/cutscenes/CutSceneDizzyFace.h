#pragma once

#include "story/cutscenes/CutScenePart.h"

#include <string>

namespace Scena {
class FiniteTimeAction;
class Sprite;
} // namespace Scena

// Vivav's face close up after the crash: his eyes wobble and squint, a flyer rises past,
// stars twinkle while his eyes sparkle, then turn to dollars and to a game console. Points
// are bottom-left corners in the part's 2560 x 1440 frame. Main thread only.
class CutSceneDizzyFace : public CutScenePart {
public:
    static CutSceneDizzyFace* create();
    CutSceneDizzyFace();
    const char* getTypeName() const override { return "CutSceneDizzyFace"; }

    static void PreloadAudio();
    void Set1() {}
    void Set2() {}
    void Set3() {}
    // 12.85 s; makes the four stars when built.
    Scena::FiniteTimeAction* Play0To1();
    Scena::FiniteTimeAction* CreateVivavStars();

    Scena::Sprite* GetFace() const { return m_face; }
    Scena::Sprite* GetFlyer() const { return m_flyer; }
    Scena::Sprite* GetEyes() const { return m_eyes; }

protected:
    void PreloadSounds() override { PreloadAudio(); }
    void BuildAssets() override;

private:
    void ShowEyes(const std::string& file, const Scena::Vec2& corner);
    Scena::FiniteTimeAction* EyesBecome(const std::string& file, const Scena::Vec2& corner);

    Scena::Sprite* m_face = nullptr;
    Scena::Sprite* m_flyer = nullptr;
    Scena::Sprite* m_eyes = nullptr;
};
