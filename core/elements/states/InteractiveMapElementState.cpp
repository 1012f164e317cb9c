/*
 * Implements the base record of one byte; derived records such as the elevator pad's call its
 * Serialize first, so that the hidden flag leads their own fields.
 */
#include "core/elements/states/InteractiveMapElementState.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

std::unique_ptr<InteractiveMapElementState>
InteractiveMapElementState::Deserialize(Zavediduver::ByteReader& in) {
    auto state = std::make_unique<InteractiveMapElementState>();
    state->hidden = in.Read<uint8_t>("element hidden flag");
    return state;
}

void InteractiveMapElementState::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(hidden);
}

bool InteractiveMapElementState::operator==(const InteractiveMapElementState& other) const {
    return hidden == other.hidden;
}

bool InteractiveMapElementState::operator!=(const InteractiveMapElementState& other) const {
    // The call is virtual, so a derived record on the left is compared by its own rule.
    return !(*this == other);
}

std::unique_ptr<InteractiveMapElementState> InteractiveMapElementState::Clone() const {
    return std::make_unique<InteractiveMapElementState>(*this);
}

} // namespace Zaro
