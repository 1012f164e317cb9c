/*
 * Plays the arrival and departure of an elevator car above an exit pad. State 1 creates a car and
 * lets it drop onto the pad, with dust, a chime and blinking lights; state 0 sends it up again
 * together with the player who used the pad. Car and dust are added beside the pad under its
 * parent, so all positions are worked out in the pad's own coordinate space. The car pointer is
 * set only between arrival and departure, and the steps that run later check it.
 */
#include "game/elements/pads/ElevatorPadVisualMediator.h"

#include "app/AudioEngineEx.h"
#include "app/PositionAudioEngine.h"
#include "core/elements/states/ElevatorPadState.h"
#include "core/view/units/SteerableXD.h"
#include "core/view/units/SteerableXDManager.h"
#include "core/view/zorder/ZOrderManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "foundation/utilities/TextConversions.h"
#include "game/elements/factory/ElementHooks.h"
#include "game/elements/factory/ElementPlayerSprites.h"
#include "ui/animation/AnimHelper.h"

#include <exception>

namespace {

constexpr const char* kButtonPress = "sound/elevator_panel/button_press.mp3";
constexpr const char* kChime = "sound/elevator_panel/transit_chime.mp3";

float VisibleHeight() {
    return Scena::Director::getInstance().getVisibleSize().height;
}

} // namespace

ElevatorPadVisualMediator::ElevatorPadVisualMediator(Scena::Sprite* pad,
                                                     const MapElementAnimations& animations,
                                                     ElementPlayerSprites& players,
                                                     Zaro::ZOrderManager& zOrders)
    : MapElement2DVisualMediator(pad, animations), m_pad(pad), m_players(players),
      m_zOrders(zOrders) {
    PreloadAudio();
}

void ElevatorPadVisualMediator::PreloadAudio() {
    AudioEngineEx::Get().Preload(kButtonPress);
    AudioEngineEx::Get().Preload(kChime);
}

void ElevatorPadVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    // Only the low byte selects the state: 0x0101 lands a car just as 1 does. Values other than 0
    // and 1 play nothing.
    const unsigned int state = to & 0xFF;
    if (state == 1) {
        // The car must exist first, because CreateLandAnim measures and places it.
        CreateElevator();
        m_elevator->runAction(CreateLandAnim());
    } else if (state == 0 && m_elevator != nullptr) {
        m_elevator->runAction(CreateDepartAnim());
        // The car removes itself when it is out of sight; nothing may reach it after that.
        m_elevator = nullptr;
    }
}

void ElevatorPadVisualMediator::CreateElevator() {
    m_elevator = Scena::Sprite::createWithSpriteFrameName("Elevator_Back.png");
    if (m_elevator == nullptr) {
        // An empty sprite stands in for a missing frame, so the landing with its sounds and dust
        // still runs.
        m_elevator = Scena::Sprite::create();
    }
    m_elevator->setLocalZOrder(m_zOrders.GetIMEBaseZOrderFromPosY(m_pad->getPositionY()));
    // Hidden until the landing sequence shows it; its height is not set before CreateLandAnim.
    m_elevator->setVisible(false);
    m_elevator->setScale(0.4f);
    if (Scena::Sprite* box = Scena::Sprite::createWithSpriteFrameName("Elevator_Box.png")) {
        m_elevator->addChild(box, 500);
        box->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    }
    m_elevator->setPositionX(m_pad->getPositionX());
    if (Scena::Node* parent = m_pad->getParent()) {
        parent->addChild(m_elevator, m_elevator->getLocalZOrder());
    }
}

// Places the car at the top of its drop as well as building the action, so the result should be
// run straight away on the same car.
Scena::FiniteTimeAction* ElevatorPadVisualMediator::CreateLandAnim() {
    const float drop = 1.5f * VisibleHeight();
    // Bounding boxes include the scale, so the car's 0.4 must already be set here.
    const float carHeight = m_elevator->getBoundingBox().size.height;
    const float padHeight = m_pad->getBoundingBox().size.height;
    // With both sprites anchored at their centres, the car lands with its lower edge on the pad's.
    // For a visible height of 800, a pad 40 high at y 100 and a car 200 high, it starts at 100 +
    // 1200 + 100 - 20 = 1380 and stops at 180, where both lower edges are at 80.
    m_elevator->setPositionY(m_pad->getPositionY() + drop + 0.5f * carHeight - 0.5f * padHeight);
    Scena::Sprite* pad = m_pad;
    return Scena::Sequence::create(
        {Scena::CallFunc::create(
             [pad] { PositionAudioEngine::Get().PlayEffect(pad, kButtonPress, 1.0f); }),
         Scena::Show::create(),
         Scena::EaseOut::create(Scena::MoveBy::create(kFlightSeconds, Scena::Vec2(0, -drop)), 3.0f),
         CreateDustAnimation(), Scena::CallFunc::create([pad] {
             PositionAudioEngine::Get().PlayEffect(pad, kChime, kChimeVolume);
         }),
         Scena::CallFunc::create([this] { PlayLights(); })});
}

void ElevatorPadVisualMediator::PlayLights() {
    Scena::Sprite* lights = Scena::Sprite::createWithSpriteFrameName("Elevator_Arrow_1.png");
    // The car pointer is already null if the departure began before the landing sequence got here;
    // the lights are then left out.
    if (lights == nullptr || m_elevator == nullptr) {
        return;
    }
    m_elevator->addChild(lights);
    lights->setPosition(lights->getContentSize().width / 2, lights->getContentSize().height / 2);
    lights->runAction(Scena::RepeatForever::create(AnimHelper::CreateAnimationFromFrameNames(
        {"Elevator_Arrow_1.png", "Elevator_Arrow_2.png"}, 0.25f)));
    // Above the car's box, which is at 500. As a child of the car, the lights leave and disappear
    // with it.
    lights->setLocalZOrder(1001);
}

// Finds the sprite of the pad's user and stops its unit from updating, so that the unit does not
// compete with the rise for the sprite's position. Null means the car leaves alone, which is
// logged.
Scena::Node* ElevatorPadVisualMediator::TakeDepartingPlayer() {
    const uint32_t clientId =
        m_padState == nullptr ? Zaro::ElevatorPadState::NoUser : m_padState->user;
    Scena::Node* player = m_players.GetCharacterNode(clientId);
    if (player == nullptr) {
        m_logger.Log(Zavediduver::Logger::WARN, "Elevator departs without the sprite of client " +
                                                    Zavediduver::ToString(clientId));
        return nullptr;
    }
    try {
        m_players.GetSteerableXDManager().GetSteerableXD(clientId)->StopUpdate();
    } catch (const std::exception& error) {
        m_logger.Log(Zavediduver::Logger::WARN, "Elevator departs without the unit of client " +
                                                    Zavediduver::ToString(clientId) + ": " +
                                                    error.what());
        return nullptr;
    }
    return player;
}

// Starts the player's rise itself and returns only the car's, so the caller has to run the result
// at once to keep the two together.
Scena::FiniteTimeAction* ElevatorPadVisualMediator::CreateDepartAnim() {
    const float rise = 1.5f * VisibleHeight();
    Scena::Node* player = TakeDepartingPlayer();
    Scena::FiniteTimeAction* dust = CreateDustAnimation();
    if (player != nullptr) {
        // The player is not a child of the car, so it gets a move of its own with the same
        // distance, time and easing.
        player->runAction(Scena::Sequence::create({Scena::EaseIn::create(
            Scena::MoveBy::create(kFlightSeconds, Scena::Vec2(0, rise)), 3.0f)}));
    }
    return Scena::Sequence::create(
        {Scena::Spawn::create(
             {dust, Scena::EaseIn::create(
                        Scena::MoveBy::create(kFlightSeconds, Scena::Vec2(0, rise)), 3.0f)}),
         Scena::RemoveSelf::create(true)});
}

Scena::FiniteTimeAction* ElevatorPadVisualMediator::CreateDustAnimation() {
    struct Puff {
        bool flipped;
        float rotation;
        float dx;
        // A factor of the pad's height, applied below, whereas dx is already a distance.
        float dyOfHeight;
        bool large;
    };
    const float x = m_pad->getPositionX();
    const float y = m_pad->getPositionY();
    const Scena::Rect box = m_pad->getBoundingBox();
    const float w = box.size.width;
    const float h = box.size.height;
    const int z = m_node != nullptr ? m_node->getLocalZOrder() + 100 : 100;
    // Two mirrored pairs around the pad's position. With a pad 100 wide and 60 high, the large
    // puffs are 90 to the left and right at the pad's own height, and the small, tilted ones are
    // 40 lower.
    const Puff puffs[] = {{false, 0.0f, 10 - w, 0.0f, true},
                          {true, 0.0f, w - 10, 0.0f, true},
                          {false, -35.0f, 10 - w, -2.0f / 3.0f, false},
                          {true, 35.0f, w - 10, -2.0f / 3.0f, false}};
    std::vector<Scena::FiniteTimeAction*> bursts;
    for (const Puff& puff : puffs) {
        Scena::Sprite* sprite = Scena::Sprite::create();
        sprite->setScale(m_pad->getScaleX(), m_pad->getScaleY());
        sprite->setOpacity(230);
        sprite->setFlippedX(puff.flipped);
        sprite->setRotation(puff.rotation);
        sprite->setPosition(x + puff.dx, y + puff.dyOfHeight * h);
        if (Scena::Node* parent = m_pad->getParent()) {
            parent->addChild(sprite, z);
        }
        // The car runs the whole action, so each burst is bound to its own puff; otherwise it
        // would play on the car.
        bursts.push_back(Scena::TargetedAction::create(
            sprite, puff.large ? CreateDustDirectionalLarge() : CreateDustDirectionalSmall()));
    }
    return Scena::Spawn::create(bursts);
}
