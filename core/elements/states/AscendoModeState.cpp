/*
 * Writes and reads the mode's state in one fixed field order, with the scores last because their
 * number varies. Equality also asks that the other object be an AscendoModeState, so comparing
 * with another kind of state gives unequal.
 */
#include "core/elements/states/AscendoModeState.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Iterables.h"

namespace Zaro {

std::unique_ptr<AscendoModeState> AscendoModeState::Deserialize(Zavediduver::ByteReader& in) {
    auto state = std::make_unique<AscendoModeState>();
    state->hidden = in.Read<uint8_t>("element hidden flag");
    state->state = in.Read<EAscendoModeState>("ascendo mode state");
    state->levelsPassed = in.Read<uint32_t>("ascendo levels passed");
    Zavediduver::DeserializePairedValueIterable(in, state->scores);
    return state;
}

void AscendoModeState::Serialize(Zavediduver::BinaryStream& stream) const {
    // The base part goes first because Deserialize takes the hidden flag and the phase before the
    // level count.
    AscendoModeGenericState::Serialize(stream);
    stream.WriteValue(levelsPassed);
    // By GetReadSize each score takes 8 bytes, so a state with three scores measures 10 + 24 = 34
    // bytes.
    Zavediduver::SerializePairedValueIterable(stream, scores);
}

bool AscendoModeState::operator==(const InteractiveMapElementState& other) const {
    const auto* same = dynamic_cast<const AscendoModeState*>(&other);
    return same != nullptr && hidden == same->hidden && state == same->state &&
           scores == same->scores && levelsPassed == same->levelsPassed;
}

bool AscendoModeState::operator!=(const InteractiveMapElementState& other) const {
    return !(*this == other);
}

std::unique_ptr<InteractiveMapElementState> AscendoModeState::Clone() const {
    return std::make_unique<AscendoModeState>(*this);
}

} // namespace Zaro
