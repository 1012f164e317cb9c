#include "core/units/ElevatorPadEffect.h"

#include "core/level/GridMap.h"
#include "core/units/Arrival.h"
#include "core/units/SteerableUnitManager.h"

namespace Zaro {

namespace {

constexpr float kPadArrivalRadius = 4.0f;

} // namespace

ElevatorPadEffect::ElevatorPadEffect(const GeometryLib::Point& padCell, uint32_t padNumber,
                                     SteerableUnitManager& units, GridMap& grid)
    : m_padCell(padCell), m_padNumber(padNumber), m_grid(grid), m_units(units) {}

std::unique_ptr<EffectResult> ElevatorPadEffect::Apply(SteerableUnit* unit) {
    using Applied = EffectResult::Applied;
    if (m_recordUser) {
        m_recordUser(m_units.GetClientID(unit));
    }
    if (unit->steerable.GetStateManager().IsExiting()) {
        return std::make_unique<NumberEffectResult>(EffectID::ElevatorPad, unit, Applied::No,
                                                    m_padNumber);
    }
    unit->steerable.ClearAllForces();
    unit->steerer.ClearSteerings();
    unit->steerable.GetStateManager().SetOvertakeState(PlayerState::Exit);

    const auto tile = static_cast<int64_t>(m_grid.GetProperties().tileSize);
    const float half = static_cast<float>(tile) * 0.5f;
    const GeometryLib::FPoint target(static_cast<float>(tile * m_padCell.x) + half,
                                     static_cast<float>(tile * m_padCell.y) + half);
    std::unique_ptr<Steering> walkIn =
        std::make_unique<Arrival>(unit->steerable, target, kPadArrivalRadius);
    unit->steerer.AppendSteering(walkIn);
    return std::make_unique<NumberEffectResult>(EffectID::ElevatorPad, unit, Applied::Yes,
                                                m_padNumber);
}

} // namespace Zaro
