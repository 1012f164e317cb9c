#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Sprite.h"

#include <utility>

struct BeltItem;

// The two-joint arm of the factory machine: a base, an upper arm turning about the shoulder,
// a forearm turning about the elbow and a tip fixed to the forearm. Both arm pictures turn
// about a point near their right end and reach to the left at rotation 0; rotations are
// degrees, clockwise. Driven only by its machine, on the main thread.
class HydrolicArm : public Scena::Sprite {
public:
    static constexpr float kTurnSeconds = 0.4f;

    // Null when a frame is missing.
    static HydrolicArm* create();

    bool init() override;

    // The tip becomes a child of the forearm; the machine anchors it beforehand.
    void SetAttachment(Scena::Sprite* tip);
    // The (upper arm, forearm) rotations that put the arm's end on a world point. A point out
    // of reach (as far as both arm lengths together, or farther) stretches the arm straight towards it; a point the joints
    // cannot bend to (on the shoulder, too close to it) or a non-finite one keeps the pose.
    std::pair<float, float> GetAngles(const Scena::Vec2& worldPoint) const;
    void SetEndPosition(const Scena::Vec2& worldPoint);
    void PlayMoveTo(const Scena::Vec2& worldPoint);
    // Turns to the point and, when the turn ends, takes the item onto the forearm and holds it
    // still (speed and distance 0). The item must outlive the turn.
    void PlayPickUp(const Scena::Vec2& worldPoint, BeltItem* item);
    // Only while holding an item: turns to the point and, when the turn ends, puts the item on
    // `target` moving left at speed -100.
    void PlayDrop(const Scena::Vec2& worldPoint, Scena::Node* target);
    bool IsInRange(const Scena::Vec2& worldPoint) const;

    float GetUpperLength() const { return m_upperLength; }
    float GetLowerLength() const { return m_lowerLength; }
    Scena::Sprite* GetUpperArm() const { return m_upperArm; }
    Scena::Sprite* GetForearm() const { return m_forearm; }
    Scena::Sprite* GetTip() const { return m_tip; }
    BeltItem* GetHeldItem() const { return m_heldItem; }

private:
    Scena::Sprite* m_base = nullptr;
    Scena::Sprite* m_upperArm = nullptr;
    Scena::Sprite* m_forearm = nullptr;
    Scena::Sprite* m_tip = nullptr;
    BeltItem* m_heldItem = nullptr;
    float m_upperLength = 0.0f;
    float m_lowerLength = 0.0f;
};

// Moves a node to another parent without moving it on screen; it is kept alive meanwhile.
void ReparentKeepingWorldPosition(Scena::Node* node, Scena::Node* newParent);
