/*
 * Reads and writes traps driven by timed entries, with either one schedule or several. Both kinds
 * store the base trap, then a shared timing block, then their entries. The single kind holds one
 * list, while the multiple kind stores a count followed by one list per schedule.
 */
#include "core/level/traps/ScheduledTrapElement.h"

namespace Zaro {

// An entry takes 4 + 1 + 4 = 9 bytes in the record, the element size both GetReadSize methods use.
// The struct in memory may be larger through padding, so sizeof would not do.
ScheduledTrapEntry ScheduledTrapEntry::Deserialize(Zavediduver::ByteReader& in) {
    ScheduledTrapEntry entry;
    entry.time = in.Read<float>("schedule entry time");
    entry.state = in.Read<uint8_t>("schedule entry state");
    entry.duration = in.Read<float>("schedule entry duration");
    return entry;
}

void ScheduledTrapEntry::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(time);
    stream.WriteValue(state);
    stream.WriteValue(duration);
}

void TrapScheduleTiming::Read(Zavediduver::ByteReader& in) {
    loop = in.Read<uint8_t>("schedule loop flag");
    startOffset = in.Read<float>("schedule start offset");
    transitionDuration = in.Read<float>("schedule transition duration");
}

void TrapScheduleTiming::Write(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(loop);
    stream.WriteValue(startOffset);
    stream.WriteValue(transitionDuration);
}

void ScheduledTrapElement::ReadFields(Zavediduver::ByteReader& in) {
    TrapElement::ReadFields(in);
    TrapScheduleTiming::Read(in);
    Zavediduver::DeserializeValueSerializableIterable(in, entries);
}

void ScheduledTrapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    TrapElement::Serialize(stream);
    TrapScheduleTiming::Write(stream);
    Zavediduver::SerializeSerializableIterable(stream, entries);
}

uint32_t ScheduledTrapElement::GetReadSize() const {
    return TrapElement::GetReadSize() + kSize + ListSize(entries, 9);
}

void MultiScheduledTrapElement::ReadFields(Zavediduver::ByteReader& in) {
    TrapElement::ReadFields(in);
    TrapScheduleTiming::Read(in);
    // Each schedule takes at least its own 4-byte count.
    const uint32_t count = in.ReadCount(4, "schedule count");
    // Creates the schedules empty, then fills them in stored order; one without entries keeps its
    // place.
    schedules.resize(count);
    for (TrapSchedule& schedule : schedules) {
        Zavediduver::DeserializeValueSerializableIterable(in, schedule);
    }
}

void MultiScheduledTrapElement::Serialize(Zavediduver::BinaryStream& stream) const {
    TrapElement::Serialize(stream);
    TrapScheduleTiming::Write(stream);
    // Cast to four bytes to match ReadCount, as size_t is wider on 64-bit platforms.
    stream.WriteValue(static_cast<uint32_t>(schedules.size()));
    for (const TrapSchedule& schedule : schedules) {
        Zavediduver::SerializeSerializableIterable(stream, schedule);
    }
}

uint32_t MultiScheduledTrapElement::GetReadSize() const {
    // The 4 is the schedule count. Schedules of 3 and 0 entries then add 4 + 27 and 4 + 0 bytes,
    // since an empty one still stores its own count.
    uint32_t size = TrapElement::GetReadSize() + kSize + 4;
    for (const TrapSchedule& schedule : schedules) {
        size += ListSize(schedule, 9);
    }
    return size;
}

} // namespace Zaro
