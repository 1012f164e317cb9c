/*
 * Reads, writes, compares and copies an elevator pad's record. Deserialize takes the fields in the
 * order in which Serialize writes them: hidden, landed, user.
 */
#include "core/elements/states/ElevatorPadState.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

std::unique_ptr<ElevatorPadState> ElevatorPadState::Deserialize(Zavediduver::ByteReader& in) {
    auto state = std::make_unique<ElevatorPadState>();
    state->hidden = in.Read<uint8_t>("element hidden flag");
    state->landed = in.Read<uint8_t>("elevator pad landed flag");
    // The last four bytes of the record: with the landed byte they make the 5 that GetReadSize
    // adds to the base's 1.
    state->user = in.Read<uint32_t>("elevator pad user");
    return state;
}

void ElevatorPadState::Serialize(Zavediduver::BinaryStream& stream) const {
    InteractiveMapElementState::Serialize(stream);
    stream.WriteValue(landed);
    stream.WriteValue(user);
}

bool ElevatorPadState::operator==(const InteractiveMapElementState& other) const {
    // A record of another class gives null here and compares unequal, even when its hidden flag is
    // the same.
    const auto* same = dynamic_cast<const ElevatorPadState*>(&other);
    return same != nullptr && hidden == same->hidden && landed == same->landed &&
           user == same->user;
}

bool ElevatorPadState::operator!=(const InteractiveMapElementState& other) const {
    return !(*this == other);
}

std::unique_ptr<InteractiveMapElementState> ElevatorPadState::Clone() const {
    return std::make_unique<ElevatorPadState>(*this);
}

} // namespace Zaro
