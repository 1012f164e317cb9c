/*
 * Tells a fresh death from a continuing one: the last seen state must not be a death state, and
 * the current one must be.
 */
#include "core/session/scores/ScoreKeeper.h"

#include "core/units/PlayerStateManager.h"
#include "core/units/SteerableUnit.h"

namespace Zaro {

bool ScoreKeeper::StatedChangedToDeath(PlayerState lastSeen, const SteerableUnit& unit) {
    return !PlayerStateManager::IsDeathState(lastSeen) &&
           unit.steerable.GetStateManager().IsInDeathState();
}

} // namespace Zaro
