#pragma once

#include "story/cutscenes/CutScenePart.h"

#include <cstdint>

namespace Scena {
class FiniteTimeAction;
class Sprite;
} // namespace Scena

class CutSceneVizLarge;
class VivavSadWalk;

// The opening's street: Vivav walks sadly beside Viz on her hoverboard, three thought bubbles
// pop up and are crossed out, he waves and runs into a pole; in the second step he runs off
// with a flyer and Viz follows. Points are bottom-left corners in the scene container's
// frame. Main thread only.
class CutScenePoleHit : public CutScenePart {
public:
    static constexpr const char* kStreetMusic = "sound/cutscene/outdoor2.mp3";

    static CutScenePoleHit* create();
    CutScenePoleHit();
    const char* getTypeName() const override { return "CutScenePoleHit"; }

    static void PreloadAudio();
    // The arrangements; nothing before loading.
    void Set1();
    void Set2();
    void Set3();
    void Set4();
    // The walk to the crash, about 9.77 s; built once, it makes the bubbles and crosses.
    Scena::FiniteTimeAction* Play0To1();
    // The run off with the flyer, 4 s.
    Scena::FiniteTimeAction* Play1To2();
    Scena::FiniteTimeAction* CreateBubbles();
    Scena::FiniteTimeAction* CreateCrosses();
    Scena::FiniteTimeAction* DestroyBubbles();

    Scena::Node* GetContainer() const { return m_container; }
    VivavSadWalk* GetVivav() const { return m_vivav; }
    CutSceneVizLarge* GetViz() const { return m_viz; }
    Scena::Sprite* GetOops() const { return m_oops; }
    Scena::Sprite* GetPole() const { return m_pole; }
    // Null before the first step is built and once the bubbles have spun away.
    Scena::Node* GetBubbles() const { return m_bubbles; }
    // The street music's id once the first step has started it; -1 before.
    int32_t GetStreetMusicId() const { return m_streetMusicId; }

protected:
    void PreloadSounds() override { PreloadAudio(); }
    void BuildAssets() override;

private:
    // The oops picture centred where Viz's centre stands at her last place.
    void PlaceOops();

    Scena::Node* m_container = nullptr;
    Scena::Node* m_background = nullptr;
    VivavSadWalk* m_vivav = nullptr;
    CutSceneVizLarge* m_viz = nullptr;
    Scena::Sprite* m_oops = nullptr;
    Scena::Sprite* m_pole = nullptr;
    Scena::Node* m_bubbles = nullptr;
    Scena::Sprite* m_lemonadeBubble = nullptr;
    Scena::Sprite* m_lawnMowerBubble = nullptr;
    Scena::Sprite* m_dogWalkBubble = nullptr;
    int32_t m_streetMusicId = -1;
};
