/*
 * Reads and writes one client's inputs: client id, input tick, then the counted list. An empty
 * list still writes its count, which gives the 12 bytes of FixedSize.
 */
#include "core/session/records/InputState.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

InputState InputState::Deserialize(Zavediduver::ByteReader& in) {
    InputState state;
    state.clientId = in.Read<uint32_t>("input client id");
    state.inputTick = in.Read<uint32_t>("input tick");
    Zavediduver::DeserializeValueSerializableIterable(in, state.inputs);
    return state;
}

void InputState::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(clientId);
    stream.WriteValue(inputTick);
    Zavediduver::SerializeSerializableIterable(stream, inputs);
}

} // namespace Zaro
