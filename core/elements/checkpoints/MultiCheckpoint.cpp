/*
 * Works out the on/off state anew for each client that asks, by comparing that client's respawn
 * point with this checkpoint.
 */
#include "core/elements/checkpoints/MultiCheckpoint.h"

#include "core/units/CheckpointManager.h"
#include "core/units/SteerableUnitManager.h"

namespace Zaro {

MultiCheckpoint::MultiCheckpoint(TileNumberedMapElement* record, SteerableUnitManager& units,
                                 CheckpointManager& checkpoints, std::unique_ptr<Effect> effect)
    : Checkpoint(record, std::move(effect)), m_units(units), m_checkpoints(checkpoints) {}

InteractiveMapElementState* MultiCheckpoint::GetState(unsigned int clientId) {
    return &GetMultiCheckpointState(clientId);
}

// There is one record for all clients, so a call for the next client overwrites the result; use it
// before asking again.
OnOffState& MultiCheckpoint::GetMultiCheckpointState(unsigned int clientId) {
    if (m_units.HasClient(clientId)) {
        SteerableUnit* unit = &m_units.GetUnit(clientId);
        const bool own = m_checkpoints.GetCheckpoint(unit) == static_cast<SpawnCheckpoint*>(this);
        GetCheckpointState().state = own ? EOnOffState::On : EOnOffState::Off;
    }
    return GetCheckpointState();
}

} // namespace Zaro
