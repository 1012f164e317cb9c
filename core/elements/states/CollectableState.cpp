/*
 * Carries who collected an element and its collected state between stream and object, and lets
 * holders of the base type compare and copy it.
 */
#include "core/elements/states/CollectableState.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

std::unique_ptr<CollectableState> CollectableState::Deserialize(Zavediduver::ByteReader& in) {
    auto state = std::make_unique<CollectableState>();
    // The three reads take 1 + 1 + 4 = 6 bytes, in the order Serialize writes them.
    state->hidden = in.Read<uint8_t>("element hidden flag");
    state->collectedState = in.Read<uint8_t>("collected state");
    state->collector = in.Read<uint32_t>("collector client id");
    return state;
}

void CollectableState::Serialize(Zavediduver::BinaryStream& stream) const {
    InteractiveMapElementState::Serialize(stream);
    stream.WriteValue(collectedState);
    stream.WriteValue(collector);
}

bool CollectableState::operator==(const InteractiveMapElementState& other) const {
    const auto* same = dynamic_cast<const CollectableState*>(&other);
    // The collector counts as well, so the same element taken by another client is a different
    // state.
    return same != nullptr && hidden == same->hidden && collectedState == same->collectedState &&
           collector == same->collector;
}

bool CollectableState::operator!=(const InteractiveMapElementState& other) const {
    // Built on equality, so a new field needs adding to one comparison only.
    return !(*this == other);
}

std::unique_ptr<InteractiveMapElementState> CollectableState::Clone() const {
    return std::make_unique<CollectableState>(*this);
}

} // namespace Zaro
