/*
 * Mirrors a steerable unit for the sprite that follows it; without a unit the last values stay.
 */
#include "game/elements/factory/SteerableElementKivo2DBase.h"

#include "core/units/Steerable.h"
#include "core/view/zorder/ZOrderManager.h"

void SteerableElementKivo2DBase::Update(float) {
    if (m_steerable == nullptr) {
        return;
    }
    m_position = m_steerable->GetPosition();
    m_velocity = m_steerable->GetVelocity();
    const float heading = m_steerable->GetRotation();
    // A heading of 0 gives -180, pi / 2 gives -90 and pi gives 0.
    m_rotation = -((heading * 180.0f) / -3.14159f + 180.0f);
    m_zOrder = m_zOrders.GetPlayerZ(m_position);
}
