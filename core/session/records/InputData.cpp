/*
 * Reads and writes one input as its kind byte followed by its point; both directions must keep
 * that order and add up to InputData::Size.
 */
#include "core/session/records/InputData.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

InputData InputData::Deserialize(Zavediduver::ByteReader& in) {
    InputData input;
    input.kind = in.Read<InputID>("input kind");
    input.point = GeometryLib::FPoint::Deserialize(in);
    return input;
}

void InputData::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(kind);
    point.Serialize(stream);
}

} // namespace Zaro
