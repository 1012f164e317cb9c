/*
 * Builds a comic page of three panels on black and plays it by fading and sliding each panel in,
 * then moving the pictures inside it. Pictures are children of their panels, so they travel and
 * fade with them, yet their places are given in the part's frame and converted. `Play0To1` moves
 * everything by offsets, so where it ends depends on where it starts: `Set1` restores the built
 * places, and `Set2` after it pulls the panels back by the distance they will slide.
 */
#include "story/cutscenes/CutSceneVizHurt.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Scene.h"
#include "story/cutscenes/CutSceneAssets.h"
#include "story/cutscenes/CutsceneMoves.h"
#include "ui/animation/AnimHelper.h"

using CutsceneMoves::On;
using CutsceneMoves::PlacedAt;
using Scena::Vec2;

namespace {

const std::string kFolder = "2D/cutscenes/viz_hurt/";
const Vec2 kLeftPanel{-77.157f, -33.508f};
const Vec2 kTopRightPanel{940.303f, 649.615f};
const Vec2 kGlassPanel{889.575f, -37.8f};
const Vec2 kAmbulanceRearBuilt{1939.39f, 175.411f};

Scena::ActionInterval* SlideIn(const Vec2& by) {
    // The offset is relative: from the x of -127.157 that `Set2` gives the left panel, sliding by
    // 50 ends at the built -77.157.
    return Scena::Spawn::create({Scena::FadeIn::create(0.5f), Scena::MoveBy::create(0.5f, by)});
}

} // namespace

CutSceneVizHurt* CutSceneVizHurt::create() {
    return Scena::createObject<CutSceneVizHurt>();
}

CutSceneVizHurt::CutSceneVizHurt()
    : CutScenePart(kFolder, CutSceneAssets::g_cutsceneVizHurtAssets) {}

Vec2 CutSceneVizHurt::AddToParentPosition(const Vec2& point, const Scena::Node& node) const {
    // Going through world space cancels the part's own scale and position, so the result holds
    // however the part is laid out on screen.
    return node.convertToNodeSpace(convertToWorldSpace(point));
}

void CutSceneVizHurt::PlaceInPart(Scena::Node& node, const Vec2& corner) const {
    // `inPart` is the position that brings the corner to its point in the part's frame, which is
    // right as it stands for a direct child. Inside a panel it is converted: with the left panel's
    // corner at (-77.157, -33.508), a corner asked for at (367.529, 807.428) lies at (444.686,
    // 840.936) in that panel.
    const Vec2 inPart = PlacedAt(node, corner);
    const Scena::Node* parent = node.getParent();
    node.setPosition(parent == this || parent == nullptr ? inPart
                                                         : AddToParentPosition(inPart, *parent));
}

void CutSceneVizHurt::BuildAssets() {
    if (Scena::LayerColor* black = Scena::LayerColor::create({0, 0, 0, 255}, 2560.0f, 1440.0f)) {
        addChild(black);
    }
    m_vivav = Scena::Sprite::create(PathOf("sc_vivav_against_window.png"));
    m_part = Scena::Sprite::create(PathOf("sc_part_mini.png"));
    m_viz = Scena::Sprite::create(PathOf("sc_viz_unconscious.png"));
    m_instruments = Scena::Sprite::create(PathOf("sc_ambulance_instruments.png"));
    m_ambulanceFront = Scena::Sprite::create(PathOf("sc_ambulance_front.png"));
    m_ambulanceRear = Scena::Sprite::create(PathOf("sc_ambulance_rear.png"));
    m_leftPanel = Scena::Sprite::create(PathOf("sc_viz_hurt_left_bg.png"));
    m_topRightPanel = Scena::Sprite::create(PathOf("sc_viz_hurt_top_right_bg.png"));
    m_glassPanel = Scena::Sprite::create(PathOf("sc_viz_hurt_glass_back.png"));
    m_glassFront = Scena::Sprite::create(PathOf("sc_viz_hurt_glass_front.png"));
    Scena::Sprite* borders = Scena::Sprite::create(PathOf("sc_viz_hurt_split.png"));
    // Every picture is checked before the first one is added, so one that fails leaves the black
    // field instead of a half-built page.
    for (const Scena::Sprite* sprite :
         {m_vivav, m_part, m_viz, m_instruments, m_ambulanceFront, m_ambulanceRear, m_leftPanel,
          m_topRightPanel, m_glassPanel, m_glassFront, borders}) {
        if (sprite == nullptr) {
            return;
        }
    }
    addChild(m_leftPanel);
    m_leftPanel->addChild(m_part);
    m_leftPanel->addChild(m_ambulanceFront);
    addChild(m_glassPanel);
    // The order of adding is the drawing order: the ambulance's rear lies under the glass front,
    // and Vivav over both.
    m_glassPanel->addChild(m_ambulanceRear);
    m_glassPanel->addChild(m_glassFront);
    m_glassPanel->addChild(m_vivav);
    addChild(m_topRightPanel);
    m_topRightPanel->addChild(m_instruments);
    m_topRightPanel->addChild(m_viz);
    PlaceBuilt(kAmbulanceRearBuilt);
    CutsceneMoves::PlaceAt(*borders, Vec2(866.317f, -32.715f));
    // Added after the panels, so the dividing lines cover the panels' edges; outside any panel,
    // they stay visible while the panels are transparent.
    addChild(borders);
    // The chain fades the panels alone, and their pictures have to fade along with them.
    for (Scena::Sprite* panel : {m_leftPanel, m_topRightPanel, m_glassPanel}) {
        AnimHelper::CascadeOpacity(panel);
    }
}

void CutSceneVizHurt::PlaceBuilt(const Vec2& ambulanceRear) {
    // The panels first: the pictures in them are placed through their panel's place.
    PlaceInPart(*m_leftPanel, kLeftPanel);
    PlaceInPart(*m_glassPanel, kGlassPanel);
    PlaceInPart(*m_topRightPanel, kTopRightPanel);
    PlaceInPart(*m_part, Vec2(367.529f, 807.428f));
    PlaceInPart(*m_ambulanceFront, Vec2(-120.62f, 101.802f));
    PlaceInPart(*m_ambulanceRear, ambulanceRear);
    // The glass front's centre 30 left of and 5 below the glass panel's centre.
    const Scena::Size glass = m_glassPanel->getContentSize();
    m_glassFront->setPosition(glass.width / 2.0f - 30.0f, glass.height / 2.0f - 5.0f);
    PlaceInPart(*m_vivav, Vec2(1083.99f, -37.056f));
    PlaceInPart(*m_instruments, Vec2(1007.53f, 640.348f));
    PlaceInPart(*m_viz, Vec2(1561.95f, 677.867f));
}

void CutSceneVizHurt::Set1() {
    if (!IsLoaded()) {
        return;
    }
    // The rear starts about 214 left of and 115 below its built place, so the final move by (400,
    // 400) takes it to (2125, 460).
    PlaceBuilt(Vec2(1725.0f, 60.0f));
}

void CutSceneVizHurt::Set2() {
    if (!IsLoaded()) {
        return;
    }
    // The panels alone are moved and their pictures ride along. Calling `Set1` afterwards would
    // put the panels back and undo this.
    PlaceInPart(*m_leftPanel, kLeftPanel - Vec2(50.0f, 0.0f));
    PlaceInPart(*m_topRightPanel, kTopRightPanel + Vec2(50.0f, 0.0f));
    PlaceInPart(*m_glassPanel, kGlassPanel - Vec2(0.0f, 50.0f));
}

Scena::FiniteTimeAction* CutSceneVizHurt::Play0To1() {
    if (!IsLoaded()) {
        return Scena::DelayTime::create(0.0f);
    }
    // Hidden now rather than at each panel's step, because the later panels have to stay unseen
    // while they wait; the glass panel's turn comes 4.5 s in.
    for (Scena::Sprite* panel : {m_leftPanel, m_topRightPanel, m_glassPanel}) {
        panel->setOpacity(0);
    }
    const auto move = [](Scena::Node* node, float seconds, const Vec2& by) {
        return On(node, Scena::MoveBy::create(seconds, by));
    };
    // Steps run one after another unless spawned, so the instruments and Viz share one half
    // second. The ambulance's ease squares the time: after half of its second it has covered 100
    // of its 400.
    return Scena::Sequence::create(
        {On(m_leftPanel, SlideIn(Vec2(50.0f, 0.0f))), move(m_part, 0.5f, Vec2(100.0f, -50.0f)),
         move(m_ambulanceFront, 0.5f, Vec2(50.0f, 50.0f)), Scena::DelayTime::create(1.0f),
         On(m_topRightPanel, SlideIn(Vec2(-50.0f, 0.0f))),
         Scena::Spawn::create(
             {move(m_instruments, 0.5f, Vec2(50.0f, 0.0f)), move(m_viz, 0.5f, Vec2(30.0f, 0.0f))}),
         Scena::DelayTime::create(1.0f), On(m_glassPanel, SlideIn(Vec2(0.0f, 50.0f))),
         move(m_vivav, 0.2f, Vec2(100.0f, 0.0f)),
         On(m_ambulanceRear,
            Scena::EaseIn::create(Scena::MoveBy::create(1.0f, Vec2(400.0f, 400.0f)), 2.0f))});
}
