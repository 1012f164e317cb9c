/*
 * Provides three door pictures: a pair of sliding leaves, a door with one moving leaf, and a
 * shutter that rises behind a frame. Each init works out the closed and open positions and
 * prepares one move per direction. Open and Close run copies of those moves, and StopAllActions
 * halts the moving parts so that a new move can begin from wherever they are.
 */
#include "game/elements/doors/AutomaticDoors.h"

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/ClippingNode.h"

namespace {

// The extra reference keeps the action alive between uses, as it is stored without being run. Each
// one is paired with a Release in the owner's destructor.
Scena::FiniteTimeAction* KeptMove(float seconds, const Scena::Vec2& to) {
    Scena::FiniteTimeAction* move = Scena::MoveTo::create(seconds, to);
    move->retain();
    return move;
}

void Release(Scena::FiniteTimeAction* action) {
    // A move is still null when init failed before preparing it, and the destructor runs all the
    // same.
    if (action != nullptr) {
        action->release();
    }
}

void Run(Scena::Node* node, Scena::FiniteTimeAction* prepared) {
    // A copy is run so that the stored move stays unused and can serve for the next opening or
    // closing.
    node->runAction(prepared->clone());
}

Scena::Vec2 Half(const Scena::Sprite* sprite) {
    return {sprite->getContentSize().width / 2, sprite->getContentSize().height / 2};
}

// Moves go to fixed points in a fixed time, so a leaf stopped halfway still takes the full
// duration for the rest of its way.
constexpr float kSlideSeconds = 0.2f;
constexpr float kShutterSeconds = 0.3f;

} // namespace

AutomaticDoorP1P2* AutomaticDoorP1P2::create(int phase) {
    return Scena::createObject<AutomaticDoorP1P2>(phase);
}

AutomaticDoorP1P2::~AutomaticDoorP1P2() {
    Release(m_leftOpenMove);
    Release(m_rightOpenMove);
    Release(m_leftCloseMove);
    Release(m_rightCloseMove);
}

void AutomaticDoorP1P2::SetDoorFrameName() {
    if (m_phase == 2) {
        m_leftName = "p2_door_left.png";
        m_rightName = "p2_door_right.png";
    } else {
        m_leftName = "door_big_left.png";
        m_rightName = "door_big_right.png";
    }
}

bool AutomaticDoorP1P2::init(int phase) {
    if (!Sprite::init()) {
        return false;
    }
    m_phase = phase;
    SetDoorFrameName();
    m_left = Scena::Sprite::createWithSpriteFrameName(m_leftName);
    m_right = Scena::Sprite::createWithSpriteFrameName(m_rightName);
    if (m_left == nullptr || m_right == nullptr) {
        return false;
    }
    addChild(m_left);
    addChild(m_right);
    const Scena::Size left = m_left->getContentSize();
    setContentSize({left.width + m_right->getContentSize().width, left.height});
    // The leaves overlap when closed. With both 120 wide, the left centre is 60 - 9 = 51 and its
    // edge reaches 111, while the right leaf begins at 120 - 22 = 98, an overlap of 13.
    m_leftClosed = Half(m_left) + Scena::Vec2(-9, 0);
    m_rightClosed = Scena::Vec2(left.width - 22, 0) + Half(m_right);
    m_left->setPosition(m_leftClosed);
    m_right->setPosition(m_rightClosed);
    // Each leaf opens outwards by its own width: in the same example the centres go from 51 to -69
    // and from 158 to 278.
    m_leftOpen = m_leftClosed - Scena::Vec2(left.width, 0);
    m_rightOpen = m_rightClosed + Scena::Vec2(m_right->getContentSize().width, 0);
    m_leftOpenMove = KeptMove(kSlideSeconds, m_leftOpen);
    m_rightOpenMove = KeptMove(kSlideSeconds, m_rightOpen);
    m_leftCloseMove = KeptMove(kSlideSeconds, m_leftClosed);
    m_rightCloseMove = KeptMove(kSlideSeconds, m_rightClosed);
    return true;
}

void AutomaticDoorP1P2::Open() {
    Run(m_left, m_leftOpenMove);
    Run(m_right, m_rightOpenMove);
}

void AutomaticDoorP1P2::Close() {
    Run(m_left, m_leftCloseMove);
    Run(m_right, m_rightCloseMove);
}

void AutomaticDoorP1P2::StopAllActions() {
    m_left->stopAllActions();
    m_right->stopAllActions();
}

AutomaticDoorP3* AutomaticDoorP3::create() {
    return Scena::createObject<AutomaticDoorP3>();
}

AutomaticDoorP3::~AutomaticDoorP3() {
    Release(m_openMove);
    Release(m_closeMove);
}

bool AutomaticDoorP3::init() {
    if (!Sprite::init()) {
        return false;
    }
    m_left = Scena::Sprite::createWithSpriteFrameName("p3_door_left.png");
    m_right = Scena::Sprite::createWithSpriteFrameName("p3_door_right.png");
    if (m_left == nullptr || m_right == nullptr) {
        return false;
    }
    addChild(m_left);
    addChild(m_right);
    const Scena::Size left = m_left->getContentSize();
    setContentSize({left.width + m_right->getContentSize().width, left.height});
    // The left leaf is fixed. It has no moves, so Open, Close and StopAllActions deal with the
    // right one alone.
    m_left->setPosition(Half(m_left));
    // The right leaf starts 12 before the left one ends, which hides the seam when closed.
    m_rightClosed = Scena::Vec2(left.width - 12, 0) + Half(m_right);
    m_right->setPosition(m_rightClosed);
    m_rightOpen = m_rightClosed + Scena::Vec2(m_right->getContentSize().width, 0);
    m_openMove = KeptMove(kSlideSeconds, m_rightOpen);
    m_closeMove = KeptMove(kSlideSeconds, m_rightClosed);
    return true;
}

void AutomaticDoorP3::Open() {
    Run(m_right, m_openMove);
}

void AutomaticDoorP3::Close() {
    Run(m_right, m_closeMove);
}

void AutomaticDoorP3::StopAllActions() {
    m_right->stopAllActions();
}

AutomaticDoorP4* AutomaticDoorP4::create() {
    return Scena::createObject<AutomaticDoorP4>();
}

AutomaticDoorP4::~AutomaticDoorP4() {
    Release(m_openMove);
    Release(m_closeMove);
}

bool AutomaticDoorP4::init() {
    if (!initWithSpriteFrameName("p4_door_outer.png")) {
        return false;
    }
    // The shutter is visible only inside this rectangle, so it disappears at the upper edge as it
    // rises instead of showing above the door.
    auto* clip = Scena::ClippingRectangleNode::create(Scena::Rect(0, 0, 264, 288));
    m_shutter = Scena::Sprite::createWithSpriteFrameName("p4_door_inner.png");
    if (clip == nullptr || m_shutter == nullptr) {
        return false;
    }
    // Behind the frame.
    addChild(clip, -1);
    clip->addChild(m_shutter);
    m_closed = Half(m_shutter) + Scena::Vec2(-26, 0);
    // Opening lifts the shutter by its full height, so its lower edge ends where its upper edge
    // was when closed.
    m_open = m_closed + Scena::Vec2(0, m_shutter->getContentSize().height);
    m_shutter->setPosition(m_closed);
    // Moves the clip into the opening of the frame. The shutter's positions are relative to the
    // clip, so they shift along with it.
    clip->setPosition(32.468f, 3.0f);
    m_openMove = KeptMove(kShutterSeconds, m_open);
    m_closeMove = KeptMove(kShutterSeconds, m_closed);
    return true;
}

void AutomaticDoorP4::Open() {
    Run(m_shutter, m_openMove);
}

void AutomaticDoorP4::Close() {
    Run(m_shutter, m_closeMove);
}

void AutomaticDoorP4::StopAllActions() {
    m_shutter->stopAllActions();
}
