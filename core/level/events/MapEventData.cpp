/*
 * Reads, writes, measures and deep-copies one map event. Deserialize and Serialize walk the same
 * field order, so a change to one needs the same change in the other and in GetReadSize.
 * Serialize, GetReadSize and Clone all dereference trigger, which must be set first.
 */
#include "core/level/events/MapEventData.h"

namespace Zaro {

namespace {

// A framed action: the least bytes are its size prefix and its type.
constexpr std::size_t kLeastFramedAction = 8;

} // namespace

std::unique_ptr<MapEventData> MapEventData::Deserialize(Zavediduver::ByteReader& in,
                                                        const TriggerDataFactory& triggers,
                                                        const ActionDataFactory& actions) {
    auto event = std::make_unique<MapEventData>();
    event->trigger = triggers.Create(in);
    const uint32_t count = in.ReadCount(kLeastFramedAction, "event action count");
    event->actions.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        event->actions.push_back(actions.CreateFramed(in));
    }
    event->eventNumber = in.Read<uint32_t>("event number");
    event->enabled = in.Read<uint8_t>("event enabled flag");
    return event;
}

void MapEventData::Serialize(Zavediduver::BinaryStream& stream) const {
    stream.WriteValue(trigger->GetReadSize());
    trigger->Serialize(stream);
    WriteSizedActionList(stream, actions);
    stream.WriteValue(eventNumber);
    stream.WriteValue(enabled);
}

uint32_t MapEventData::GetReadSize() const {
    // The 4 is the trigger's size prefix, the 5 the event number and the enabled byte; an 8-byte
    // trigger thus gives 17 bytes plus the action list.
    return 4 + trigger->GetReadSize() + SizedActionListSize(actions) + 5;
}

std::unique_ptr<MapEventData> MapEventData::Clone() const {
    auto copy = std::make_unique<MapEventData>();
    // The virtual Clone keeps the trigger's derived class.
    copy->trigger = trigger->Clone();
    copy->actions = CloneActions(actions);
    copy->eventNumber = eventNumber;
    copy->enabled = enabled;
    return copy;
}

} // namespace Zaro
