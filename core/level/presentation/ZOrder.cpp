/*
 * Converts z-order records between memory and map bytes: value, name length, name with its zero
 * byte, then two single bytes.
 */
#include "core/level/presentation/ZOrder.h"

#include "foundation/utilities/BinaryStream.h"

#include <cstring>

namespace Zaro {

ZOrder ZOrder::Deserialize(Zavediduver::ByteReader& in) {
    const auto value = in.Read<uint32_t>("z-order value");
    const auto nameBytes = in.Read<uint32_t>("z-order name length");
    const auto* name = reinterpret_cast<const char*>(in.Take(nameBytes, "z-order name"));
    // The search stops at nameBytes, so a name without a zero byte is taken whole.
    const auto* terminator = static_cast<const char*>(std::memchr(name, 0, nameBytes));
    const std::size_t length = terminator != nullptr ? terminator - name : nameBytes;
    const auto byteA = in.Read<uint8_t>("z-order byte a");
    const auto byteB = in.Read<uint8_t>("z-order byte b");
    return ZOrder(value, std::string(name, length), byteA, byteB);
}

void ZOrder::Serialize(Zavediduver::BinaryStream& stream) const {
    const auto nameBytes = static_cast<uint32_t>(name.size() + 1);
    stream.WriteValue(GetReadSize());
    stream.WriteValue(value);
    stream.WriteValue(nameBytes);
    stream.Write(name.c_str(), nameBytes);
    stream.WriteValue(byteA);
    stream.WriteValue(byteB);
}

uint32_t ZOrder::GetReadSize() const {
    // Eleven is 4 for the value, 4 for the name length, 1 for the terminator and 2 single bytes.
    // The name "ab" gives 13, and Serialize writes 17.
    return static_cast<uint32_t>(name.size()) + 11;
}

} // namespace Zaro
