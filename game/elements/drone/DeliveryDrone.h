#pragma once

#include "engine/nodes/Sprite.h"

#include <array>
#include <vector>

namespace Scena {
class FiniteTimeAction;
}

namespace Zaro {
class ZOrderManager;
}

// How long every arm motion of the drone lasts, in seconds.
extern float g_animDuration;

// One two-segment arm of the delivery drone. Its joint angles aim the forearm's end at a
// world point; out of reach, the arm stretches straight and slides sideways. It can carry one
// node, which it keeps upright. Main thread only.
class DeliveryDroneArm : public Scena::Node {
public:
    struct Angles {
        // Engine degrees.
        float backArm = 0.0f;
        float forearm = 0.0f;
        // The arm node's x in its parent.
        float x = 0.0f;
    };

    static DeliveryDroneArm* create();
    ~DeliveryDroneArm() override;
    bool init() override;

    Angles GetAngles(const Scena::Vec2& world) const;
    void SetEndPosition(const Scena::Vec2& world);
    Scena::FiniteTimeAction* PlayMoveTo(const Scena::Vec2& world);
    Scena::FiniteTimeAction* PlayMoveToNeutral();
    Scena::FiniteTimeAction* PlayPickUp(Scena::Node* node);
    // Nothing carried: an empty 0 s delay.
    Scena::FiniteTimeAction* PlayDrop(const Scena::Vec2& world, Scena::Node* destination);
    bool IsInRange(const Scena::Vec2& world) const;
    // Not owned; may be null.
    void SetZOrderManager(Zaro::ZOrderManager* zOrders) { m_zOrders = zOrders; }
    void SetAttachment(Scena::Sprite* sprite);

    void update(float seconds) override;

    float GetL1() const { return m_l1; }
    float GetL2() const { return m_l2; }
    Scena::Sprite* GetBackArm() const { return m_backArm; }
    Scena::Sprite* GetForearm() const { return m_forearm; }
    // Null when empty.
    Scena::Node* GetCarried() const { return m_carried; }

private:
    Scena::FiniteTimeAction* MoveTo(const Angles& angles, float x);
    // The arm swings to the angles, and the step runs when the arm node has slid there.
    Scena::FiniteTimeAction* MoveThen(const Angles& angles, Scena::FiniteTimeAction* step);
    void PickUpStep(Scena::Node* item);
    void DropStep(Scena::Node* destination);

    Scena::Sprite* m_shoulderInner = nullptr;
    Scena::Sprite* m_backArm = nullptr;
    Scena::Sprite* m_forearm = nullptr;
    Scena::Sprite* m_attachment = nullptr;
    float m_l1 = 0.0f;
    float m_l2 = 0.0f;
    Scena::Sprite* m_shoulderOuter = nullptr;
    Scena::Node* m_carried = nullptr;
    Zaro::ZOrderManager* m_zOrders = nullptr;
    float m_carriedScale = 1.0f;
};

// The wheeled delivery robot of the factory floors: body, head, wheels and two arms, with a
// running bob. The picture faces left; facing right is a negative x scale. Main thread only.
class DeliveryDrone : public Scena::Sprite {
public:
    static DeliveryDrone* create();
    ~DeliveryDrone() override;
    bool init() override;

    void Run();
    // Every part back at its rest place.
    void Stop();
    void FaceRight();
    void FaceLeft();
    bool IsFacingRight() const { return getScaleX() < 0; }
    bool IsInRange(const Scena::Vec2& world) const;
    // Actions for the caller to run on the drone.
    Scena::FiniteTimeAction* PickUp(Scena::Node* node);
    Scena::FiniteTimeAction* PutDown(const Scena::Vec2& world, Scena::Node* destination);
    Scena::FiniteTimeAction* PutOnHead();
    Scena::FiniteTimeAction* PlayNeuralArms();
    void SetZOrderManager(Zaro::ZOrderManager* zOrders);

    DeliveryDroneArm* GetInnerArm() const { return m_innerArm; }
    DeliveryDroneArm* GetOuterArm() const { return m_outerArm; }
    Scena::Sprite* GetHead() const { return m_head; }

private:
    Scena::Sprite* m_body = nullptr;
    Scena::Sprite* m_head = nullptr;
    Scena::Sprite* m_wheels = nullptr;
    DeliveryDroneArm* m_innerArm = nullptr;
    DeliveryDroneArm* m_outerArm = nullptr;
    Scena::FiniteTimeAction* m_wheelFrames = nullptr;
    Scena::FiniteTimeAction* m_wheelJiggle = nullptr;
    Scena::FiniteTimeAction* m_bodyBob = nullptr;
    Scena::FiniteTimeAction* m_headBob = nullptr;
    // Wheels, body, head, inner arm, outer arm.
    std::array<Scena::Vec2, 5> m_rest{};
};
