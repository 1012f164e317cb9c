/*
 * Runs the looks and sounds of pick-ups, mostly from actions that are prepared and retained once
 * and then cloned for each run. PlayStateAnimation turns the element state into the virtual
 * PlayUncollected or PlayCollected, which derived classes override, while the visual state only
 * shows or hides the node through its visible flag and scale. The base keeps the shadow, a child
 * of the node. An override of PlayCollected that does not call the base has to call RemoveShadow
 * itself.
 */
#include "game/elements/collectables/CollectableVisualMediator.h"

#include "app/PositionAudioEngine.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/DrawNode.h"
#include "foundation/utilities/EasyRandom.h"
#include "ui/animation/AnimHelper.h"

#include <utility>
#include <vector>

namespace {

// The scale of a pick-up at rest. The shadow's move in PlayUncollected is 5 / 0.4 = 12.5, so the
// two have to change together.
constexpr float kAssetScale = 0.4f;
// The loops a pick-up runs while it waits, so that a second start replaces them.
constexpr int kBobTag = 43001;
constexpr int kSpinTag = 43002;

Scena::Action* Tagged(Scena::Action* action, int tag) {
    action->setTag(tag);
    return action;
}

// Takes a hold so that a prepared action outlives the call that made it. Each hold is given back
// through Release.
template <typename A> A* Kept(A* action) {
    action->retain();
    return action;
}

void Release(Scena::Action* action) {
    // Null is expected: m_shadowPulse, for one, stays null until the first PlayUncollected.
    if (action != nullptr) {
        action->release();
    }
}

// The burst and the flight of a taken coin or hat: a sound, a swell while it jumps up, then a
// fading dash of 640 by 640 towards `dashX`'s side, and away. 0.5 s in all.
Scena::FiniteTimeAction* CreateFlight(std::function<void(Scena::Node*)> sound,
                                      Scena::Node* const* node, float dashX) {
    // `node` points at the mediator's own node pointer, so the sound uses the node set when the
    // flight runs, even one given after the action was built. The mediator must therefore still
    // exist when a flight starts. ScaleBy multiplies, so a pick-up at 0.4 swells to 1.0.
    return Scena::Sequence::create(
        {Scena::CallFunc::create([sound = std::move(sound), node] { sound(*node); }),
         Scena::Spawn::create({Scena::ScaleBy::create(0.2f, 2.5f),
                               Scena::MoveBy::create(0.1f, Scena::Vec2(0, 100))}),
         Scena::EaseIn::create(
             Scena::Spawn::create({Scena::MoveBy::create(0.3f, Scena::Vec2(dashX, 640)),
                                   Scena::FadeOut::create(0.3f)}),
             3.0f),
         Scena::RemoveSelf::create(true)});
}

} // namespace

CollectableVisualMediator::CollectableVisualMediator(Scena::Node* node, std::string collectSound)
    : KivoVisualNodeMediator(node), m_collectSound(std::move(collectSound)) {
    InitAnimations();
}

CollectableVisualMediator::~CollectableVisualMediator() {
    Release(m_bob);
    Release(m_vanish);
    Release(m_appear);
    Release(m_shadowPulse);
}

void CollectableVisualMediator::InitAnimations() {
    // The two moves add up to zero, so the endless loop does not drift.
    m_bob = Kept(Scena::Sequence::create({Scena::MoveBy::create(0.5f, Scena::Vec2(0, 5)),
                                          Scena::MoveBy::create(0.5f, Scena::Vec2(0, -5))}));
    m_vanish = Kept(Scena::RemoveSelf::create(true));
    // The scale drops to 0 before Show, so the node is not seen at full size for a moment. It then
    // grows to 0.44 and settles at 0.4.
    m_appear =
        Kept(Scena::Sequence::create({Scena::ScaleTo::create(0.0f, 0.0f), Scena::Show::create(),
                                      Scena::ScaleTo::create(0.2f, 1.1f * kAssetScale),
                                      Scena::ScaleTo::create(0.1f, kAssetScale)}));
}

void CollectableVisualMediator::SetVisualState(unsigned int state) {
    if (m_node == nullptr) {
        return;
    }
    // Values other than 0 and 1 leave the node as it is.
    if (state == 1) {
        m_node->setVisible(false);
        m_node->setScale(0.0f);
    } else if (state == 0) {
        m_node->setVisible(true);
        m_node->setScale(kAssetScale);
    }
}

void CollectableVisualMediator::SetState(unsigned int state) {
    if (m_node == nullptr) {
        return;
    }
    if (state == kCollected) {
        m_node->runAction(Scena::RemoveSelf::create(true));
    } else if (state == kNotCollected) {
        // Virtual, so a coin starts its spin here as well.
        PlayUncollected();
    }
}

void CollectableVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    if (m_node == nullptr) {
        return;
    }
    if (to == kCollected) {
        PlayCollected();
    } else if (to == kNotCollected) {
        PlayUncollected();
    }
}

void CollectableVisualMediator::PlayVisualStateAnimation(unsigned int, unsigned int to) {
    if (m_node == nullptr) {
        return;
    }
    // Hiding is immediate and silent; only showing is animated.
    if (to == 1) {
        m_node->setVisible(false);
        m_node->setScale(0.0f);
    } else if (to == 0) {
        PositionAudioEngine& audio = PositionAudioEngine::Get();
        m_node->runAction(m_appear->clone());
        audio.PlayEffect(m_node, "sound/cutscene/bubble.mp3", 1.0f);
    }
}

void CollectableVisualMediator::PlayUncollected() {
    // A second call replaces the shadow and its pulse rather than stacking them.
    RemoveShadow();
    m_shadow = Scena::DrawNode::create(2.0f);
    Scena::Color4F grey = Scena::kGray4F;
    grey.a = 0.5f;
    // Radius 10 with factors 1.0 and 0.6 gives an ellipse of 20 by 12, seen as 8 by 4.8 at the
    // node's scale of 0.4.
    m_shadow->drawSolidCircle({0, 0}, 10.0f, 0.0f, 50, 1.0f, 0.6f, grey);
    m_node->addChild(m_shadow);
    // Centred and 10 of the node's own units below its lower edge, which is 4 at scale 0.4.
    m_shadow->setPosition(m_node->getContentSize().width / 2, -10.0f);

    // Drawn inside a node at scale 0.4, a move of 12.5 cancels the node's bob of 5: the shadow
    // stays on the floor and shrinks while the pick-up is up.
    Release(m_shadowPulse);
    // Both halves take 0.5 s like those of m_bob. With other times the shadow would fall out of
    // step and leave the floor.
    m_shadowPulse = Kept(Scena::RepeatForever::create(Scena::Spawn::create(
        {Scena::Sequence::create({Scena::MoveBy::create(0.5f, Scena::Vec2(0, -12.5f)),
                                  Scena::MoveBy::create(0.5f, Scena::Vec2(0, 12.5f))}),
         Scena::Sequence::create(
             {Scena::ScaleTo::create(0.5f, 0.7f), Scena::ScaleTo::create(0.5f, 1.0f)})})));
    m_node->stopActionByTag(kBobTag);
    m_node->runAction(
        Tagged(Scena::RepeatForever::create(static_cast<Scena::ActionInterval*>(m_bob->clone())),
               kBobTag));
    // Needs no tag: removing the shadow with cleanup ends its actions too.
    m_shadow->runAction(m_shadowPulse->clone());
}

void CollectableVisualMediator::PlayCollected() {
    PositionAudioEngine& audio = PositionAudioEngine::Get();
    m_node->runAction(m_vanish->clone());
    RemoveShadow();
    audio.PlayEffect(m_node, m_collectSound, 1.0f);
}

void CollectableVisualMediator::RemoveShadow() {
    if (m_shadow != nullptr) {
        m_shadow->removeFromParentAndCleanup(true);
        // The node held the shadow, so the pointer must not be used after the removal. Cleared, it
        // also makes a second call do nothing.
        m_shadow = nullptr;
    }
}

CoinVisualMediator::CoinVisualMediator(Scena::Node* node)
    : CollectableVisualMediator(node, "sound/items/coin_1.mp3") {
    // A virtual call from the base constructor would not reach this override, so each derived
    // constructor prepares its own actions.
    CoinVisualMediator::DoInitAnimations();
}

CoinVisualMediator::~CoinVisualMediator() {
    Release(m_spin);
    Release(m_flight);
}

const std::vector<std::string>& CoinVisualMediator::CoinSounds() {
    static const std::vector<std::string> sounds{"sound/items/coin_1.mp3", "sound/items/coin_2.mp3",
                                                 "sound/items/coin_3.mp3"};
    return sounds;
}

void CoinVisualMediator::DoInitAnimations() {
    Scena::Animate* frames = AnimHelper::CreateAnimationFromFrameNames(
        {"coin_0001.png", "coin_0002.png", "coin_0003.png", "coin_0004.png", "coin_0005.png"},
        1.0f / 12.0f);
    // Five frames at 1/12 s make a turn of 0.417 s.
    m_spin = Kept(Scena::RepeatForever::create(frames));
    m_flight = Kept(CreateFlight(
        [](Scena::Node* node) {
            const auto& sounds = CoinSounds();
            // The bounds 0 and 2 are the first and last index of CoinSounds and have to follow the
            // length of that list.
            PositionAudioEngine::Get().PlayEffect(
                node, sounds[static_cast<std::size_t>(Zavediduver::EasyRandom::RandInt(0, 2))],
                1.0f);
        },
        &m_node, 640.0f));
}

void CoinVisualMediator::PlayUncollected() {
    CollectableVisualMediator::PlayUncollected();
    // The spin has a tag of its own because it runs beside the bob, and stopping one must not stop
    // the other.
    m_node->stopActionByTag(kSpinTag);
    m_node->runAction(Tagged(m_spin->clone(), kSpinTag));
}

void CoinVisualMediator::PlayCollected() {
    // The shadow is a child of the node and would swell and fly along, so it goes first. The
    // base's PlayCollected is not called, since its RemoveSelf would take the node away before the
    // flight is seen.
    RemoveShadow();
    m_node->runAction(m_flight->clone());
}

HatVisualMediator::HatVisualMediator(Scena::Node* node)
    : CollectableVisualMediator(node, "sound/items/coin_1.mp3") {
    HatVisualMediator::DoInitAnimations();
}

HatVisualMediator::~HatVisualMediator() {
    Release(m_flight);
}

void HatVisualMediator::DoInitAnimations() {
    // The negative dash sends the hat left. Moving 640 both across and up makes the path a 45
    // degree line.
    m_flight = Kept(CreateFlight(
        [](Scena::Node* node) {
            PositionAudioEngine::Get().PlayEffect(node, "sound/cutscene/twinkle.mp3", 1.0f);
        },
        &m_node, -640.0f));
}

void HatVisualMediator::PlayCollected() {
    // Replaces the base's immediate removal, as for the coin; the flight removes the node at its
    // end.
    RemoveShadow();
    m_node->runAction(m_flight->clone());
}
