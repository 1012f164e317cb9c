/*
 * Builds the reports that effects return; the derived constructors all end in the base one, which
 * turns the Applied value into a plain bool and starts the unit list with the one unit given.
 */
#include "core/units/EffectResult.h"

namespace Zaro {

// Inside the parentheses `applied` is the parameter, which hides the member of the same name.
EffectResult::EffectResult(EffectID id, SteerableUnit* unit, Applied applied)
    : applied(applied == Applied::Yes), id(id), units{unit} {}

std::unique_ptr<EffectResult> EffectResult::CreateApplied(EffectID id, SteerableUnit* unit) {
    return std::make_unique<EffectResult>(id, unit, Applied::Yes);
}

std::unique_ptr<EffectResult> EffectResult::CreateUnapplied(EffectID id, SteerableUnit* unit) {
    return std::make_unique<EffectResult>(id, unit, Applied::No);
}

CheckpointEffectResult::CheckpointEffectResult(SteerableUnit* unit, Applied applied,
                                               uint32_t number, bool firstSpawn)
    : NumberEffectResult(EffectID::Checkpoint, unit, applied, number), firstSpawn(firstSpawn) {}

} // namespace Zaro
