/*
 * Converts a player unit to and from bytes and compares two of them loosely. The counted
 * player-state list leads the record, so every later field's offset depends on its length.
 */
#include "core/session/records/ClientState.h"

#include "foundation/utilities/BinaryStream.h"

#include <cmath>

namespace Zaro {
namespace {

// Each axis is tested separately and the bound is exclusive: x of 10.0 and 10.1 match, 10.0 and
// 10.25 do not. A NaN coordinate matches nothing, itself included.
bool Near(const GeometryLib::FPoint& a, const GeometryLib::FPoint& b) {
    return std::fabs(a.x - b.x) < ClientState::Tolerance &&
           std::fabs(a.y - b.y) < ClientState::Tolerance;
}

} // namespace

ClientState ClientState::Deserialize(Zavediduver::ByteReader& in) {
    ClientState state;
    Zavediduver::DeserializeValueIterable(in, state.playerStates);
    state.clientId = in.Read<uint32_t>("client state id");
    state.overtakeState = in.Read<PlayerState>("client overtake state");
    state.position = GeometryLib::FPoint::Deserialize(in);
    state.velocity = GeometryLib::FPoint::Deserialize(in);
    state.steering = GeometryLib::FPoint::Deserialize(in);
    state.character = Character::Deserialize(in);
    return state;
}

void ClientState::Serialize(Zavediduver::BinaryStream& stream) const {
    Zavediduver::SerializeTypeIterable(stream, playerStates);
    stream.WriteValue(clientId);
    stream.WriteValue(overtakeState);
    position.Serialize(stream);
    velocity.Serialize(stream);
    steering.Serialize(stream);
    character.Serialize(stream);
}

// Equality is not transitive: positions at x 0, 0.15 and 0.3 match pairwise in sequence, but the
// first and last differ.
bool ClientState::operator==(const ClientState& other) const {
    return clientId == other.clientId && overtakeState == other.overtakeState &&
           character == other.character && Near(position, other.position) &&
           Near(velocity, other.velocity) && Near(steering, other.steering);
}

} // namespace Zaro
