#pragma once

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/ClientData.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace Halvo {

// The 17 bytes in front of every command: source, command id, number, responds-to (u32 each,
// little-endian) and the flag byte. The route fields travel beside the command, never in it.
class CommandHeader : public Zavediduver::Serializable {
public:
    static constexpr uint32_t Size = 17;

    CommandHeader() = default;
    CommandHeader(uint32_t source, uint32_t commandId, uint32_t number, uint32_t respondsTo,
                  uint8_t flag)
        : source(source), commandId(commandId), number(number), respondsTo(respondsTo), flag(flag) {
    }

    // Reads the 17 bytes; both route fields read as 0.
    static CommandHeader Deserialize(Zavediduver::ByteReader& in);
    // Reads the header at the front of a received message and routes it as the message was
    // credited, so a command carries both the source its sender wrote and the one the
    // transport vouches for.
    static CommandHeader DeserializeReceived(const Zavediduver::ClientData& data,
                                             Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return Size; }

    uint32_t source = 0;     // client id of the sender, as the sender wrote it
    uint32_t commandId = 0;  // kind of command
    uint32_t number = 0;     // the sender's running number, set by the pusher
    uint32_t respondsTo = 0; // number of the command this one answers; 0 for none
    uint8_t flag = 0;        // 1: reliable; always executed, even out of order
    uint32_t routeSource = 0;
    uint32_t routeDestination = 0;
};

} // namespace Halvo
