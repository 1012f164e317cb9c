#pragma once

#include "core/session/records/GameState.h"
#include "core/session/snapshots/MapStateReaders.h"
#include "foundation/commands/CommandHeader.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <iosfwd>

namespace Zaro {

// A command header and the game state after it: the form of the state update, input and
// state sync commands. In a state sync the score blocks follow the game state.
class CommandData : public Zavediduver::Serializable {
public:
    CommandData() = default;
    CommandData(const Halvo::CommandHeader& header, GameState state)
        : header(header), state(std::move(state)) {}

    // The header's route fields read as 0; the cursor stops where the game state ends.
    static CommandData Deserialize(Zavediduver::ByteReader& in, const MapStateReaders& readers);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override {
        return Halvo::CommandHeader::Size + state.GetReadSize();
    }

    Halvo::CommandHeader header;
    GameState state;
};

// For logs, on one line: "clientID: " source " commandNumber: " number
// " responseRequired: " flag " responseTo: " responds-to.
std::ostream& operator<<(std::ostream& out, const CommandData& data);

} // namespace Zaro
