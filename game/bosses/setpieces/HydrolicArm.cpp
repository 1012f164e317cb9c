/*
 * Solves a two-link arm: a world point becomes two joint rotations, set at once or reached by a
 * timed turn. Picking up and dropping start such a turn and, in parallel, a delay of the same
 * length on the arm itself, whose callback changes the item's parent and speed. m_heldItem ties
 * the two together: the pick-up callback sets it, and a drop needs it and clears it. The arm does
 * not own the BeltItem it points to.
 */
#include "game/bosses/setpieces/HydrolicArm.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "game/bosses/setpieces/BeltItem.h"

#include <cmath>
#include <numbers>

namespace {

const Scena::Vec2 kArmAnchor(0.93f, 0.5f);

} // namespace

void ReparentKeepingWorldPosition(Scena::Node* node, Scena::Node* newParent) {
    if (node == nullptr || newParent == nullptr || node->getParent() == newParent) {
        return;
    }
    // The world point must be read while the node still has its old parent. A node without a
    // parent is taken to be in world coordinates already.
    const Scena::Vec2 world = node->getParent() != nullptr
                                  ? node->getParent()->convertToWorldSpace(node->getPosition())
                                  : node->getPosition();
    const int z = node->getLocalZOrder();
    // Leaving the old parent may drop the last reference, so this one holds the node until the new
    // parent has it. Passing false below keeps its running actions. Only position and draw order
    // carry over; rotation and scale then follow the new parent.
    node->retain();
    node->removeFromParentAndCleanup(false);
    newParent->addChild(node, z);
    node->setPosition(newParent->convertToNodeSpace(world));
    node->release();
}

HydrolicArm* HydrolicArm::create() { return Scena::createObject<HydrolicArm>(); }

bool HydrolicArm::init() {
    if (!Sprite::init()) {
        return false;
    }
    m_base = Scena::Sprite::createWithSpriteFrameName("arm_base.png");
    m_upperArm = Scena::Sprite::createWithSpriteFrameName("arm_backarm.png");
    m_forearm = Scena::Sprite::createWithSpriteFrameName("arm_forearm.png");
    if (m_base == nullptr || m_upperArm == nullptr || m_forearm == nullptr) {
        return false;
    }
    addChild(m_base);
    m_upperArm->setAnchorPoint(kArmAnchor);
    addChild(m_upperArm);
    m_upperArm->setPosition(0.0f, 15.0f);
    m_forearm->setAnchorPoint(kArmAnchor);
    m_upperArm->addChild(m_forearm);
    // The elbow lies on the left edge of the upper arm's picture. As a child the forearm turns
    // with the upper arm, so its own rotation is relative to it.
    m_forearm->setPosition(0.0f, 15.0f);
    // GetAngles and IsInRange take these as the link lengths, so a 200 pixel wide upper arm counts
    // as 170.
    m_upperLength = m_upperArm->getContentSize().width - 30.0f;
    m_lowerLength = m_forearm->getContentSize().width + 20.0f;
    return true;
}

void HydrolicArm::SetAttachment(Scena::Sprite* tip) {
    if (tip == nullptr) {
        return;
    }
    m_forearm->addChild(tip);
    tip->setPosition(10.0f, m_forearm->getContentSize().height * 0.5f);
    m_tip = tip;
}

std::pair<float, float> HydrolicArm::GetAngles(const Scena::Vec2& worldPoint) const {
    const std::pair<float, float> keep(m_upperArm->getRotation(), m_forearm->getRotation());
    if (!std::isfinite(worldPoint.x) || !std::isfinite(worldPoint.y)) {
        return keep;
    }
    const double l1 = m_upperLength;
    const double l2 = m_lowerLength;
    const Scena::Vec2 shoulder = m_upperArm->getPosition();
    // The shoulder's position is in the arm's own space, so the target is brought there too; the
    // result then holds wherever the arm stands.
    const Scena::Vec2 target = convertToNodeSpace(worldPoint);
    const double dx = double(target.x) - shoulder.x;
    const double dy = double(target.y) - shoulder.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    double theta = std::atan2(dy, dx);
    double forearm = 0.0;
    if (d < l1 + l2) {
        // Law of cosines. With both lengths 100 and a target 100 to the left, elbow and bend are
        // 60 degrees each: forearm = 240, theta = 180 - 60 = 120, and upper = 60.
        const double elbow = std::acos((l1 * l1 + l2 * l2 - d * d) / (2.0 * l1 * l2));
        const double bend = std::acos((d * d + l1 * l1 - l2 * l2) / (2.0 * d * l1));
        const double elbowDegrees = elbow * 180.0 / std::numbers::pi;
        // The bend changes sign with the target's side of the shoulder, which keeps the elbow
        // above the line to the target on both sides.
        forearm = dx >= 0.0 ? 180.0 - elbowDegrees : 180.0 + elbowDegrees;
        theta += dx >= 0.0 ? bend : -bend;
    }
    // Turns a counterclockwise angle measured from the right into a clockwise one measured from
    // the left: left gives 0, straight up 90, right 180.
    const double upper = 180.0 - theta * 180.0 / std::numbers::pi;
    // acos of a cosine beyond 1 (a point the folded arm cannot reach) or a division by a zero
    // distance (the shoulder itself) gives no angle: the joints stay as they are.
    if (!std::isfinite(upper) || !std::isfinite(forearm)) {
        return keep;
    }
    return {float(upper), float(forearm)};
}

void HydrolicArm::SetEndPosition(const Scena::Vec2& worldPoint) {
    const auto [upper, forearm] = GetAngles(worldPoint);
    m_forearm->setRotation(forearm);
    m_upperArm->setRotation(upper);
}

// The angles are worked out once, at the call, so a point that moves during the turn is not
// followed.
void HydrolicArm::PlayMoveTo(const Scena::Vec2& worldPoint) {
    const auto [upper, forearm] = GetAngles(worldPoint);
    m_forearm->runAction(Scena::RotateTo::create(kTurnSeconds, forearm));
    m_upperArm->runAction(Scena::RotateTo::create(kTurnSeconds, upper));
}

void HydrolicArm::PlayPickUp(const Scena::Vec2& worldPoint, BeltItem* item) {
    if (item == nullptr) {
        return;
    }
    PlayMoveTo(worldPoint);
    // Until the callback runs, the item keeps its speed and m_heldItem is unchanged, so a PlayDrop
    // during an empty arm's pick-up turn does nothing.
    runAction(Scena::Sequence::create(
        {Scena::DelayTime::create(kTurnSeconds), Scena::CallFunc::create([this, item] {
             ReparentKeepingWorldPosition(item->node, m_forearm);
             m_heldItem = item;
             item->speed = 0.0f;
             item->distance = 0.0f;
         })}));
}

void HydrolicArm::PlayDrop(const Scena::Vec2& worldPoint, Scena::Node* target) {
    if (m_heldItem == nullptr) {
        return;
    }
    PlayMoveTo(worldPoint);
    runAction(Scena::Sequence::create(
        {Scena::DelayTime::create(kTurnSeconds), Scena::CallFunc::create([this, target] {
             // Two drops started during one hold queue two callbacks; the first clears m_heldItem
             // and the second must find nothing to do.
             if (m_heldItem == nullptr) {
                 return;
             }
             m_heldItem->speed = -100.0f;
             ReparentKeepingWorldPosition(m_heldItem->node, target);
             m_heldItem = nullptr;
         })}));
}

// Tests the outer limit only, with the same strict comparison as GetAngles: with lengths of 100
// and 100, a point 199 away is in range and one 200 away is not.
bool HydrolicArm::IsInRange(const Scena::Vec2& worldPoint) const {
    const Scena::Vec2 target = convertToNodeSpace(worldPoint);
    return m_upperArm->getPosition().distance(target) < m_upperLength + m_lowerLength;
}
