#pragma once

#include "core/elements/checkpoints/Checkpoint.h"

namespace Zaro {

class CheckpointManager;
class SteerableUnitManager;

// A checkpoint that each client sees lit only when it is that client's own respawn point.
class MultiCheckpoint : public Checkpoint {
public:
    MultiCheckpoint(TileNumberedMapElement* record, SteerableUnitManager& units,
                    CheckpointManager& checkpoints, std::unique_ptr<Effect> effect);

    using Checkpoint::GetState;
    // The shared record, set for the client first; a client without a unit gets it as last
    // computed.
    InteractiveMapElementState* GetState(unsigned int clientId) override;
    OnOffState& GetMultiCheckpointState(unsigned int clientId);

private:
    SteerableUnitManager& m_units;
    CheckpointManager& m_checkpoints;
};

} // namespace Zaro
