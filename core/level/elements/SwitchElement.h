#pragma once

#include "core/level/elements/FreeMapElement.h"
#include "core/level/events/ActionLists.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// A lever.
class SwitchElement : public RecordReader<SwitchElement, FreeNumberedMapElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in, const ActionDataFactory& actions);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    // 1: the lever starts on.
    uint8_t on = 0;
    // Run as commands each time the lever is turned on, and off.
    ActionList onActions;
    ActionList offActions;
};

// A set of levers that counts as on only when all of them are on.
class MultiSwitchElement : public RecordReader<MultiSwitchElement, SwitchElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in, const ActionDataFactory& actions);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    std::vector<uint32_t> leverNumbers;
};

// A set of levers with one right combination: the required levers on, every other one off.
class SelectiveMultiSwitchElement
    : public RecordReader<SelectiveMultiSwitchElement, MultiSwitchElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in, const ActionDataFactory& actions);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    std::vector<uint32_t> requiredOnNumbers;
};

} // namespace Zaro
