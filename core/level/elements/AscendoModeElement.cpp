/*
 * Reads and writes the level mode's record: the base element's fields, a fixed block, then four
 * lists. ReadFields and Serialize must keep the same field order, and GetReadSize must grow with
 * any field added to them.
 */
#include "core/level/elements/AscendoModeElement.h"

namespace Zaro {

void AscendoModeElement::ReadFields(Zavediduver::ByteReader& in) {
    MapElement::ReadFields(in);
    elementNumber = in.Read<uint32_t>("ascendo element number");
    randomOrder = in.Read<uint8_t>("ascendo random order flag");
    endless = in.Read<uint8_t>("ascendo endless flag");
    startDelay = in.Read<float>("ascendo start delay");
    levelDelay = in.Read<float>("ascendo level delay");
    resetPosition = GeometryLib::Point::Deserialize(in);
    // From here on the record's length varies, so a list read out of turn would shift everything
    // behind it.
    ReadPoints(in, goalGrids);
    Zavediduver::DeserializeValueIterable(in, levelNumbers);
    Zavediduver::DeserializeValueIterable(in, scheduleTrapNumbers);
    Zavediduver::DeserializeValueIterable(in, levelElementNumbers);
}

void AscendoModeElement::Serialize(Zavediduver::BinaryStream& stream) const {
    MapElement::Serialize(stream);
    stream.WriteValue(elementNumber);
    stream.WriteValue(randomOrder);
    stream.WriteValue(endless);
    stream.WriteValue(startDelay);
    stream.WriteValue(levelDelay);
    resetPosition.Serialize(stream);
    WritePoints(stream, goalGrids);
    Zavediduver::SerializeTypeIterable(stream, levelNumbers);
    Zavediduver::SerializeTypeIterable(stream, scheduleTrapNumbers);
    Zavediduver::SerializeTypeIterable(stream, levelElementNumbers);
}

// The 18 is the fixed block: 4 for the element number, 1 + 1 for the flags, 4 + 4 for the delays
// and 4 for the reset position.
uint32_t AscendoModeElement::GetReadSize() const {
    return MapElement::GetReadSize() + 18 + ListSize(goalGrids, 4) + ListSize(levelNumbers, 4) +
           ListSize(scheduleTrapNumbers, 4) + ListSize(levelElementNumbers, 4);
}

} // namespace Zaro
