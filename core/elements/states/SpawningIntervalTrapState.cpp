/*
 * Writes, reads and compares the list of traps that a spawning trap has made. The list is a count
 * followed by one fixed-size entry per trap, and each entry embeds an interval-trap record whose
 * two bytes come last. The entry size appears as a plain 14 in three places that must change
 * together with the entry's fields.
 */
#include "core/elements/states/SpawningIntervalTrapState.h"

namespace Zaro {

SpawnedIntervalTrapState SpawnedIntervalTrapState::Deserialize(Zavediduver::ByteReader& in) {
    SpawnedIntervalTrapState entry;
    entry.cell = GeometryLib::Point::Deserialize(in);
    entry.kind = in.Read<uint32_t>("spawned trap kind");
    entry.trapNumber = in.Read<uint32_t>("spawned trap number");
    // These two reads mirror state.Serialize, which writes the hidden byte and then the state
    // byte.
    entry.state.hidden = in.Read<uint8_t>("spawned trap hidden flag");
    entry.state.state = static_cast<EIntervalTrapState>(in.Read<uint8_t>("spawned trap state"));
    return entry;
}

void SpawnedIntervalTrapState::Serialize(Zavediduver::BinaryStream& stream) const {
    cell.Serialize(stream);
    stream.WriteValue(kind);
    stream.WriteValue(trapNumber);
    state.Serialize(stream);
}

bool SpawnedIntervalTrapState::operator==(const SpawnedIntervalTrapState& other) const {
    // Both states are interval-trap records by construction.
    return cell == other.cell && kind == other.kind && trapNumber == other.trapNumber &&
           state.hidden == other.state.hidden && state.state == other.state.state;
}

std::unique_ptr<SpawningIntervalTrapState>
SpawningIntervalTrapState::Deserialize(Zavediduver::ByteReader& in) {
    auto record = std::make_unique<SpawningIntervalTrapState>();
    // The 14 is the size of one entry: 4 for the cell, 4 for the kind, 4 for the number and 2 for
    // the state. The count is read this way before it is used to reserve memory.
    const uint32_t count = in.ReadCount(14, "spawned trap count");
    record->spawnedTraps.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        record->spawnedTraps.push_back(SpawnedIntervalTrapState::Deserialize(in));
    }
    return record;
}

void SpawningIntervalTrapState::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(static_cast<uint32_t>(spawnedTraps.size()));
    for (const SpawnedIntervalTrapState& entry : spawnedTraps) {
        entry.Serialize(stream);
    }
}

uint32_t SpawningIntervalTrapState::GetReadSize() const {
    // An empty list takes 4 bytes, two traps take 4 + 14 * 2 = 32.
    return 4 + 14 * static_cast<uint32_t>(spawnedTraps.size());
}

bool SpawningIntervalTrapState::operator==(const InteractiveMapElementState& other) const {
    const auto* same = dynamic_cast<const SpawningIntervalTrapState*>(&other);
    // The vectors are equal only with the same entries in the same order.
    return same != nullptr && spawnedTraps == same->spawnedTraps;
}

bool SpawningIntervalTrapState::operator!=(const InteractiveMapElementState& other) const {
    return !(*this == other);
}

std::unique_ptr<InteractiveMapElementState> SpawningIntervalTrapState::Clone() const {
    return std::make_unique<SpawningIntervalTrapState>(*this);
}

} // namespace Zaro
