#pragma once

#include "core/level/elements/MapElement.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// A group of numbered elements addressed as one; it has no sprite of its own.
class GroupedNumberedElement : public RecordReader<GroupedNumberedElement, MapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    uint32_t groupNumber = 0;
    // Non-zero: showing and hiding the group steps through its members one after another.
    uint8_t sequenced = 0;
    // Seconds between two steps of a sequenced show or hide.
    float sequenceInterval = 0;
    std::vector<uint32_t> memberNumbers;
};

} // namespace Zaro
