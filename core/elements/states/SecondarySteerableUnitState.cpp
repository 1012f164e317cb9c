/*
 * Carries a secondary unit's look, interaction count and motion over the wire. Comparison is exact
 * for the flags and counts but goes through IsNear for the motion, so equal records may still hold
 * slightly different numbers.
 */
#include "core/elements/states/SecondarySteerableUnitState.h"

#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

namespace {

bool IsNear(float mine, float theirs) {
    const float tolerance = SecondarySteerableUnitState::kMotionTolerance;
    // Both bounds are strict. From 10.0, a value of 10.1 is near and 10.3 is not. Nearness does
    // not chain: 10.0 is near 10.15 and 10.15 is near 10.3, yet the ends are not near each other.
    // A NaN is near nothing, itself included.
    return mine - tolerance < theirs && theirs < mine + tolerance;
}

bool IsNear(const GeometryLib::FPoint& mine, const GeometryLib::FPoint& theirs) {
    // Each axis is tested alone, so the distance between two near points can exceed the tolerance.
    return IsNear(mine.x, theirs.x) && IsNear(mine.y, theirs.y);
}

} // namespace

std::unique_ptr<SecondarySteerableUnitState>
SecondarySteerableUnitState::Deserialize(Zavediduver::ByteReader& in) {
    auto state = std::make_unique<SecondarySteerableUnitState>();
    state->hidden = in.Read<uint8_t>("element hidden flag");
    state->genericState = in.Read<uint8_t>("secondary unit generic state");
    state->interactions = in.Read<uint32_t>("secondary unit interactions");
    state->position = GeometryLib::FPoint::Deserialize(in);
    state->velocity = GeometryLib::FPoint::Deserialize(in);
    state->steering = GeometryLib::FPoint::Deserialize(in);
    return state;
}

void SecondarySteerableUnitState::Serialize(Zavediduver::BinaryStream& stream) const {
    InteractiveMapElementState::Serialize(stream);
    stream.WriteValue(genericState);
    stream.WriteValue(interactions);
    position.Serialize(stream);
    velocity.Serialize(stream);
    steering.Serialize(stream);
}

bool SecondarySteerableUnitState::operator==(const InteractiveMapElementState& other) const {
    const auto* same = dynamic_cast<const SecondarySteerableUnitState*>(&other);
    return same != nullptr && hidden == same->hidden && genericState == same->genericState &&
           interactions == same->interactions && IsNear(position, same->position) &&
           IsNear(velocity, same->velocity) && IsNear(steering, same->steering);
}

bool SecondarySteerableUnitState::operator!=(const InteractiveMapElementState& other) const {
    return !(*this == other);
}

std::unique_ptr<InteractiveMapElementState> SecondarySteerableUnitState::Clone() const {
    return std::make_unique<SecondarySteerableUnitState>(*this);
}

} // namespace Zaro
