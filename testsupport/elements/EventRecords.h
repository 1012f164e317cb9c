/*
 * Builds the action, trigger and event records that tests hand to the map builder or to a trigger.
 * The trigger helpers go through MakeTrigger and then fill in the field of their own record class;
 * MakeEvent joins one trigger and one action list under an event number. Ownership moves inward at
 * each step, so change a record before passing it on.
 */
#pragma once

#include "core/level/events/ActionData.h"
#include "core/level/events/ActionLists.h"
#include "core/level/events/MapEventData.h"
#include "core/level/events/TriggerData.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Zaro::Testing {

// Map event records for the map builder and for triggers under test.

template <typename... Actions> ActionList MakeActions(Actions... actions) {
    // The arguments are moved in because unique_ptr records cannot be copied. The fold runs left
    // to right, so the list keeps the argument order, and a call without arguments gives an empty
    // list.
    ActionList list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

inline std::unique_ptr<ActionData> NumberAction(uint32_t type, uint32_t number) {
    return std::make_unique<NumberActionData>(type, number);
}

inline std::unique_ptr<ActionData> NumbersAction(uint32_t type, std::vector<uint32_t> numbers) {
    return std::make_unique<NumbersActionData>(type, std::move(numbers));
}

template <typename Trigger = TriggerData>
std::unique_ptr<Trigger> MakeTrigger(TriggerID kind, uint32_t count) {
    // Made and returned as the concrete record class, so a helper can still set that class's own
    // fields before the pointer turns into a plain TriggerData.
    auto trigger = std::make_unique<Trigger>();
    trigger->triggerID = kind;
    trigger->triggerCount = count;
    return trigger;
}

inline std::unique_ptr<TriggerData> NumberTrigger(TriggerID kind, uint32_t number, uint32_t count) {
    auto trigger = MakeTrigger<NumberTriggerData>(kind, count);
    trigger->number = number;
    return trigger;
}

inline std::unique_ptr<TriggerData> PositionTrigger(GeometryLib::Point cell, uint32_t count) {
    // The kind is fixed together with the record class here, so the two cannot disagree.
    auto trigger = MakeTrigger<PositionTriggerData>(5, count);
    trigger->gridPosition = cell;
    return trigger;
}

inline std::unique_ptr<TriggerData> AreaTrigger(std::vector<GeometryLib::Point> cells,
                                                uint32_t count) {
    auto trigger = MakeTrigger<AreaTriggerData>(20, count);
    trigger->grids = std::move(cells);
    return trigger;
}

inline std::unique_ptr<TriggerData> TimerTrigger(float delay, uint32_t count) {
    auto trigger = MakeTrigger<TimerTriggerData>(19, count);
    trigger->delay = delay;
    return trigger;
}

inline std::unique_ptr<MapEventData> MakeEvent(uint32_t number,
                                               std::unique_ptr<TriggerData> trigger,
                                               ActionList actions, uint8_t enabled = 1) {
    auto event = std::make_unique<MapEventData>();
    event->eventNumber = number;
    event->trigger = std::move(trigger);
    event->actions = std::move(actions);
    event->enabled = enabled;
    return event;
}

} // namespace Zaro::Testing
