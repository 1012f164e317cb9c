/*
 * Stores a client id followed by a counted list of its input ticks. With three ticks the record
 * takes 8 + 12 = 20 bytes, with none just 8.
 */
#include "core/session/records/AckedInputTicks.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

AckedInputTicks AckedInputTicks::Deserialize(Zavediduver::ByteReader& in) {
    AckedInputTicks acked;
    acked.clientId = in.Read<uint32_t>("acknowledged client id");
    Zavediduver::DeserializeValueIterable(in, acked.ticks);
    return acked;
}

void AckedInputTicks::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(clientId);
    Zavediduver::SerializeTypeIterable(stream, ticks);
}

} // namespace Zaro
