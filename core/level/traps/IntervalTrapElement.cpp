/*
 * Reads and writes the interval trap and the kinds derived from it. Each class handles its base's
 * fields first and then appends its own, so a derived record starts with a complete interval trap
 * record. Field order here is the stored layout, and the byte counts in each GetReadSize must
 * match it. A field added to the interval trap therefore shifts the data of every kind below it.
 */
#include "core/level/traps/IntervalTrapElement.h"

namespace Zaro {

void IntervalTrapElement::ReadFields(Zavediduver::ByteReader& in) {
    TrapElement::ReadFields(in);
    startOffset = in.Read<float>("interval trap start offset");
    activeDuration = in.Read<float>("interval trap active duration");
    transitionDuration = in.Read<float>("interval trap transition duration");
}

void IntervalTrapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    // Naming the base class bypasses virtual dispatch; an unqualified call would call this same
    // method again without end.
    TrapElement::Serialize(stream);
    stream.WriteValue(startOffset);
    stream.WriteValue(activeDuration);
    stream.WriteValue(transitionDuration);
}

void DelayedTrapElement::ReadFields(Zavediduver::ByteReader& in) {
    IntervalTrapElement::ReadFields(in);
    // Comes straight after the three interval floats; the rat trap's field of the same name sits
    // 12 bytes further on, behind its own three durations.
    holdDuration = in.Read<float>("delayed trap hold duration");
}

void DelayedTrapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    IntervalTrapElement::Serialize(stream);
    stream.WriteValue(holdDuration);
}

void LineIntervalTrapElement::ReadFields(Zavediduver::ByteReader& in) {
    IntervalTrapElement::ReadFields(in);
    length = in.Read<uint32_t>("line trap length");
}

void LineIntervalTrapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    IntervalTrapElement::Serialize(stream);
    stream.WriteValue(length);
}

// Adds three floats, the 12 bytes that GetReadSize counts on top of the interval trap.
void RadialTrapElement::ReadFields(Zavediduver::ByteReader& in) {
    IntervalTrapElement::ReadFields(in);
    radius = in.Read<float>("radial trap radius");
    centerPull = in.Read<float>("radial trap center pull");
    edgePull = in.Read<float>("radial trap edge pull");
}

void RadialTrapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    IntervalTrapElement::Serialize(stream);
    stream.WriteValue(radius);
    stream.WriteValue(centerPull);
    stream.WriteValue(edgePull);
}

// Five floats, 20 bytes. All have the same type, so swapping two reads would still consume the
// right size and only mix up the values.
void RatTrapElement::ReadFields(Zavediduver::ByteReader& in) {
    IntervalTrapElement::ReadFields(in);
    preActiveDuration = in.Read<float>("rat trap pre-active duration");
    recoverDuration = in.Read<float>("rat trap recover duration");
    afterActiveDuration = in.Read<float>("rat trap after-active duration");
    holdDuration = in.Read<float>("rat trap hold duration");
    speedFraction = in.Read<float>("rat trap speed fraction");
}

void RatTrapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    IntervalTrapElement::Serialize(stream);
    stream.WriteValue(preActiveDuration);
    stream.WriteValue(recoverDuration);
    stream.WriteValue(afterActiveDuration);
    stream.WriteValue(holdDuration);
    stream.WriteValue(speedFraction);
}

void FourPanelTrapDoorElement::ReadFields(Zavediduver::ByteReader& in) {
    IntervalTrapElement::ReadFields(in);
    // A single byte with no padding after it, so the record grows by 1.
    variant = in.Read<uint8_t>("trap door panel variant");
}

void FourPanelTrapDoorElement::Serialize(Zavediduver::BinaryStream& stream) const {
    IntervalTrapElement::Serialize(stream);
    stream.WriteValue(variant);
}

void TrapSpawningTrapElement::ReadFields(Zavediduver::ByteReader& in) {
    IntervalTrapElement::ReadFields(in);
    spawnTrapDoors = in.Read<uint8_t>("trap spawner trap-door flag");
    spawnVortices = in.Read<uint8_t>("trap spawner vortex flag");
    spawnSpikes = in.Read<uint8_t>("trap spawner spike flag");
    // Starts right after three one-byte flags, so it is not aligned to four bytes in the record.
    // The total is 3 + 4 + 4 = 11, which is why the fields are read singly and not as one block.
    minTraps = in.Read<uint32_t>("trap spawner least traps");
    maxTraps = in.Read<uint32_t>("trap spawner most traps");
}

void TrapSpawningTrapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    IntervalTrapElement::Serialize(stream);
    stream.WriteValue(spawnTrapDoors);
    stream.WriteValue(spawnVortices);
    stream.WriteValue(spawnSpikes);
    stream.WriteValue(minTraps);
    stream.WriteValue(maxTraps);
}

} // namespace Zaro
