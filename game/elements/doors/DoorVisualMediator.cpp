/*
 * Turns a door's state changes into sound, movement, fading and dust. SetNode works out the closed
 * and open places that the animations aim at, so it has to run with a node and a door record
 * before any animation is built. PlayStateAnimation clears the node's running actions and then
 * runs the action from the matching builder. Both builders launch the dust on the parent node, so
 * stopping the door's own actions does not cut a puff short.
 */
#include "game/elements/doors/DoorVisualMediator.h"

#include "app/PositionAudioEngine.h"
#include "core/level/elements/DoorElement.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/factory/ElementHooks.h"

namespace {

constexpr float kAssetScale = 0.4f;

} // namespace

DoorVisualMediator::DoorVisualMediator(Scena::Node* node, const MapElementAnimations& animations,
                                       const Zaro::DoorElement* door)
    : MapElement2DVisualMediator(node, animations), m_door(door) {}

void DoorVisualMediator::SetNode(Scena::Node* node) {
    MapElement2DVisualMediator::SetNode(node);
    if (node == nullptr || m_door == nullptr) {
        return;
    }
    const Scena::Size size = node->getContentSize();
    const Scena::Vec2 shown(size.width * kAssetScale, size.height * kAssetScale);
    // Half the shown size leads from the record's corner to the door's centre. A node of 200 by
    // 300 shows as 80 by 120; with the door at (100, 50) it is closed at (140, 110) and open at
    // (140, 230).
    m_closed =
        Scena::Vec2(shown.x / 2, shown.y / 2) +
        Scena::Vec2(static_cast<float>(m_door->position.x), static_cast<float>(m_door->position.y));
    m_open = Scena::Vec2(m_closed.x, m_closed.y + shown.y);
}

void DoorVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    if (m_node == nullptr) {
        return;
    }
    // This must come before the builders: they measure the offset from the present position, and a
    // leftover MoveBy would add its own travel. A state other than 0 or 1 just halts the door.
    m_node->stopAllActions();
    if (to == 1) {
        PositionAudioEngine::Get().PlayEffect(m_node, "sound/door/close.mp3", 1.0f);
        m_node->runAction(CreateClosedAnimation());
    } else if (to == 0) {
        PositionAudioEngine::Get().PlayEffect(m_node, "sound/door/open.mp3", 1.0f);
        m_node->runAction(CreateOpenAnimation());
    }
}

Scena::FiniteTimeAction* DoorVisualMediator::CreateOpenAnimation() {
    const Scena::Vec2 offset = m_node->getParent() != nullptr
                                   ? m_open - m_node->getPosition()
                                   : Scena::Vec2(0, m_open.y - m_closed.y);
    return Scena::Spawn::create({Scena::CallFunc::create([this] {
                                     if (Scena::Node* parent = m_node->getParent()) {
                                         parent->runAction(CreateDustAnimation());
                                     }
                                 }),
                                 Scena::MoveBy::create(kMoveSeconds, offset),
                                 Scena::FadeTo::create(kMoveSeconds, kOpenOpacity)});
}

Scena::FiniteTimeAction* DoorVisualMediator::CreateClosedAnimation() {
    const Scena::Vec2 offset =
        m_node->getParent() != nullptr ? m_closed - m_node->getPosition() : Scena::Vec2(0, 0);
    return Scena::Spawn::create(
        {Scena::Sequence::create(
             {Scena::MoveBy::create(kMoveSeconds, offset), Scena::CallFunc::create([this] {
                  if (Scena::Node* parent = m_node->getParent()) {
                      parent->runAction(CreateDustAnimation());
                  }
              })}),
         Scena::FadeTo::create(kMoveSeconds, 255)});
}

Scena::FiniteTimeAction* DoorVisualMediator::CreateDustAnimation() {
    Scena::Node* parent = m_node->getParent();
    Scena::Sprite* left = Scena::Sprite::create();
    Scena::Sprite* right = Scena::Sprite::create();
    // The puffs join the parent as soon as the action is built, not when it starts.
    for (Scena::Sprite* puff : {left, right}) {
        puff->setScale(m_node->getScaleX(), m_node->getScaleY());
        puff->setOpacity(230);
        puff->setLocalZOrder(m_node->getLocalZOrder() + 100);
        if (parent != nullptr) {
            parent->addChild(puff, m_node->getLocalZOrder() + 100);
        }
    }
    right->setFlippedX(true);
    const Scena::Rect box = m_node->getBoundingBox();
    const float w = box.size.width;
    const float h = box.size.height;
    // Measured from the closed place, so the dust stays at the foot even when the door is up. With
    // a box of 80 by 120 closed at (140, 110), the puffs sit at x 80 and 200, y 60.
    left->setPosition(m_closed.x - w / 2 - w / 4, m_closed.y - h / 2 + 10);
    right->setPosition(m_closed.x + w / 2 + w / 4, m_closed.y - h / 2 + 10);
    return Scena::Spawn::create(
        {Scena::TargetedAction::create(left, CreateDustDirectionalSmall()),
         Scena::TargetedAction::create(right, CreateDustDirectionalSmall())});
}
