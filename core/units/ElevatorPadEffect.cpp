/*
 * Hands a unit over to the level exit: old motion is cleared, the Exit state is set and a walk to
 * the pad's centre is appended. A unit that is already exiting gets an unapplied result, so
 * further contact does not restart its walk.
 */
#include "core/units/ElevatorPadEffect.h"

#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/grid/GridMap.h"
#include "core/units/Arrival.h"
#include "core/units/SteerableUnitManager.h"

namespace Zaro {

namespace {

constexpr float kPadArrivalRadius = 4.0f;

} // namespace

ElevatorPadEffect::ElevatorPadEffect(ElevatorPadElement* record, SteerableUnitManager& units,
                                     GridMap& grid)
    : m_record(record), m_grid(grid), m_units(units) {}

std::unique_ptr<EffectResult> ElevatorPadEffect::Apply(SteerableUnit* unit) {
    using Applied = EffectResult::Applied;
    // This runs before the exiting check, so repeated contacts are recorded too. If the client
    // lookup throws, the unit is still unchanged.
    if (m_recordUser) {
        m_recordUser(m_units.GetClientID(unit));
    }
    if (unit->steerable.GetStateManager().IsExiting()) {
        return std::make_unique<NumberEffectResult>(EffectID::ElevatorPad, unit, Applied::No,
                                                    m_record->elementNumber);
    }
    // The old steerings must go before the walk-in is appended, or it would be cleared along with
    // them.
    unit->steerable.ClearAllForces();
    unit->steerer.ClearSteerings();
    unit->steerable.GetStateManager().SetOvertakeState(PlayerState::Exit);

    // With 32-unit tiles, grid x 3 gives a target x of 96 + 16 = 112.
    const auto tile = static_cast<int64_t>(m_grid.GetProperties().tileSize);
    const float half = static_cast<float>(tile) * 0.5f;
    const GeometryLib::FPoint target(static_cast<float>(tile * m_record->gridPosition.x) + half,
                                     static_cast<float>(tile * m_record->gridPosition.y) + half);
    std::unique_ptr<Steering> walkIn =
        std::make_unique<Arrival>(unit->steerable, target, kPadArrivalRadius);
    unit->steerer.AppendSteering(walkIn);
    return std::make_unique<NumberEffectResult>(EffectID::ElevatorPad, unit, Applied::Yes,
                                                m_record->elementNumber);
}

} // namespace Zaro
