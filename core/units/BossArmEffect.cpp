/*
 * Picks one of two prepared kills by the cell the unit stands in at the moment of contact.
 */
#include "core/units/BossArmEffect.h"

#include "core/level/traps/IntervalTrapElement.h"
#include "core/units/SteerableUnit.h"
#include "core/units/UnitCell.h"

namespace Zaro {

namespace {

constexpr float kDeathWait = 2.0f;

KillThenWait::Cells MakeColumn(const GeometryLib::Point& cell) {
    KillThenWait::Cells column;
    // An arm at cell (4, 5) gives (4, 5), (4, 6) and (4, 7).
    for (int16_t dy = 0; dy < 3; ++dy) {
        column.insert(GeometryLib::Point(cell.x, static_cast<int16_t>(cell.y + dy)));
    }
    return column;
}

} // namespace

BossArmEffect::BossArmEffect(CheckpointManager& checkpoints, DelayedTrapElement* record,
                             GridMap& grid)
    : m_column(MakeColumn(record->gridPosition)), m_grid(grid),
      m_crushKill(checkpoints, grid, m_column, PlayerState::FallDeath, kDeathWait),
      m_hitKill(checkpoints, grid, record->coveredGrids, PlayerState::ExplodeDeath, kDeathWait) {}

std::unique_ptr<EffectResult> BossArmEffect::Apply(SteerableUnit* unit) {
    // The column is tested first, so a cell that is both in it and among the covered cells
    // crushes.
    if (m_column.count(GetUnitCell(m_grid, unit->steerable)) != 0) {
        return m_crushKill.Apply(unit);
    }
    return m_hitKill.Apply(unit);
}

} // namespace Zaro
