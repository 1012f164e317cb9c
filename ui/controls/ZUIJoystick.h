#pragma once

#include "engine/nodes/Node.h"
#include "foundation/geometry/FPoint.h"

namespace Scena {
class Sprite;
} // namespace Scena

// The on-screen joystick: a ring with a nub that follows the finger within the ring.
// Anchored at its centre. Main thread only.
class ZUIJoystick : public Scena::Node {
public:
    static ZUIJoystick* create();
    bool init() override;
    const char* getTypeName() const override { return "ZUIJoystick"; }

    // Moves the nub towards a world point: onto it inside the ring, else onto the ring's edge
    // in its direction. Nothing happens while the joystick has no parent.
    void Follow(const Scena::Vec2& location);
    void Reset();
    // The unit vector from the centre towards the nub, or (0, 0) while the nub is within 30 %
    // of the radius of the centre.
    GeometryLib::FPoint GetScaledDirection() const;

    Scena::Sprite* GetNub() const { return m_nub; }
    Scena::Sprite* GetRing() const { return m_ring; }
    const Scena::Vec2& GetCentre() const { return m_centre; }
    // The farthest the nub's centre goes from the centre, in the joystick's units.
    float GetRadius() const { return m_radius; }

private:
    Scena::Sprite* m_ring = nullptr;
    Scena::Sprite* m_nub = nullptr;
    Scena::Vec2 m_centre;
    float m_radius = 0.0f;
};
