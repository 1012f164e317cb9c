#pragma once

#include "foundation/utilities/Command.h"

#include <cstdint>
#include <vector>

namespace Zaro {

class MapEventManager;
class TimerActionData;
class TimerEventTrigger;

// Enables or disables the events of a list, in order.
class EnableEventCommand : public Zavediduver::Command {
public:
    EnableEventCommand(MapEventManager& events, std::vector<uint32_t> numbers, bool enable = true)
        : m_events(events), m_numbers(std::move(numbers)), m_enable(enable) {}

    void Execute() override;

private:
    MapEventManager& m_events;
    std::vector<uint32_t> m_numbers;
    bool m_enable;
};

class DisableEventCommand : public EnableEventCommand {
public:
    DisableEventCommand(MapEventManager& events, std::vector<uint32_t> numbers)
        : EnableEventCommand(events, std::move(numbers), false) {}
};

// Hands a delayed action to the timer trigger. The record must outlive the command.
class TimerActionCommand : public Zavediduver::Command {
public:
    TimerActionCommand(TimerActionData* record, TimerEventTrigger& timer)
        : m_record(record), m_timer(timer) {}

    void Execute() override;

private:
    TimerActionData* m_record;
    TimerEventTrigger& m_timer;
};

} // namespace Zaro
