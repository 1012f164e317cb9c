/*
 * Moves a boss arm's record to and from the wire, and compares and copies it. Serialize and
 * Deserialize must keep the same field order, as the bytes carry no tags.
 */
#include "core/elements/states/FollowHitTrapState.h"

namespace Zaro {

std::unique_ptr<FollowHitTrapState> FollowHitTrapState::Deserialize(Zavediduver::ByteReader& in) {
    auto record = std::make_unique<FollowHitTrapState>();
    record->hidden = in.Read<uint8_t>("arm hidden flag");
    // The enumeration has a fixed uint8_t base, so a byte above 5 is kept as it is and written
    // back unchanged.
    record->state = static_cast<EFollowHitTrapState>(in.Read<uint8_t>("arm state"));
    // The point fills the 4 bytes that remain of the record's 6.
    record->armPoint = GeometryLib::Point::Deserialize(in);
    return record;
}

void FollowHitTrapState::Serialize(Zavediduver::BinaryStream& stream) const {
    InteractiveMapElementState::Serialize(stream);
    stream.WriteValue(static_cast<uint8_t>(state));
    armPoint.Serialize(stream);
}

bool FollowHitTrapState::operator==(const InteractiveMapElementState& other) const {
    const auto* same = dynamic_cast<const FollowHitTrapState*>(&other);
    return same != nullptr && hidden == same->hidden && state == same->state &&
           armPoint == same->armPoint;
}

bool FollowHitTrapState::operator!=(const InteractiveMapElementState& other) const {
    return !(*this == other);
}

std::unique_ptr<InteractiveMapElementState> FollowHitTrapState::Clone() const {
    return std::make_unique<FollowHitTrapState>(*this);
}

} // namespace Zaro
