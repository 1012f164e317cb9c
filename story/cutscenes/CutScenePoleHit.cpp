/*
 * Builds a street scene in one container and turns it into two action trees, Play0To1 and
 * Play1To2. Play0To1 calls CreateBubbles, CreateCrosses and DestroyBubbles in that order, because
 * the later two read m_bubbles or the bubble pointers when the actions are built, not when they
 * run. Set1 to Set4 put the nodes straight into an arrangement without any action. Callbacks
 * inside the actions change state at run time: the music id, faces, poses, visibility and the
 * bubble pointers.
 */
#include "story/cutscenes/CutScenePoleHit.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "story/cutscenes/CutSceneAssets.h"
#include "story/cutscenes/CutSceneVizLarge.h"
#include "story/cutscenes/CutsceneMoves.h"
#include "story/cutscenes/VivavSadWalk.h"
#include "ui/animation/AnimHelper.h"

#include <array>

using CutsceneMoves::Bobs;
using CutsceneMoves::Call;
using CutsceneMoves::On;
using CutsceneMoves::PlaceAt;
using CutsceneMoves::PlacedAt;
using CutsceneMoves::PlaySound;
using Scena::Vec2;

namespace {

const std::string kFolder = "2D/cutscenes/pole_hit/";
constexpr float kVizScale = 0.807f;
const Vec2 kVizBuilt{2817.08f, 353.498f};
const Vec2 kVizBeside{1417.08f, 353.498f};
const Vec2 kVizAtPole{-182.92f, 353.498f};
const Vec2 kVizAfter{800.0f, 500.498f};
const Vec2 kVivavBuilt{1612.26f, 191.5f};
const Vec2 kVivavBeside{12.26f, 191.5f};
// A figure's x plus the container's gives its place in the frame. Beside Viz the container is at
// 300 and Vivav at 12.26 + 300 = 312.26; at the pole it is at 1500 and he is at -1237.74 + 1500 =
// 262.26. He drifts only 50 to the left while the street scrolls 1200 to the right.
const Vec2 kVivavAtPole{-1237.74f, 191.5f};
const Vec2 kVivavAway{2200.26f, 291.5f};
// The spark grows, settles and fades out.
constexpr float kSparkSeconds = 0.2f + 0.066f + 0.5f;

Scena::ActionInterval* MoveTo(float seconds, const Vec2& to) {
    return Scena::MoveTo::create(seconds, to);
}

} // namespace

CutScenePoleHit* CutScenePoleHit::create() {
    return Scena::createObject<CutScenePoleHit>();
}

CutScenePoleHit::CutScenePoleHit()
    : CutScenePart(kFolder, CutSceneAssets::g_cutscenePoleHitAssets) {}

void CutScenePoleHit::PreloadAudio() {
    for (const char* sound :
         {"sound/cutscene/pole_hit.mp3", kStreetMusic, "sound/cutscene/run_whoosh.mp3",
          "sound/cutscene/bubble.mp3", "sound/cutscene/hit0.mp3", "sound/cutscene/hit1.mp3",
          "sound/cutscene/hit2.mp3"}) {
        AudioEngineEx::Preload(sound);
    }
}

void CutScenePoleHit::BuildAssets() {
    m_container = Scena::Node::create();
    m_background = Scena::Node::create();
    Scena::Sprite* left = Scena::Sprite::create(PathOf("sc_pole_bg_left.png"));
    Scena::Sprite* right = Scena::Sprite::create(PathOf("sc_pole_bg_right.png"));
    m_viz = CutSceneVizLarge::create();
    m_vivav = VivavSadWalk::create();
    m_oops = Scena::Sprite::create(PathOf("sc_viz_oops.png"));
    m_pole = Scena::Sprite::create(PathOf("sc_pole.png"));
    Scena::Sprite* grass = Scena::Sprite::create(PathOf("sc_pole_grass.png"));
    if (m_container == nullptr || m_background == nullptr || left == nullptr || right == nullptr ||
        m_viz == nullptr || m_vivav == nullptr || m_oops == nullptr || m_pole == nullptr ||
        grass == nullptr) {
        return;
    }
    addChild(m_container);
    m_background->addChild(left);
    m_background->addChild(right);
    PlaceAt(*left, Vec2());
    PlaceAt(*right, Vec2(left->getContentSize().width, 0.0f));
    // A plain node takes no size from its children; without this the centre anchor below would
    // fall on the bottom-left corner. Halves 2000 and 1500 wide would give 3500, with the anchor
    // at 1750.
    m_background->setContentSize(
        Scena::Size(left->getContentSize().width + right->getContentSize().width,
                    right->getContentSize().height));
    m_background->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_container->addChild(m_background);
    PlaceAt(*m_background, Vec2(-1953.2f, -105.57f));

    m_viz->SetFaceConcerned();
    m_viz->setScale(-kVizScale, kVizScale);
    PlaceAt(*m_viz, kVizBuilt);
    m_viz->SetFaceConfused();
    m_container->addChild(m_viz);

    m_container->addChild(m_vivav);
    PlaceAt(*m_vivav, kVivavBuilt);

    m_container->addChild(m_oops);
    PlaceOops();
    m_oops->setVisible(false);

    // The pole and the grass stand at points of the background's picture.
    const auto fromBackground = [this](Scena::Node& node, const Vec2& corner) {
        // Both become children of the container after the figures and so are drawn over them. The
        // conversion reads the background's place, so the background has to be placed first.
        m_container->addChild(&node);
        node.setPosition(m_container->convertToNodeSpace(
            m_background->convertToWorldSpace(PlacedAt(node, corner))));
    };
    // The background is neither scaled nor turned, so this corner lands at (515.959 - 1953.2,
    // 167.18 - 105.57) = (-1437.241, 61.61) in the container.
    fromBackground(*m_pole, Vec2(515.959f, 167.18f));
    fromBackground(*grass, Vec2(692.23f, 133.714f));
}

void CutScenePoleHit::PlaceOops() {
    // PlacedAt works out where Viz would be with her corner at the pole without moving her, so she
    // may stand elsewhere when this is called.
    m_oops->setPosition(PlacedAt(*m_viz, kVizAtPole));
}

void CutScenePoleHit::Set1() {
    if (!IsLoaded()) {
        return;
    }
    m_container->setPosition(300.0f, 0.0f);
    PlaceAt(*m_vivav, kVivavBeside);
    PlaceAt(*m_viz, kVizBeside);
}

void CutScenePoleHit::Set2() {
    if (!IsLoaded()) {
        return;
    }
    m_container->setPosition(1500.0f, 0.0f);
    PlaceAt(*m_vivav, kVivavAtPole);
    m_oops->setVisible(true);
    PlaceOops();
}

void CutScenePoleHit::Set3() {
    if (!IsLoaded()) {
        return;
    }
    m_container->setScale(1.3f);
    m_container->setPosition(-300.0f, 0.0f);
    PlaceAt(*m_vivav, Vec2(1762.26f, 291.5f));
    // The position found for the present pose is kept across the switch, so the running pose takes
    // the same one. Set4 does the reverse and places him after the switch, so its corner is that
    // of the running pose.
    const Vec2 centre = m_vivav->getPosition();
    m_vivav->SetRunningWithFlyer();
    m_vivav->setPosition(centre);
    PlaceAt(*m_viz, kVizAfter);
    m_viz->setScale(-kVizScale, kVizScale);
}

void CutScenePoleHit::Set4() {
    if (!IsLoaded()) {
        return;
    }
    m_container->setPosition(850.0f, 0.0f);
    m_container->setScale(1.0f);
    // Undoes the crash at the end of Play0To1: he comes off the pole, the oops picture goes and
    // Viz returns. Play1To2 does none of this itself, so Set4 has to come between the two.
    m_vivav->RemoveFromPole();
    m_vivav->SetRunningWithFlyer();
    PlaceAt(*m_vivav, Vec2(-787.74f, 191.5f));
    m_oops->setVisible(false);
    m_viz->setVisible(true);
    PlaceAt(*m_viz, kVizAtPole);
    m_viz->SetFaceConcerned();
    m_viz->setScale(-kVizScale, kVizScale);
}

Scena::FiniteTimeAction* CutScenePoleHit::CreateBubbles() {
    if (m_bubbles == nullptr) {
        m_bubbles = Scena::Node::create();
        if (m_bubbles == nullptr) {
            return Scena::DelayTime::create(0.0f);
        }
        m_container->addChild(m_bubbles);
        m_bubbles->setPosition(435.356f, 388.239f);
    }
    m_lemonadeBubble = Scena::Sprite::create(PathOf("sc_bubble_lemonade.png"));
    m_lawnMowerBubble = Scena::Sprite::create(PathOf("sc_bubble_lawn_mower.png"));
    m_dogWalkBubble = Scena::Sprite::create(PathOf("sc_bubble_dog_walk.png"));
    // Bubble and inside alternate, so i / 2 is the bubble's number and an odd i is an inside. The
    // inside at i = 3 waits 1 * 0.5 + 0.15 = 0.65 s. Each inside is added after its bubble and so
    // is drawn on it.
    const std::array<Scena::Sprite*, 6> pictures = {
        m_lemonadeBubble,  Scena::Sprite::create(PathOf("sc_bubble_inside_lemonade.png")),
        m_lawnMowerBubble, Scena::Sprite::create(PathOf("sc_bubble_inside_lawn_mower.png")),
        m_dogWalkBubble,   Scena::Sprite::create(PathOf("sc_bubble_inside_dog_walk.png"))};
    const std::array<Vec2, 6> corners = {Vec2(0.0f, 596.384f),    Vec2(76.665f, 634.3f),
                                         Vec2(549.56f, 456.346f), Vec2(613.154f, 514.639f),
                                         Vec2(182.912f, 0.0f),    Vec2(204.253f, 92.784f)};
    std::vector<Scena::FiniteTimeAction*> pops;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Scena::Sprite* picture = pictures[i];
        if (picture == nullptr) {
            continue;
        }
        picture->setScale(0.0f);
        m_bubbles->addChild(picture);
        PlaceAt(*picture, corners[i]);
        // Each bubble comes 0.5 s after the one before; its inside 0.15 s after it.
        const float delay = static_cast<float>(i / 2) * 0.5f + (i % 2 == 1 ? 0.15f : 0.0f);
        pops.push_back(On(
            picture, Scena::Sequence::create(
                         {Scena::DelayTime::create(delay), PlaySound("sound/cutscene/bubble.mp3"),
                          Scena::EaseIn::create(Scena::ScaleTo::create(0.1f, 1.2f), 2.0f),
                          Scena::EaseIn::create(Scena::ScaleTo::create(0.1f, 1.0f), 2.0f)})));
    }
    if (pops.empty()) {
        return Scena::DelayTime::create(0.0f);
    }
    return Scena::Spawn::create(pops);
}

Scena::FiniteTimeAction* CutScenePoleHit::CreateCrosses() {
    const std::array<const char*, 3> crosses = {"sc_bubble_cross_lemonade.png",
                                                "sc_bubble_cross_lawn_mower.png",
                                                "sc_bubble_cross_dog_walk.png"};
    const std::array<Scena::Sprite*, 3> bubbles = {m_lemonadeBubble, m_lawnMowerBubble,
                                                   m_dogWalkBubble};
    std::vector<Scena::FiniteTimeAction*> hits;
    for (std::size_t i = 0; i < crosses.size(); ++i) {
        Scena::Sprite* cross = Scena::Sprite::create(PathOf(crosses[i]));
        // A missing bubble costs only its own cross; the other delays come from i and stay the
        // same. Without CreateBubbles before it, every cross is skipped and the result is a 0 s
        // wait.
        if (cross == nullptr || bubbles[i] == nullptr || m_bubbles == nullptr) {
            continue;
        }
        // Starts 100 up and to the right; the MoveBy of (-100, -100) brings it down onto the
        // bubble's own position.
        cross->setPosition(bubbles[i]->getPosition() + Vec2(100.0f, 100.0f));
        cross->setOpacity(0);
        m_bubbles->addChild(cross);
        // Gives hit0.mp3 to hit2.mp3, the names PreloadAudio lists; a further cross needs its
        // sound there as well.
        const std::string hit = "sound/cutscene/hit" + std::to_string(i) + ".mp3";
        hits.push_back(
            On(cross, Scena::Sequence::create(
                          {Scena::DelayTime::create(static_cast<float>(i) * 0.5f), PlaySound(hit),
                           Scena::Spawn::create(
                               {Scena::EaseIn::create(
                                    Scena::MoveBy::create(0.075f, Vec2(-100.0f, -100.0f)), 3.0f),
                                Scena::EaseIn::create(Scena::FadeIn::create(0.075f), 3.0f)}),
                           Scena::EaseIn::create(Scena::ScaleTo::create(0.075f, 1.2f), 3.0f),
                           Scena::EaseIn::create(Scena::ScaleTo::create(0.033f, 1.0f), 3.0f)})));
    }
    if (hits.empty()) {
        return Scena::DelayTime::create(0.0f);
    }
    return Scena::Spawn::create(hits);
}

Scena::FiniteTimeAction* CutScenePoleHit::DestroyBubbles() {
    // Waits as long as the spin takes, so a sequence keeps its length with or without bubbles.
    if (m_bubbles == nullptr) {
        return Scena::DelayTime::create(0.3f);
    }
    Scena::Node* bubbles = m_bubbles;
    return Scena::Sequence::create(
        {On(bubbles,
            Scena::Spawn::create({Scena::RotateBy::create(0.3f, 360.0f),
                                  Scena::ScaleTo::create(0.3f, 0.0f), Scena::FadeOut::create(0.3f),
                                  Scena::MoveBy::create(0.3f, Vec2(300.0f, 300.0f))})),
         Call([this, bubbles] {
             bubbles->removeFromParentAndCleanup(true);
             // The four pointers are cleared together: the sprites went with their holder, and
             // CreateBubbles makes a new holder only when m_bubbles is null. The comparison leaves
             // them alone if they already belong to another holder.
             if (m_bubbles == bubbles) {
                 m_bubbles = nullptr;
                 m_lemonadeBubble = nullptr;
                 m_lawnMowerBubble = nullptr;
                 m_dogWalkBubble = nullptr;
             }
         })});
}

Scena::FiniteTimeAction* CutScenePoleHit::Play0To1() {
    if (!IsLoaded()) {
        return Scena::DelayTime::create(0.0f);
    }
    Scena::FiniteTimeAction* bubbles = CreateBubbles();
    Scena::FiniteTimeAction* crosses = CreateCrosses();
    Scena::FiniteTimeAction* spinAway = DestroyBubbles();
    // The three moves last 7 s and the bubble strand fits inside them. By its waits and scalings
    // the pops end at 1.0 + 0.15 + 0.2 = 1.35 s, the crosses start at 2.35 s and take 1.0 + 0.183
    // s, and the spin runs from about 4.53 s to 4.83 s.
    std::vector<Scena::FiniteTimeAction*> walkOn = {
        On(m_container, MoveTo(7.0f, Vec2(1500.0f, 0.0f))),
        On(m_vivav, Scena::Spawn::create(
                        {MoveTo(7.0f, PlacedAt(*m_vivav, kVivavAtPole)), Bobs(14, 0.25f, 3.0f)})),
        On(m_viz,
           Scena::Spawn::create({MoveTo(7.0f, PlacedAt(*m_viz, kVizAtPole)), Bobs(7, 0.5f, 1.0f)})),
        Scena::Sequence::create({bubbles, Scena::DelayTime::create(1.0f), Call([this] {
                                     m_vivav->SetSadWalkWave();
                                     m_viz->SetFaceConcerned();
                                 }),
                                 crosses, Scena::DelayTime::create(1.0f), spinAway})};
    if (m_bubbles != nullptr) {
        // The container carries the bubbles to the right at 1200 per 7 s, so 1400 to the left
        // inside it leaves a slow drift to the left, at 200 per 7 s in the frame.
        walkOn.push_back(On(m_bubbles, Scena::MoveBy::create(7.0f, Vec2(-1400.0f, 0.0f))));
    }
    return Scena::Sequence::create(
        {Call([this] {
             m_streetMusicId = AudioEngineEx::Get().PlayMusicLoop(kStreetMusic, 0.3f, 1.0f);
         }),
         Scena::Spawn::create(
             {On(m_container, MoveTo(2.0f, Vec2(300.0f, 0.0f))),
              On(m_vivav, Scena::Spawn::create({MoveTo(2.0f, PlacedAt(*m_vivav, kVivavBeside)),
                                                Bobs(4, 0.25f, 3.0f)})),
              On(m_viz, Scena::Spawn::create(
                            {MoveTo(2.0f, PlacedAt(*m_viz, kVizBeside)), Bobs(2, 0.5f, 1.0f)}))}),
         Scena::Spawn::create(walkOn),
         Scena::Spawn::create(
             {Call([this] {
                  AudioEngineEx::Get().PlayEffect("sound/cutscene/pole_hit.mp3", 1.0f, 1.0f);
                  m_vivav->AddToPole(m_pole);
                  // The spark runs on its own node, apart from this step's actions; the wait of
                  // kSparkSeconds, 0.766 s, keeps the step going meanwhile.
                  Scena::FiniteTimeAction* spark = m_vivav->GetSparkAnim();
                  if (Scena::Sprite* sparkNode = m_vivav->GetSpark()) {
                      sparkNode->runAction(spark);
                  }
                  // The 7 s walk has just brought her to kVizAtPole, where the oops picture waits,
                  // so the picture takes her place without a jump.
                  m_viz->setVisible(false);
              }),
              AnimHelper::CreateHorizontalScreenShake(),
              On(m_oops,
                 Scena::Sequence::create(
                     {Scena::Show::create(), Scena::MoveBy::create(0.3f, Vec2(-200.0f, 300.0f))})),
              Scena::DelayTime::create(kSparkSeconds)})});
}

Scena::FiniteTimeAction* CutScenePoleHit::Play1To2() {
    if (!IsLoaded()) {
        return Scena::DelayTime::create(0.0f);
    }
    // The moves take 2 s; the step lasts 4 s because of Viz's bobs, so she goes on floating after
    // arriving. With the container at -300 and scaled by 1.3, Vivav's corner ends at 2200.26 * 1.3
    // - 300 = 2560.34, just past the right edge of a 2560-wide frame.
    return Scena::Spawn::create(
        {On(m_vivav, Scena::Sequence::create(
                         {Call([this] {
                              m_vivav->SetRunningWithFlyer();
                              AudioEngineEx::Get().PlayEffect("sound/cutscene/run_whoosh.mp3", 1.0f,
                                                              1.0f);
                          }),
                          Scena::Spawn::create({MoveTo(2.0f, PlacedAt(*m_vivav, kVivavAway)),
                                                Bobs(4, 0.25f, 3.0f)})})),
         On(m_viz, Scena::Spawn::create(
                       {Call([this] { m_viz->SetFaceConcerned(); }),
                        MoveTo(2.0f, PlacedAt(*m_viz, kVizAfter)),
                        Scena::Sequence::create({Scena::DelayTime::create(0.75f), Call([this] {
                                                     // The scale's x was negative, which mirrors her;
                                                     // making it positive turns her round 0.75 s into the
                                                     // move.
                                                     m_viz->setScale(kVizScale, kVizScale);
                                                 })}),
                        Bobs(4, 0.5f, 1.0f)})),
         On(m_container, Scena::Spawn::create({MoveTo(2.0f, Vec2(-300.0f, -200.0f)),
                                               Scena::ScaleTo::create(2.0f, 1.3f)}))});
}
