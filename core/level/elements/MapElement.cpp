/*
 * Holds the base layouts that the other element records extend: the common fields, the common
 * fields plus a cell list, and the section's element count. Derived classes call these ReadFields
 * and Serialize methods first, so a change of order or width here shifts every record built on
 * them.
 */
#include "core/level/elements/MapElement.h"

namespace Zaro {

std::unique_ptr<MapElement> MapElement::Deserialize(Zavediduver::ByteReader& in) {
    return ReadRecord<MapElement>(in);
}

// The id must stay first because the factory peeks at it to choose a class. The widths 4 + 4 + 1
// give the 9 bytes that GetReadSize returns.
void MapElement::ReadFields(Zavediduver::ByteReader& in) {
    mapElementID = in.Read<uint32_t>("map element id");
    zOrderOffset = in.Read<int32_t>("map element z-order offset");
    // Kept as a raw byte, so a value other than 0 or 1 is written back unchanged.
    hidden = in.Read<uint8_t>("map element hidden flag");
}

void MapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(mapElementID);
    stream.WriteValue(zOrderOffset);
    stream.WriteValue(hidden);
}

std::unique_ptr<GridCoverageElement> GridCoverageElement::Deserialize(Zavediduver::ByteReader& in) {
    return ReadRecord<GridCoverageElement>(in);
}

void GridCoverageElement::ReadFields(Zavediduver::ByteReader& in) {
    MapElement::ReadFields(in);
    ReadPoints(in, coveredGrids);
}

void GridCoverageElement::Serialize(Zavediduver::BinaryStream& stream) const {
    MapElement::Serialize(stream);
    WritePoints(stream, coveredGrids);
}

uint32_t GridCoverageElement::GetReadSize() const {
    return MapElement::GetReadSize() + ListSize(coveredGrids, 4);
}

MapElementsHeader MapElementsHeader::Deserialize(Zavediduver::ByteReader& in) {
    MapElementsHeader header;
    header.elementCount = in.Read<uint32_t>("map element count");
    return header;
}

void MapElementsHeader::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(elementCount);
}

} // namespace Zaro
