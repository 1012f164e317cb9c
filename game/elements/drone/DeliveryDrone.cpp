/*
 * Builds a wheeled drone from sprites and moves its two arms by inverse kinematics. An arm's
 * GetAngles turns a world point into joint angles and a sideways place; SetEndPosition applies
 * them at once, while the Play methods wrap them in timed actions for the caller to run. Picking
 * up and dropping end in a step that moves the item between parents, with m_carried marking what
 * is held in the meantime. The drone pairs its arms, the inner one carrying and the outer one
 * reaching along; its looping bobs start in Run and end in Stop.
 */
#include "game/elements/drone/DeliveryDrone.h"

#include "core/view/zorder/ZOrderManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "ui/animation/AnimHelper.h"

#include <cmath>
#include <numbers>

// Read when an action is built, so a change leaves actions already made at their old length.
float g_animDuration = 0.2f;

namespace {

constexpr double kPi = std::numbers::pi;
// How far beyond its two segments an arm still reaches a point, in its own units.
constexpr float kReachMargin = 25.0f;
constexpr float kArmRightmostX = 90.0f;
constexpr float kArmLeftmostX = 40.0f;

template <typename A> A* Kept(A* action) {
    action->retain();
    return action;
}

float WorldScaleX(const Scena::Node* node) {
    float scale = 1.0f;
    for (; node != nullptr; node = node->getParent()) {
        scale *= node->getScaleX();
    }
    return scale;
}

// Takes the node out of its parent into another at a place given in the new parent's space,
// kept alive in between.
void Reparent(Scena::Node* node, Scena::Node* parent, const Scena::Vec2& place) {
    node->retain();
    node->removeFromParentAndCleanup(false);
    parent->addChild(node);
    node->setPosition(place);
    node->release();
}

Scena::FiniteTimeAction* Bob(float halfSeconds) {
    return Scena::Sequence::create({Scena::MoveBy::create(halfSeconds, Scena::Vec2(0, 3)),
                                    Scena::MoveBy::create(halfSeconds, Scena::Vec2(0, -3))});
}

// Runs a copy, which leaves the stored action free to serve several nodes, as m_headBob does for
// the head and both arms. The cast is unchecked, so the cycle has to be an ActionInterval.
void Loop(Scena::Node* node, Scena::FiniteTimeAction* cycle) {
    node->runAction(
        Scena::RepeatForever::create(static_cast<Scena::ActionInterval*>(cycle->clone())));
}

} // namespace

DeliveryDroneArm* DeliveryDroneArm::create() {
    return Scena::createObject<DeliveryDroneArm>();
}

DeliveryDroneArm::~DeliveryDroneArm() = default;

bool DeliveryDroneArm::init() {
    if (!Node::init()) {
        return false;
    }
    m_shoulderInner = Scena::Sprite::createWithSpriteFrameName("delivery_drone_shoulder_inner.png");
    m_backArm = Scena::Sprite::createWithSpriteFrameName("delivery_drone_backarm.png");
    m_forearm = Scena::Sprite::createWithSpriteFrameName("delivery_drone_forearm.png");
    m_shoulderOuter = Scena::Sprite::createWithSpriteFrameName("delivery_drone_shoulder_outer.png");
    if (m_shoulderInner == nullptr || m_backArm == nullptr || m_forearm == nullptr ||
        m_shoulderOuter == nullptr) {
        return false;
    }
    addChild(m_shoulderInner, 0);
    m_backArm->setAnchorPoint({0.93f, 0.5f});
    addChild(m_backArm, 1);
    // Being a child of the back arm, the forearm turns with it, and its own rotation is only the
    // bend at the elbow. Both pictures pivot near their right end and point left at rotation 0.
    m_forearm->setAnchorPoint({0.93f, 0.5f});
    m_backArm->addChild(m_forearm);
    m_forearm->setPosition(0, 10);
    m_l1 = m_backArm->getContentSize().width - 10;
    m_l2 = m_forearm->getContentSize().width - 30;
    m_shoulderInner->addChild(m_shoulderOuter);
    m_shoulderOuter->setPosition(m_shoulderInner->getContentSize().width / 2,
                                 m_shoulderInner->getContentSize().height / 2);
    scheduleUpdate();
    return true;
}

// Solves the triangle of shoulder, elbow and target with the law of cosines, in the arm's own
// space. Take lengths 80 and 60 and a target 100 straight to the right: the elbow angle is 90 and
// alpha 36.87 degrees, giving a forearm rotation of 90 and a back arm rotation of 143.13.
DeliveryDroneArm::Angles DeliveryDroneArm::GetAngles(const Scena::Vec2& world) const {
    const Scena::Vec2 b = m_backArm->getPosition();
    const Scena::Vec2 t = convertToNodeSpace(world);
    const double dx = t.x - b.x;
    const double dy = t.y - b.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double l1 = m_l1;
    const double l2 = m_l2;
    const double phi = std::atan2(dy, dx);
    Angles angles;
    angles.x = getPositionX();
    if (d < l1 + l2) {
        const double elbow = std::acos((l1 * l1 + l2 * l2 - d * d) / (2 * l1 * l2));
        const double alpha = std::acos((d * d + l1 * l1 - l2 * l2) / (2 * d * l1));
        const double elbowDegrees = 180.0 * elbow / kPi;
        angles.forearm = static_cast<float>(dx >= 0 ? -elbowDegrees + 180.0 : elbowDegrees + 180.0);
        // Of the two bends that reach the point, the sign of dx picks one. Rotation runs against
        // the mathematical direction and the picture points left, hence the minus and the 180
        // below.
        const double theta = dx >= 0 ? phi + alpha : phi - alpha;
        angles.backArm = static_cast<float>(-180.0 * theta / kPi + 180.0);
    } else {
        angles.forearm = 0.0f;
        angles.backArm = static_cast<float>(-180.0 * phi / kPi + 180.0);
        // The missing distance is made up along x, as far as the limit on the target's side. With
        // a reach of 140 at x 90, a target 170 to the left gives 60; one 220 to the left would ask
        // for 10 and gets 40.
        const double slid = getPositionX() + std::cos(phi) * (d - l1 - l2);
        angles.x = static_cast<float>(t.x > b.x ? std::min(slid, double{kArmRightmostX})
                                                : std::max(slid, double{kArmLeftmostX}));
    }
    // A target nearer than the difference of the two lengths forms no triangle, and acos returns
    // NaN: with 80 and 60 at distance 10, the elbow's cosine would be 1.03. The joints then keep
    // their present rotation.
    if (std::isnan(angles.forearm) || std::isnan(angles.backArm)) {
        angles.forearm = m_forearm->getRotation();
        angles.backArm = m_backArm->getRotation();
    }
    return angles;
}

void DeliveryDroneArm::SetEndPosition(const Scena::Vec2& world) {
    const Angles angles = GetAngles(world);
    m_forearm->setRotation(angles.forearm);
    m_backArm->setRotation(angles.backArm);
    setPositionX(angles.x);
}

Scena::FiniteTimeAction* DeliveryDroneArm::MoveTo(const Angles& angles, float x) {
    return Scena::Spawn::create(
        {Scena::TargetedAction::create(m_forearm,
                                       Scena::RotateTo::create(g_animDuration, angles.forearm)),
         Scena::TargetedAction::create(m_backArm,
                                       Scena::RotateTo::create(g_animDuration, angles.backArm)),
         Scena::MoveTo::create(g_animDuration, Scena::Vec2(x, getPositionY()))});
}

Scena::FiniteTimeAction* DeliveryDroneArm::PlayMoveTo(const Scena::Vec2& world) {
    const Angles angles = GetAngles(world);
    return MoveTo(angles, angles.x);
}

Scena::FiniteTimeAction* DeliveryDroneArm::PlayMoveToNeutral() {
    // The point is in the arm's own space and GetAngles converts it back, so the angles do not
    // depend on where the drone stands or faces.
    return MoveTo(GetAngles(convertToWorldSpace({40, 30})), kArmRightmostX);
}

Scena::FiniteTimeAction* DeliveryDroneArm::MoveThen(const Angles& angles,
                                                    Scena::FiniteTimeAction* step) {
    return Scena::Spawn::create(
        {Scena::TargetedAction::create(m_forearm,
                                       Scena::RotateTo::create(g_animDuration, angles.forearm)),
         Scena::TargetedAction::create(m_backArm,
                                       Scena::RotateTo::create(g_animDuration, angles.backArm)),
         Scena::Sequence::create(
             {Scena::MoveTo::create(g_animDuration, Scena::Vec2(angles.x, getPositionY())),
              step})});
}

// The place is read now, but the item changes hands only after g_animDuration: the node must stay
// alive until then, and if it moves meanwhile it is not followed.
Scena::FiniteTimeAction* DeliveryDroneArm::PlayPickUp(Scena::Node* node) {
    return MoveThen(GetAngles(node->convertToWorldSpaceAR({0, 0})),
                    Scena::CallFunc::create([this, node] { PickUpStep(node); }));
}

Scena::FiniteTimeAction* DeliveryDroneArm::PlayDrop(const Scena::Vec2& world,
                                                    Scena::Node* destination) {
    // Checked when the action is built: a drop made before the pick-up step has run comes out
    // empty, even if it is queued behind that pick-up.
    if (m_carried == nullptr) {
        return Scena::DelayTime::create(0.0f);
    }
    return MoveThen(GetAngles(world),
                    Scena::CallFunc::create([this, destination] { DropStep(destination); }));
}

void DeliveryDroneArm::PickUpStep(Scena::Node* item) {
    if (item->getParent() == nullptr) {
        return;
    }
    // World place and scale have to be read before the move, as both depend on the old parents. An
    // item shown at 0.4 gets scale 0.5 under an arm shown at 0.8, so its size does not jump.
    const Scena::Vec2 world = item->convertToWorldSpaceAR({0, 0});
    m_carriedScale = WorldScaleX(item);
    Reparent(item, m_forearm, m_forearm->convertToNodeSpace(world));
    item->setScale(m_carriedScale / WorldScaleX(this));
    m_carried = item;
}

// Undoes what carrying did: the rotation goes back to zero, and the scale is worked out again for
// the new parent from the size at pick-up. Without a destination the item stays in the arm.
void DeliveryDroneArm::DropStep(Scena::Node* destination) {
    Scena::Node* item = m_carried;
    if (item == nullptr || destination == nullptr) {
        return;
    }
    const Scena::Vec2 world = item->convertToWorldSpaceAR({0, 0});
    Reparent(item, destination, destination->convertToNodeSpace(world));
    item->setRotation(0.0f);
    item->setScale(m_carriedScale / WorldScaleX(destination));
    if (m_zOrders != nullptr) {
        item->setLocalZOrder(m_zOrders->GetIMEUpperZOrderFromPosY(item->getPositionY()) + 255);
    }
    m_carried = nullptr;
}

bool DeliveryDroneArm::IsInRange(const Scena::Vec2& world) const {
    const Scena::Vec2 t = convertToNodeSpace(world);
    const float dx = t.x;
    const float dy = t.y - 65.0f;
    // Measured from (0, 65) in the arm's space, not from the back arm's pivot as in GetAngles.
    // With lengths 80 and 60 the limit is 165, and a point exactly on it is out.
    return std::sqrt(dx * dx + dy * dy) < m_l1 + m_l2 + kReachMargin;
}

void DeliveryDroneArm::SetAttachment(Scena::Sprite* sprite) {
    if (sprite == nullptr) {
        return;
    }
    m_forearm->addChild(sprite);
    sprite->setPosition(10, 5);
    m_attachment = sprite;
}

void DeliveryDroneArm::update(float) {
    if (m_carried != nullptr) {
        // Rotations add up along the parents, so the negative sum cancels both joints: 143 and 90
        // give the item -233.
        m_carried->setRotation(-(m_forearm->getRotation() + m_backArm->getRotation()));
    }
}

DeliveryDrone* DeliveryDrone::create() {
    return Scena::createObject<DeliveryDrone>();
}

DeliveryDrone::~DeliveryDrone() {
    for (Scena::FiniteTimeAction* action : {m_wheelFrames, m_wheelJiggle, m_bodyBob, m_headBob}) {
        if (action != nullptr) {
            action->release();
        }
    }
}

bool DeliveryDrone::init() {
    if (!Sprite::init()) {
        return false;
    }
    setContentSize({130, 150});
    m_body = Scena::Sprite::createWithSpriteFrameName("delivery_drone_body.png");
    m_head = Scena::Sprite::createWithSpriteFrameName("delivery_drone_head.png");
    m_wheels = Scena::Sprite::createWithSpriteFrameName("delivery_drone_wheels_1.png");
    m_innerArm = DeliveryDroneArm::create();
    m_outerArm = DeliveryDroneArm::create();
    if (m_body == nullptr || m_head == nullptr || m_wheels == nullptr || m_innerArm == nullptr ||
        m_outerArm == nullptr) {
        return false;
    }
    m_rest[0] = {65, m_wheels->getContentSize().height / 2};
    m_rest[1] = {65, 55};
    m_rest[2] = {65, m_rest[1].y + m_body->getContentSize().height / 2};
    m_rest[3] = {90, 147};
    m_rest[4] = {90, 62};
    addChild(m_body);
    addChild(m_head);
    addChild(m_wheels);
    addChild(m_innerArm);
    addChild(m_outerArm);
    Stop();

    m_wheelFrames = Kept(AnimHelper::CreateAnimationFromFrameNames({"delivery_drone_wheels_1.png",
                                                                    "delivery_drone_wheels_2.png",
                                                                    "delivery_drone_wheels_3.png"},
                                                                   1.0f / 12.0f));
    m_wheelJiggle = Kept(Bob(0.05f));
    m_bodyBob = Kept(Bob(0.09f));
    m_headBob = Kept(Bob(0.125f));
    return true;
}

// Adds loops without stopping earlier ones, so a second call needs a Stop in between or the bobs
// pile up. The wheels run two at once, one changing the frame and one the position.
void DeliveryDrone::Run() {
    Loop(m_wheels, m_wheelFrames);
    Loop(m_wheels, m_wheelJiggle);
    Loop(m_body, m_bodyBob);
    Loop(m_head, m_headBob);
    Loop(m_innerArm, m_headBob);
    Loop(m_outerArm, m_headBob);
}

void DeliveryDrone::Stop() {
    // Same order as m_rest, since one index serves both. A halted bob can leave a part off its
    // place, so each is put back; init also uses this for the first placing. Actions run on the
    // drone itself are not stopped.
    Scena::Node* parts[] = {m_wheels, m_body, m_head, m_innerArm, m_outerArm};
    for (std::size_t i = 0; i < m_rest.size(); ++i) {
        parts[i]->stopAllActions();
        parts[i]->setPosition(m_rest[i]);
    }
}

void DeliveryDrone::FaceRight() {
    setScaleX(-std::fabs(getScaleX()));
}

void DeliveryDrone::FaceLeft() {
    setScaleX(std::fabs(getScaleX()));
}

bool DeliveryDrone::IsInRange(const Scena::Vec2& world) const {
    return m_innerArm->IsInRange(world) || m_outerArm->IsInRange(world);
}

Scena::FiniteTimeAction* DeliveryDrone::PickUp(Scena::Node* node) {
    return Scena::Spawn::create({m_innerArm->PlayPickUp(node),
                                 m_outerArm->PlayMoveTo(node->convertToWorldSpaceAR({0, 0}))});
}

Scena::FiniteTimeAction* DeliveryDrone::PutDown(const Scena::Vec2& world,
                                                Scena::Node* destination) {
    return Scena::Spawn::create(
        {m_innerArm->PlayDrop(world, destination), m_outerArm->PlayMoveTo(world)});
}

Scena::FiniteTimeAction* DeliveryDrone::PutOnHead() {
    // The item becomes the head's child, so it bobs along when the drone runs.
    return PutDown(convertToWorldSpace(m_rest[2]), m_head);
}

Scena::FiniteTimeAction* DeliveryDrone::PlayNeuralArms() {
    return Scena::Spawn::create({m_innerArm->PlayMoveToNeutral(), m_outerArm->PlayMoveToNeutral()});
}

void DeliveryDrone::SetZOrderManager(Zaro::ZOrderManager* zOrders) {
    m_innerArm->SetZOrderManager(zOrders);
    m_outerArm->SetZOrderManager(zOrders);
}
