#pragma once

#include "story/cutscenes/CutScenePart.h"

namespace Scena {
class FiniteTimeAction;
class Sprite;
} // namespace Scena

// The Viz-hurt ending's opening: a comic page whose three panels fade in one after another
// (PART and the ambulance; Viz unconscious inside it; Vivav pressed against the window as it
// drives off). Corner points are in the part's 2560 x 1440 frame, also for pictures inside a
// panel. Main thread only.
class CutSceneVizHurt : public CutScenePart {
public:
    static CutSceneVizHurt* create();
    CutSceneVizHurt();
    const char* getTypeName() const override { return "CutSceneVizHurt"; }

    static void PreloadAudio() {}
    // The built places, with the ambulance's rear at (1725, 60); nothing before loading.
    void Set1();
    // Each panel 50 back from where it slides in to; nothing before loading.
    void Set2();
    // Makes the panels transparent at the call; 6.2 s.
    Scena::FiniteTimeAction* Play0To1();
    // A point of the part's frame in the node's frame.
    Scena::Vec2 AddToParentPosition(const Scena::Vec2& point, const Scena::Node& node) const;

    Scena::Sprite* GetLeftPanel() const { return m_leftPanel; }
    Scena::Sprite* GetTopRightPanel() const { return m_topRightPanel; }
    Scena::Sprite* GetGlassPanel() const { return m_glassPanel; }
    Scena::Sprite* GetVivav() const { return m_vivav; }
    Scena::Sprite* GetPART() const { return m_part; }
    Scena::Sprite* GetViz() const { return m_viz; }
    Scena::Sprite* GetAmbulanceRear() const { return m_ambulanceRear; }

protected:
    void BuildAssets() override;

private:
    // The picture's bottom-left corner at a point of the part's frame, whatever its parent.
    void PlaceInPart(Scena::Node& node, const Scena::Vec2& corner) const;
    void PlaceBuilt(const Scena::Vec2& ambulanceRear);

    Scena::Sprite* m_vivav = nullptr;
    Scena::Sprite* m_part = nullptr;
    Scena::Sprite* m_viz = nullptr;
    Scena::Sprite* m_instruments = nullptr;
    Scena::Sprite* m_ambulanceFront = nullptr;
    Scena::Sprite* m_ambulanceRear = nullptr;
    Scena::Sprite* m_leftPanel = nullptr;
    Scena::Sprite* m_topRightPanel = nullptr;
    Scena::Sprite* m_glassPanel = nullptr;
    Scena::Sprite* m_glassFront = nullptr;
};
