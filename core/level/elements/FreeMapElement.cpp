/*
 * Reads and writes the records of elements that have a map position, each class adding its own
 * field after those of its base. ReadFields and Serialize must keep the same field order, base
 * first, or a saved record reads back shifted.
 */
#include "core/level/elements/FreeMapElement.h"

namespace Zaro {

void FreeMapElement::ReadFields(Zavediduver::ByteReader& in) {
    MapElement::ReadFields(in);
    position = GeometryLib::Point::Deserialize(in);
}

void FreeMapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    MapElement::Serialize(stream);
    position.Serialize(stream);
}

void FreeNumberedMapElement::ReadFields(Zavediduver::ByteReader& in) {
    FreeMapElement::ReadFields(in);
    elementNumber = in.Read<uint32_t>("free element number");
}

void FreeNumberedMapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    FreeMapElement::Serialize(stream);
    stream.WriteValue(elementNumber);
}

// Reading the base first puts the trigger cell last: 9 bytes of MapElement, then 4 each for
// position, number and cell, 21 in all.
void AchievementPlaqueElement::ReadFields(Zavediduver::ByteReader& in) {
    FreeNumberedMapElement::ReadFields(in);
    triggerGrid = GeometryLib::Point::Deserialize(in);
}

void AchievementPlaqueElement::Serialize(Zavediduver::BinaryStream& stream) const {
    FreeNumberedMapElement::Serialize(stream);
    triggerGrid.Serialize(stream);
}

} // namespace Zaro
