/*
 * Tests the unit's steering length first, then hands a fast enough unit to a temporary
 * KillThenWait, which still checks state and cell.
 */
#include "core/units/KillIfMoving.h"

#include "core/units/SteerableUnit.h"
#include "core/units/VectorMath.h"

namespace Zaro {

namespace {

constexpr float kMovingSpeed = 30.0f;

} // namespace

KillIfMoving::KillIfMoving(CheckpointManager& checkpoints, GridMap& grid,
                           const KillThenWait::Cells& cells, PlayerState deathState, float wait)
    : m_checkpoints(checkpoints), m_deathState(deathState), m_wait(wait), m_grid(grid),
      m_cells(&cells) {}

std::unique_ptr<EffectResult> KillIfMoving::Apply(SteerableUnit* unit) {
    // Exactly 30 counts as moving and goes on to the kill; 29.9 returns unapplied with the unit
    // untouched.
    if (Length(unit->steerable.GetSteering()) < kMovingSpeed) {
        return EffectResult::CreateUnapplied(EffectID::Kill, unit);
    }
    KillThenWait kill(m_checkpoints, m_grid, *m_cells, m_deathState, m_wait);
    return kill.Apply(unit);
}

} // namespace Zaro
