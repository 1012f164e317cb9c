#pragma once

#include "core/session/records/AckedInputTicks.h"
#include "core/session/records/ClientState.h"
#include "core/session/records/GameStateHeader.h"
#include "core/session/records/InputState.h"
#include "core/session/snapshots/MapState.h"
#include "core/session/snapshots/MapStateHeader.h"
#include "core/session/snapshots/MapStateReaders.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace Zaro {

// The record of the state update, input and state sync commands. From the server it is a
// snapshot at one tick; from a client it carries the unacknowledged inputs and, in its tick,
// the client's acknowledgement. In a server reply the score blocks follow it at once: a
// reader finds the first block where this record's bytes end.
class GameState : public Zavediduver::Serializable {
public:
    static GameState Deserialize(Zavediduver::ByteReader& in, const MapStateReaders& readers);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;
    // What Serialize writes before the map state, which comes last.
    uint32_t GetReadSizeBeforeMapState() const;

    // The parts of Serialize, byte for byte as it writes them.
    void SerializeHeader(Zavediduver::BinaryStream& stream) const;
    void SerializeClientStates(Zavediduver::BinaryStream& stream) const;
    void SerializeInputStates(Zavediduver::BinaryStream& stream) const;
    void SerializeAckedInputTicks(Zavediduver::BinaryStream& stream) const;

    GameStateHeader GetHeader() const;

    bool operator==(const GameState& other) const {
        return tick == other.tick && clientStates == other.clientStates &&
               inputStates == other.inputStates && ackedInputTicks == other.ackedInputTicks &&
               mapState == other.mapState;
    }

    uint32_t tick = 0;
    std::vector<ClientState> clientStates; // ascending client id
    std::vector<InputState> inputStates;
    std::vector<AckedInputTicks> ackedInputTicks;
    MapState mapState;
};

// For logs: the tick, each unit's id, position and velocity, the trap numbers and the
// client ids of the input states.
std::ostream& operator<<(std::ostream& out, const GameState& state);

} // namespace Zaro
