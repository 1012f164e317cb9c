#include "foundation/commands/CommandHeader.h"

namespace Halvo {

CommandHeader CommandHeader::Deserialize(Zavediduver::ByteReader& in) {
    CommandHeader header;
    header.source = in.Read<uint32_t>("command source");
    header.commandId = in.Read<uint32_t>("command id");
    header.number = in.Read<uint32_t>("command number");
    header.respondsTo = in.Read<uint32_t>("command responds-to");
    header.flag = in.Read<uint8_t>("command flag");
    return header;
}

CommandHeader CommandHeader::DeserializeReceived(const Zavediduver::ClientData& data,
                                                 Zavediduver::ByteReader& in) {
    CommandHeader header = Deserialize(in);
    header.routeSource = data.source;
    header.routeDestination = data.destination;
    return header;
}

void CommandHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(source);
    stream.WriteValue(commandId);
    stream.WriteValue(number);
    stream.WriteValue(respondsTo);
    stream.WriteValue(flag);
}

} // namespace Halvo
