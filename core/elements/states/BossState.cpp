/*
 * Turns the boss's three one-byte fields into a stream and back, and compares and copies them
 * through the base type, so that code holding only an InteractiveMapElementState can tell whether
 * the boss has changed.
 */
#include "core/elements/states/BossState.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

std::unique_ptr<BossState> BossState::Deserialize(Zavediduver::ByteReader& in) {
    auto record = std::make_unique<BossState>();
    // The reads must keep the order in which Serialize writes: state and health are both single
    // bytes, so swapping them would raise no error and just mix up the values.
    record->hidden = in.Read<uint8_t>("boss hidden flag");
    record->state = in.Read<uint8_t>("boss state");
    record->health = in.Read<uint8_t>("boss health");
    return record;
}

void BossState::Serialize(Zavediduver::BinaryStream& stream) const {
    InteractiveMapElementState::Serialize(stream);
    stream.WriteValue(state);
    stream.WriteValue(health);
}

bool BossState::operator==(const InteractiveMapElementState& other) const {
    const auto* same = dynamic_cast<const BossState*>(&other);
    return same != nullptr && hidden == same->hidden && state == same->state &&
           health == same->health;
}

bool BossState::operator!=(const InteractiveMapElementState& other) const {
    return !(*this == other);
}

std::unique_ptr<InteractiveMapElementState> BossState::Clone() const {
    return std::make_unique<BossState>(*this);
}

} // namespace Zaro
