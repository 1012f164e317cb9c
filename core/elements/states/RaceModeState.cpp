/*
 * Carries a race's phase and ranking over the wire, and compares and copies them. The ranking has
 * a variable length and comes last, after the hidden flag and the phase.
 */
#include "core/elements/states/RaceModeState.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"

namespace Zaro {

std::unique_ptr<RaceModeState> RaceModeState::Deserialize(Zavediduver::ByteReader& in) {
    auto state = std::make_unique<RaceModeState>();
    state->hidden = in.Read<uint8_t>("element hidden flag");
    // One byte, the size of the enumeration's base type.
    state->state = in.Read<ERaceModeState>("race mode state");
    // A count comes before the ids: with three ranked players the record takes 6 + 4 * 3 = 18
    // bytes.
    Zavediduver::DeserializeValueIterable(in, state->rankings);
    return state;
}

void RaceModeState::Serialize(Zavediduver::BinaryStream& stream) const {
    InteractiveMapElementState::Serialize(stream);
    stream.WriteValue(state);
    Zavediduver::SerializeTypeIterable(stream, rankings);
}

bool RaceModeState::operator==(const InteractiveMapElementState& other) const {
    const auto* same = dynamic_cast<const RaceModeState*>(&other);
    // The order of the ids counts: {1, 2} and {2, 1} are different rankings.
    return same != nullptr && hidden == same->hidden && state == same->state &&
           rankings == same->rankings;
}

bool RaceModeState::operator!=(const InteractiveMapElementState& other) const {
    return !(*this == other);
}

std::unique_ptr<InteractiveMapElementState> RaceModeState::Clone() const {
    return std::make_unique<RaceModeState>(*this);
}

} // namespace Zaro
