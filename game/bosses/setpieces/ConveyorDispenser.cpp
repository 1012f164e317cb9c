/*
 * Stacks a dispenser from its own back picture, the sent items at order 1, the front at 2 and the
 * flap at 3, so an item shows between back and front. init builds the flap swing once and keeps
 * it; each SendItem adds a random item beside the flap and runs a fresh clone of that swing. The
 * item stays a child of the dispenser until the caller moves it elsewhere.
 */
#include "game/bosses/setpieces/ConveyorDispenser.h"

#include "engine/actions/IntervalActions.h"
#include "foundation/utilities/EasyRandom.h"
#include "ui/animation/AnimHelper.h"

const std::vector<std::string> g_dispensableSprites{
    "arm_tip_claw.png",
    "arm_tip_torch.png",
    "arm_tip_weld.png",
    "p2_coffee_cup.png",
    "p2_monitor_0.png",
    "p2_plant_vase_2.png",
    "p3_calculator.png",
    "roomba.png",
    "fp_trap_door_bottom_left.png",
    "fp_trap_door_bottom_right.png",
    "fp_trap_door_top_left.png",
    "fp_trap_door_top_right.png",
    "arm_backarm.png",
    "arm_forearm.png",
    "arm_base.png",
    "delivery_drone_shoulder_inner.png",
    "delivery_drone_wheels_1.png",
    "p2_plant_vase_2.png",
    "p3_calculator.png",
    "arm_base.png",
    "delivery_drone_forearm.png",
    "delivery_drone_head.png",
    "delivery_drone_body.png",
};

ConveyorDispenser* ConveyorDispenser::create() { return Scena::createObject<ConveyorDispenser>(); }

ConveyorDispenser::~ConveyorDispenser() {
    // Null when init failed before it reached the animation.
    if (m_flapAnimation != nullptr) {
        m_flapAnimation->release();
    }
}

bool ConveyorDispenser::init() {
    if (!initWithSpriteFrameName("conveyor_item_dispenser_back.png")) {
        return false;
    }
    Scena::Sprite* front = Scena::Sprite::createWithSpriteFrameName("conveyor_item_dispenser.png");
    m_flap = Scena::Sprite::createWithSpriteFrameName("conveyor_flap_1.png");
    if (front == nullptr || m_flap == nullptr) {
        return false;
    }
    const Scena::Size size = getContentSize();
    front->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(front, 2);
    addChild(m_flap, 3);
    std::vector<std::string> frames;
    for (int i = 1; i <= 11; ++i) {
        frames.push_back("conveyor_flap_" + std::to_string(i) + ".png");
    }
    // Ending on the first picture closes the flap again: 12 entries at 1/12 s make a swing of
    // about one second.
    frames.push_back("conveyor_flap_1.png");
    m_flapAnimation = AnimHelper::CreateAnimationFromFrameNames(frames, 1.0f / 12.0f);
    // Balanced by the release in the destructor; without it the template would not outlive init.
    m_flapAnimation->retain();
    const Scena::Size flap = m_flap->getContentSize();
    m_flap->setPosition(flap.width * 0.5f + 130.0f, flap.height * 0.5f + 15.0f);
    return true;
}

Scena::Sprite* ConveyorDispenser::SendItem() {
    const int index = Zavediduver::EasyRandom::RandInt(0, int(g_dispensableSprites.size()) - 1);
    Scena::Sprite* item = Scena::Sprite::createWithSpriteFrameName(g_dispensableSprites[index]);
    // An empty sprite stands in for a missing frame, so the steps below still have a node to
    // place.
    if (item == nullptr) {
        item = Scena::Sprite::create();
    }
    addChild(item, 1);
    item->setPosition(m_flap->getPosition() + Scena::Vec2(-50.0f, -40.0f));
    PlayFlap();
    return item;
}

void ConveyorDispenser::PlayFlap() { m_flap->runAction(m_flapAnimation->clone()); }

// Nothing here puts the first flap picture back; the next PlayFlap does.
void ConveyorDispenser::StopFlap() { m_flap->stopAllActions(); }
