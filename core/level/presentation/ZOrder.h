#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <string>

namespace Zaro {

// A named z-order record of the map; kept with the map, read by nothing after loading.
class ZOrder : public Zavediduver::Serializable {
public:
    ZOrder() = default;
    ZOrder(uint32_t value, std::string name, uint8_t byteA, uint8_t byteB)
        : value(value), name(std::move(name)), byteA(byteA), byteB(byteB) {}

    // The record bytes after its size prefix. The name ends at its first zero byte.
    static ZOrder Deserialize(Zavediduver::ByteReader& in);

    // Unlike other records this writes its own size prefix first, so GetReadSize (the record
    // without the prefix) is four less than what Serialize writes.
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    bool operator==(const ZOrder& other) const {
        return value == other.value && name == other.name && byteA == other.byteA &&
               byteB == other.byteB;
    }

    uint32_t value = 0;
    std::string name;
    uint8_t byteA = 0;
    uint8_t byteB = 0;
};

} // namespace Zaro
