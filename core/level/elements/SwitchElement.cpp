/*
 * Reads and writes levers in three layers: a single lever with its on and off actions, one that
 * adds a list of lever numbers, and one that adds a second list of numbers required to be on. Each
 * layer appends to the record of the one below.
 */
#include "core/level/elements/SwitchElement.h"

namespace Zaro {

void SwitchElement::ReadFields(Zavediduver::ByteReader& in, const ActionDataFactory& actions) {
    FreeNumberedMapElement::ReadFields(in);
    on = in.Read<uint8_t>("lever on flag");
    // Levers use the sized list format, not the batch format of the other records here, so the
    // read, write and size helpers must be changed together. The on list comes first.
    onActions = ReadSizedActionList(actions, in);
    offActions = ReadSizedActionList(actions, in);
}

void SwitchElement::Serialize(Zavediduver::BinaryStream& stream) const {
    FreeNumberedMapElement::Serialize(stream);
    stream.WriteValue(on);
    WriteSizedActionList(stream, onActions);
    WriteSizedActionList(stream, offActions);
}

uint32_t SwitchElement::GetReadSize() const {
    return FreeNumberedMapElement::GetReadSize() + 1 + SizedActionListSize(onActions) +
           SizedActionListSize(offActions);
}

void MultiSwitchElement::ReadFields(Zavediduver::ByteReader& in, const ActionDataFactory& actions) {
    SwitchElement::ReadFields(in, actions);
    Zavediduver::DeserializeValueIterable(in, leverNumbers);
}

void MultiSwitchElement::Serialize(Zavediduver::BinaryStream& stream) const {
    SwitchElement::Serialize(stream);
    Zavediduver::SerializeTypeIterable(stream, leverNumbers);
}

uint32_t MultiSwitchElement::GetReadSize() const {
    return SwitchElement::GetReadSize() + ListSize(leverNumbers, 4);
}

// Both number lists have the same format, so only their order tells them apart: leverNumbers, read
// by the base, precedes requiredOnNumbers.
void SelectiveMultiSwitchElement::ReadFields(Zavediduver::ByteReader& in,
                                             const ActionDataFactory& actions) {
    MultiSwitchElement::ReadFields(in, actions);
    Zavediduver::DeserializeValueIterable(in, requiredOnNumbers);
}

void SelectiveMultiSwitchElement::Serialize(Zavediduver::BinaryStream& stream) const {
    MultiSwitchElement::Serialize(stream);
    Zavediduver::SerializeTypeIterable(stream, requiredOnNumbers);
}

// With two lever numbers and one required number, the lists add 12 and 8 bytes to the plain
// lever's size.
uint32_t SelectiveMultiSwitchElement::GetReadSize() const {
    return MultiSwitchElement::GetReadSize() + ListSize(requiredOnNumbers, 4);
}

} // namespace Zaro
