#pragma once

#include "story/cutscenes/CutScenePart.h"

#include <cstdint>

namespace Scena {
class FiniteTimeAction;
class Sprite;
} // namespace Scena

class CutSceneVizLarge;
class VivavWalk;

// The opening's first stretch, in the game shop: Vivav walks while Viz floats on her
// hoverboard, their name labels pop up, an exclamation mark pops over Vivav and he dashes
// off to the right while Viz turns after him. Positions are in the part's 2560 x 1440
// frame. Main thread only.
class CutSceneGameShop : public CutScenePart {
public:
    static constexpr const char* kOutdoorSound = "sound/cutscene/outdoor1.mp3";

    static CutSceneGameShop* create();
    CutSceneGameShop();
    const char* getTypeName() const override { return "CutSceneGameShop"; }

    static void PreloadAudio();
    void Set0() {}
    void Set1();
    void Set2();
    void Set3() {}
    // Starts the outdoor sound at the call; 7.05 s.
    Scena::FiniteTimeAction* Play0To1();
    Scena::FiniteTimeAction* Play1To2();
    Scena::FiniteTimeAction* Play2To3();
    Scena::FiniteTimeAction* Play3To4();
    // The two name labels popping in and out, 3.5 s.
    Scena::FiniteTimeAction* CharLabelPopup();
    // The exclamation mark over Vivav, 2 s.
    Scena::FiniteTimeAction* ExclamationPopup();

    Scena::Sprite* GetBackground() const { return m_background; }
    VivavWalk* GetVivav() const { return m_vivav; }
    CutSceneVizLarge* GetViz() const { return m_viz; }

protected:
    void PreloadSounds() override { PreloadAudio(); }
    void BuildAssets() override;

private:
    // No animation: a 0 s wait before loading, nothing after.
    Scena::FiniteTimeAction* NoAnimation() const;
    void ShowNeutralFace();
    void ShowNoticedFace();

    Scena::Sprite* m_background = nullptr;
    VivavWalk* m_vivav = nullptr;
    CutSceneVizLarge* m_viz = nullptr;
    int32_t m_outdoorId = -1;
};
