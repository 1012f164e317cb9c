/*
 * Turns a unit's distance from the trap centre into a push queued on the unit's steerer, and hands
 * the unit to a kill effect when it is close enough. An exiting unit, one outside the radius and
 * one whose pull is not finite come back unapplied, with no push added.
 */
#include "core/units/VortexEffect.h"

#include "core/level/grid/GridMap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/units/ExternalSteering.h"
#include "core/units/KillThenWait.h"
#include "core/units/SteerableUnit.h"
#include "core/units/VectorMath.h"

#include <cmath>

namespace Zaro {

namespace {

constexpr float kDeathWait = 2.0f;

} // namespace

VortexEffect::VortexEffect(RadialTrapElement* record, GridMap& grid, CheckpointManager& checkpoints)
    : m_record(record), m_grid(grid), m_checkpoints(checkpoints) {
    const auto tile = static_cast<float>(grid.GetProperties().tileSize);
    m_centre = GeometryLib::FPoint(static_cast<float>(record->gridPosition.x) * tile + tile * 0.5f,
                                   static_cast<float>(record->gridPosition.y) * tile + tile * 0.5f);
}

std::unique_ptr<EffectResult> VortexEffect::Apply(SteerableUnit* unit) {
    if (unit->steerable.GetStateManager().IsExiting()) {
        return EffectResult::CreateUnapplied(EffectID::Vortex, unit);
    }
    const GeometryLib::FPoint offset = unit->steerable.GetPosition() - m_centre;
    const float distance = Length(offset);
    // Written as negated comparisons so that a NaN distance or radius is turned away as well; a
    // zero radius must not reach the division below.
    if (!(distance <= m_record->radius) || !(m_record->radius > 0.0f)) {
        return EffectResult::CreateUnapplied(EffectID::Vortex, unit);
    }
    // Linear from edgePull at the radius to centerPull at the centre: pulls of 100 and 500, radius
    // 200 and distance 50 give 100 + 0.75 * 400 = 400.
    const float strength = m_record->edgePull + (1.0f - distance / m_record->radius) *
                                                    (m_record->centerPull - m_record->edgePull);
    // The pulls come from the map file; one that is not a number must not poison the unit.
    if (!std::isfinite(strength)) {
        return EffectResult::CreateUnapplied(EffectID::Vortex, unit);
    }
    std::unique_ptr<Steering> pull =
        std::make_unique<ExternalSteering>(unit->steerable, Direction(offset) * -strength);
    unit->steerer.AppendExternal(pull);

    const auto tile = static_cast<float>(m_grid.GetProperties().tileSize);
    // The pull is already queued, so a unit this close gets both, and the result returned is the
    // kill's.
    if (distance < tile * 0.5f) {
        SlowStopKillThenWait kill(m_checkpoints, m_grid, m_record->coveredGrids,
                                  PlayerState::VortexDeath, kDeathWait);
        return kill.Apply(unit);
    }
    return EffectResult::CreateApplied(EffectID::Vortex, unit);
}

} // namespace Zaro
