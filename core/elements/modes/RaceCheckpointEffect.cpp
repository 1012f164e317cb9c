/*
 * Lets a race checkpoint take effect only when it moves the unit forward: the held checkpoint and
 * this one are both turned into waypoint indexes and compared. The index map is built once in the
 * constructor, so later changes to the record's waypoints do not reach it.
 */
#include "core/elements/modes/RaceCheckpointEffect.h"

#include "core/elements/modes/RaceCourse.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/units/CheckpointManager.h"
#include "core/units/EffectResult.h"
#include "core/units/SpawnCheckpoint.h"

namespace Zaro {

RaceCheckpointEffect::RaceCheckpointEffect(CheckpointManager& checkpoints,
                                           const RaceModeElement& race)
    : CheckpointEffect(checkpoints), m_checkpoints(checkpoints),
      m_waypointIndexes(WaypointIndexByCheckpoint(race.waypoints)) {}

std::unique_ptr<EffectResult> RaceCheckpointEffect::Apply(SteerableUnit* unit) {
    const SpawnCheckpoint* current = m_checkpoints.GetCheckpoint(unit);
    const SpawnCheckpoint* own = GetCheckpoint();
    // Equal indexes are refused too, so touching the held checkpoint again returns Applied::No. If
    // either checkpoint is null there is nothing to compare and the base effect decides.
    if (current != nullptr && own != nullptr &&
        WaypointIndexOf(m_waypointIndexes, current->GetCheckpointNumber()) >=
            WaypointIndexOf(m_waypointIndexes, own->GetCheckpointNumber())) {
        return std::make_unique<CheckpointEffectResult>(unit, EffectResult::Applied::No, 0, false);
    }
    return CheckpointEffect::Apply(unit);
}

} // namespace Zaro
