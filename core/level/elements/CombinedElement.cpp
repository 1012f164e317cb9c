/*
 * Reads and writes the shape fields that CombinedElement appends to a free element, in the same
 * order both ways.
 */
#include "core/level/elements/CombinedElement.h"

namespace Zaro {

void RectSubElement::ReadFields(Zavediduver::ByteReader& in) {
    width = in.Read<uint32_t>("rectangle width");
    height = in.Read<uint32_t>("rectangle height");
    offset = GeometryLib::Point::Deserialize(in);
}

void RectSubElement::WriteFields(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(width);
    stream.WriteValue(height);
    offset.Serialize(stream);
}

void CircleSubElement::ReadFields(Zavediduver::ByteReader& in) {
    // Takes the bits unconverted: a radius of 2.5 is held as 0x40200000, or 1075838976, so
    // arithmetic should go through GetRadius.
    radius = in.Read<uint32_t>("circle radius");
    offset = GeometryLib::Point::Deserialize(in);
}

void CircleSubElement::WriteFields(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(radius);
    offset.Serialize(stream);
}

} // namespace Zaro
