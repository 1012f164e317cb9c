#pragma once

#include "foundation/geometry/FPoint.h"

namespace Zaro {
class Steerable;
class ZOrderManager;
} // namespace Zaro

// What a moving element sprite copies of the core unit it follows, once a frame: position,
// velocity, heading as an engine rotation and the z-order of a player at that point. Values are
// valid from the first Update with a unit on. Main thread only.
class SteerableElementKivo2DBase {
public:
    // Not owned; outlives the mirror.
    explicit SteerableElementKivo2DBase(Zaro::ZOrderManager& zOrders) : m_zOrders(zOrders) {}

    // Not owned; null unbinds.
    void SetSteerable(const Zaro::Steerable* steerable) { m_steerable = steerable; }
    bool ShouldUpdate() const { return m_steerable != nullptr; }
    // The time is not used: the unit is already where the snapshot put it.
    void Update(float seconds);

    // Map pixels.
    const GeometryLib::FPoint& GetPosition() const { return m_position; }
    const GeometryLib::FPoint& GetVelocity() const { return m_velocity; }
    // Engine degrees: a heading of r radians gives r * 180 / pi - 180.
    float GetRotation() const { return m_rotation; }
    int GetZOrder() const { return m_zOrder; }

private:
    const Zaro::Steerable* m_steerable = nullptr;
    GeometryLib::FPoint m_position;
    GeometryLib::FPoint m_velocity;
    float m_rotation = 0.0f;
    Zaro::ZOrderManager& m_zOrders;
    int m_zOrder = 0;
};
