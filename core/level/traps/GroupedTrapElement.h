#pragma once

#include "core/level/traps/TrapElement.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// A group of traps run as one; its trapNumber is the group's number.
class GroupedTrapElement : public TrapRecord<GroupedTrapElement, TrapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    // Non-zero: showing and hiding the group steps through its members one after another.
    uint8_t sequenced = 0;
    // Seconds between two such steps.
    float sequenceInterval = 0;
    // Trap numbers of the members, in order.
    std::vector<uint32_t> memberNumbers;
};

// A group of interval traps that run one after another, one cycle each.
class SequentialGroupedIntervalTrapElement
    : public TrapRecord<SequentialGroupedIntervalTrapElement, GroupedTrapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return GroupedTrapElement::GetReadSize() + 4; }

    // Seconds before the first member starts.
    float startOffset = 0;
};

} // namespace Zaro
