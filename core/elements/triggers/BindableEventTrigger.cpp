/*
 * Fires map events when the action, effect or input they are bound to occurs. AddEvent files each
 * event in one of three tables, by kind and number, by effect or by input, and the Update
 * overloads look up the matching list. All firing ends in PushEvent, which queues the event's
 * actions as local commands, counts the firing down and takes a used-up event off its list. Some
 * effects also fire number events indirectly: a kill by a trap, a first spawn at a checkpoint and
 * the reports of a pulled lever. The tables hold plain pointers, so the event data must outlive
 * them.
 */
#include "core/elements/triggers/BindableEventTrigger.h"

#include "core/elements/events/MapEventManager.h"
#include "core/elements/levers/Lever.h"
#include "core/elements/levers/LeverEffectResult.h"
#include "core/elements/traps/Trap.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/events/ActionData.h"
#include "core/level/events/MapEventData.h"
#include "core/level/traps/TrapElement.h"
#include "core/units/ActionFactory.h"
#include "foundation/commands/CommandManager.h"

#include <optional>
#include <stdexcept>

namespace Zaro {

namespace {

constexpr TriggerID kKillKind = 3;
constexpr TriggerID kDialogInputKind = 9;
constexpr TriggerID kCheckpointKind = 12;
constexpr TriggerID kKilledByTrapKind = 17;
constexpr TriggerID kFirstSpawnKind = 18;
// The effect kinds whose results may carry a pulled lever.
constexpr uint32_t kLeverEffect = 5;
constexpr uint32_t kOtherLeverEffect = 10;

// The number kind an action of the type fires, if any. Stop-dialog actions name kind 9,
// whose events wait for inputs, so they fire nothing.
std::optional<TriggerID> KindOfAction(uint32_t type) {
    // Several types can share one kind: 4 and 6 both fire kind 8. Types not listed, such as 2 and
    // 3, fire nothing.
    switch (type) {
    case 0:
        return 6;
    case 1:
        return 7;
    case 4:
    case 6:
        return 8;
    case 5:
    case 7:
        return kDialogInputKind;
    case 8:
        return 15;
    case 9:
        return 16;
    case 10:
        return 10;
    case 11:
        return 11;
    case 12:
        return 13;
    case 13:
        return 14;
    default:
        return std::nullopt;
    }
}

std::optional<uint32_t> TriggerNumber(const MapEventData* event) {
    // The cast also yields null for a missing trigger, so such an event simply has no number.
    if (const auto* number = dynamic_cast<const NumberTriggerData*>(event->trigger.get())) {
        return number->number;
    }
    return std::nullopt;
}

} // namespace

BindableEventTrigger::BindableEventTrigger(MapEventManager& events, ActionFactory& actions,
                                           Halvo::CommandManager& commands)
    : m_events(events), m_actions(actions), m_commands(commands) {}

void BindableEventTrigger::AddEvent(MapEventData* event) {
    const TriggerID kind = event->trigger ? event->trigger->triggerID : 0;
    // Kinds 3 and 6 to 18 pass. An event without a trigger counts as kind 0 and is refused here,
    // so the code below can rely on a trigger being present.
    if (kind < 3 || kind == 4 || kind == 5 || kind > 18) {
        throw std::runtime_error("no such event trigger");
    }
    if (kind == kKillKind) {
        AddEffectEvents(EffectID::Kill, event);
    } else if (kind == kDialogInputKind) {
        AddInputEvents(InputResult::kDialogInput, event);
    } else if (kind == kCheckpointKind) {
        AddEffectEvents(EffectID::Checkpoint, event);
    } else {
        AddNumberActionEvents(event);
    }
}

void BindableEventTrigger::AddNumberActionEvents(MapEventData* event) {
    // An event whose trigger carries no number is not filed, and no error is raised.
    if (const std::optional<uint32_t> number = TriggerNumber(event)) {
        m_numberEvents[event->trigger->triggerID][*number].push_back(event);
    }
}

void BindableEventTrigger::AddEffectEvents(EffectID effect, MapEventData* event) {
    m_effectEvents[effect].push_back(event);
}

void BindableEventTrigger::AddInputEvents(uint8_t input, MapEventData* event) {
    m_inputEvents[input].push_back(event);
}

void BindableEventTrigger::Update(ActionData* action) {
    // An action fires events in two steps: its type gives the kind, then its number picks the list
    // under that kind.
    if (const std::optional<TriggerID> kind = KindOfAction(action->type)) {
        UpdateNumberActionEvent(*kind, action);
    }
}

void BindableEventTrigger::UpdateNumberActionEvent(TriggerID kind, ActionData* action) {
    if (const auto* numbered = dynamic_cast<NumberActionData*>(action)) {
        UpdateNumberActionEvent(kind, numbered->number);
    }
}

void BindableEventTrigger::UpdateNumberActionEvent(TriggerID kind, unsigned int number) {
    const auto numbers = m_numberEvents.find(kind);
    if (numbers == m_numberEvents.end()) {
        return;
    }
    const auto events = numbers->second.find(number);
    if (events == numbers->second.end()) {
        return;
    }
    PushEvents(events->second);
    // PushEvents may have emptied the list. The list goes first and then the kind if it has no
    // numbers left, so the table keeps no empty entries after a firing.
    if (events->second.empty()) {
        numbers->second.erase(events);
    }
    if (numbers->second.empty()) {
        m_numberEvents.erase(numbers);
    }
}

void BindableEventTrigger::Update(EffectResult* result, InteractiveMapElement* element) {
    if (!result->applied) {
        return;
    }
    // Done before the lookup because the indirect events live in the number table and must fire
    // even when no event is bound to the effect itself.
    HandleIndirectEffectEvents(result, element);
    const auto events = m_effectEvents.find(result->id);
    if (events == m_effectEvents.end()) {
        return;
    }
    // Checkpoint events fire for their own checkpoint number, while the events of other effects
    // all fire whatever the result carries.
    if (result->id == EffectID::Checkpoint) {
        PushNumberEffectEvents(result, events->second);
    } else {
        PushEvents(events->second);
    }
    if (events->second.empty()) {
        m_effectEvents.erase(events);
    }
}

void BindableEventTrigger::Update(InputResult* result) {
    if (!result->executed) {
        return;
    }
    const auto events = m_inputEvents.find(result->inputId);
    if (events == m_inputEvents.end()) {
        return;
    }
    // AddEvent files input events under the dialog input alone, so no other input has a list to
    // fire.
    if (result->inputId == InputResult::kDialogInput) {
        PushNumberInputEvents(result, events->second);
    }
    if (events->second.empty()) {
        m_inputEvents.erase(events);
    }
}

BindableEventTrigger::Events BindableEventTrigger::GetNumberEvents(TriggerID kind,
                                                                   unsigned int number) const {
    const auto numbers = m_numberEvents.find(kind);
    if (numbers == m_numberEvents.end()) {
        return {};
    }
    const auto events = numbers->second.find(number);
    // Returns a copy, so a caller can keep the list while later firings shrink the stored one.
    return events == numbers->second.end() ? Events{} : events->second;
}

// Returns true while the event stays in the list. False means it was erased and the next event has
// moved into this position, so the caller must not advance its index.
bool BindableEventTrigger::PushEvent(Events& events, std::size_t position) {
    MapEventData* event = events[position];
    // A failing action leaves before anything is queued or counted.
    for (std::unique_ptr<Zavediduver::Command>& command :
         CreateOwnedCommands(m_actions, event->actions, 0)) {
        m_commands.InsertLocalCommand(std::move(command));
    }
    m_events.DecrementTriggerCount(event->eventNumber);
    // An event with two firings left stays after the first, at a count of 1, and leaves the list
    // after the second.
    if (m_events.GetTriggerCountLeft(event->eventNumber) == 0) {
        events.erase(events.begin() + static_cast<std::ptrdiff_t>(position));
        return false;
    }
    return true;
}

void BindableEventTrigger::PushEvents(Events& events) {
    for (std::size_t i = 0; i < events.size();) {
        if (PushEvent(events, i)) {
            ++i;
        }
    }
}

void BindableEventTrigger::PushNumberEffectEvents(EffectResult* result, Events& events) {
    if (const auto* numbered = dynamic_cast<NumberEffectResult*>(result)) {
        PushMatchingEvents(events, numbered->number);
    }
}

void BindableEventTrigger::PushNumberInputEvents(InputResult* result, Events& events) {
    if (const auto* numbered = dynamic_cast<NumberInputResult*>(result)) {
        PushMatchingEvents(events, numbered->number);
    }
}

void BindableEventTrigger::PushMatchingEvents(Events& events, uint32_t number) {
    for (std::size_t i = 0; i < events.size();) {
        // The number is tested first, so events with another number are passed over without
        // firing. For number 4 and single-use events numbered 4, 7, 4, the first is erased, 7
        // moves to position 0 and is skipped, and the last 4 fires at position 1.
        if (TriggerNumber(events[i]) != number || PushEvent(events, i)) {
            ++i;
        }
    }
}

void BindableEventTrigger::HandleIndirectEffectEvents(EffectResult* result,
                                                      InteractiveMapElement* element) {
    const auto id = static_cast<uint32_t>(result->id);
    if (result->id == EffectID::Kill) {
        PushKillEffectEvent(result, element);
    } else if (result->id == EffectID::Checkpoint) {
        // These events are separate from those bound to the checkpoint effect, which the caller
        // pushes afterwards.
        PushCheckpointEffectEvent(result, element);
    } else if (id == kLeverEffect || id == kOtherLeverEffect) {
        PushLeverEffectEvent(result);
    }
}

void BindableEventTrigger::PushKillEffectEvent(EffectResult* /*result*/,
                                               InteractiveMapElement* element) {
    // A kill by an element that is not a trap, or with no element given, fires no number events.
    const auto* trap = dynamic_cast<Trap*>(element);
    if (trap == nullptr) {
        return;
    }
    // Copied: firing may not change the record, but the numbers are read after it.
    const uint32_t trapNumber = trap->GetTrapElement()->trapNumber;
    const uint32_t groupNumber = trap->GetTrapElement()->groupNumber;
    UpdateNumberActionEvent(kKilledByTrapKind, trapNumber);
    // Trap and group numbers share one kind: trap 7 in group 20 fires the events bound to 7 and
    // then those bound to 20. Group 0 stands for no group.
    if (groupNumber != 0) {
        UpdateNumberActionEvent(kKilledByTrapKind, groupNumber);
    }
}

void BindableEventTrigger::PushCheckpointEffectEvent(EffectResult* result,
                                                     InteractiveMapElement* /*element*/) {
    const auto* checkpoint = dynamic_cast<CheckpointEffectResult*>(result);
    // Later spawns at the same checkpoint arrive without firstSpawn and fire nothing here.
    if (checkpoint != nullptr && checkpoint->firstSpawn) {
        UpdateNumberActionEvent(kFirstSpawnKind, checkpoint->number);
    }
}

void BindableEventTrigger::PushLeverEffectEvent(EffectResult* result) {
    const auto* pulled = dynamic_cast<LeverEffectResult*>(result);
    // Both lever effect kinds can also give results of another type or without a lever, and those
    // have nothing to report.
    if (pulled == nullptr || pulled->lever == nullptr) {
        return;
    }
    const SwitchElement* record = pulled->lever->GetSwitchElement();
    if (record == nullptr) {
        return;
    }
    // The lever's own commands already ran in its effect; only the reports are left.
    for (const std::unique_ptr<ActionData>& action :
         pulled->lever->IsOn() ? record->onActions : record->offActions) {
        // Goes through the action overload, so a lever's actions fire number events by the same
        // type mapping as actions reported directly.
        Update(action.get());
    }
}

} // namespace Zaro
