#include "core/level/events/DialogEntry.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

DialogEntry DialogEntry::Deserialize(Zavediduver::ByteReader& in) {
    // Both lengths come before both texts.
    const auto textLength = in.Read<uint32_t>("dialog text length");
    const auto speakerLength = in.Read<uint32_t>("dialog speaker length");
    const unsigned char* text = in.Take(textLength, "dialog text");
    const unsigned char* speaker = in.Take(speakerLength, "dialog speaker");
    const auto dialogNumber = in.Read<uint32_t>("dialog number");
    const GeometryLib::Point position = GeometryLib::Point::Deserialize(in);
    return DialogEntry(std::string(reinterpret_cast<const char*>(text), textLength),
                       std::string(reinterpret_cast<const char*>(speaker), speakerLength),
                       dialogNumber, position);
}

void DialogEntry::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(static_cast<uint32_t>(text.size()));
    stream.WriteValue(static_cast<uint32_t>(speaker.size()));
    stream.Write(text.data(), static_cast<unsigned int>(text.size()));
    stream.Write(speaker.data(), static_cast<unsigned int>(speaker.size()));
    stream.WriteValue(dialogNumber);
    position.Serialize(stream);
}

uint32_t DialogEntry::GetReadSize() const {
    return static_cast<uint32_t>(text.size() + speaker.size()) + 16;
}

} // namespace Zaro
