/*
 * Registers elements by cell and, for a unit on a cell, asks each element whether it interacts,
 * applies its effect and passes the result on. Update walks the cell's list on every call; the
 * remembered cell only decides whether arrival-only elements are skipped. Spawned elements pass
 * through pending lists into the same map as the others. Effects can change that map during the
 * walk, so Update works on a copy and checks serials.
 */
#include "core/elements/triggers/PositionIMETrigger.h"

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/triggers/EffectEventTrigger.h"
#include "core/units/SteerableUnit.h"

#include <algorithm>

namespace Zaro {

PositionIMETrigger::PositionIMETrigger(EffectEventTrigger& effectTrigger)
    : m_effectTrigger(effectTrigger) {}

void PositionIMETrigger::Add(InteractiveMapElement* element, const Cells& cells) {
    for (const GeometryLib::Point& cell : cells) {
        Add(element, cell);
    }
}

void PositionIMETrigger::Add(InteractiveMapElement* element, const GeometryLib::Point& cell) {
    // The serial grows with each entry, so an element added on three cells holds three different
    // serials.
    m_elements[cell].push_back({element, m_nextSerial++});
}

void PositionIMETrigger::AddSpawned(InteractiveMapElement* element, const Cells& cells) {
    m_pendingAdditions.emplace_back(element, cells);
    AppendSpawned();
    // AppendSpawned leaves the pending list as it is; without this clear the next call would
    // register these elements again.
    m_pendingAdditions.clear();
}

void PositionIMETrigger::AppendSpawned() {
    for (const auto& [element, cells] : m_pendingAdditions) {
        Add(element, cells);
    }
}

void PositionIMETrigger::RemoveSpawned(InteractiveMapElement* element, const Cells& cells) {
    m_pendingRemovals.emplace_back(element, cells);
    RemoveToBeRemovedSpawned();
}

void PositionIMETrigger::RemoveToBeRemovedSpawned() {
    for (const auto& [removed, cells] : m_pendingRemovals) {
        InteractiveMapElement* element = removed;
        // Only the cells passed in are searched, so they must cover all those the element was
        // added on, or entries with its pointer remain.
        for (const GeometryLib::Point& cell : cells) {
            const auto found = m_elements.find(cell);
            if (found == m_elements.end()) {
                continue;
            }
            std::erase_if(found->second,
                          [element](const Entry& entry) { return entry.element == element; });
            if (found->second.empty()) {
                m_elements.erase(found);
            }
        }
    }
    m_pendingRemovals.clear();
}

void PositionIMETrigger::Update(const GeometryLib::Point& cell, unsigned int /*clientId*/,
                                SteerableUnit* unit) {
    if (unit != nullptr && unit->steerable.GetStateManager().IsInDeathState()) {
        return;
    }
    // Read before Set overwrites the remembered cell; afterwards the answer would be true even on
    // arrival, and arrival-only elements would never act.
    const bool again = m_lastTriggered.IsLastTriggered(cell, unit);
    if (!again) {
        m_lastTriggered.Set(unit, cell);
    }
    const auto found = m_elements.find(cell);
    if (found == m_elements.end()) {
        return;
    }
    // An effect may spawn or remove elements on this very cell, and a removed spawned trap is
    // freed at once: offer the elements that were there when the unit arrived and still are.
    const Entries arrived = found->second;
    for (const Entry& entry : arrived) {
        // If serials 4, 5 and 6 were copied and the effect of 4 removes 5 and adds 7, then 5 is
        // skipped, 6 is still offered and 7 waits for a later Update. The check must come before
        // the element pointer is used.
        if (!IsStillOn(cell, entry.serial)) {
            continue;
        }
        InteractiveMapElement* element = entry.element;
        if (again && element->ShouldInteractOnceOnArrive()) {
            continue;
        }
        if (!element->ShouldInteract(cell, unit)) {
            continue;
        }
        const std::unique_ptr<EffectResult> result = element->GetEffect()->Apply(unit);
        m_effectTrigger.Update(result.get(), element);
    }
}

bool PositionIMETrigger::IsStillOn(const GeometryLib::Point& cell, uint64_t serial) const {
    const auto found = m_elements.find(cell);
    return found != m_elements.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [serial](const Entry& entry) { return entry.serial == serial; });
}

std::vector<InteractiveMapElement*>
PositionIMETrigger::GetElements(const GeometryLib::Point& cell) const {
    std::vector<InteractiveMapElement*> elements;
    const auto found = m_elements.find(cell);
    if (found != m_elements.end()) {
        for (const Entry& entry : found->second) {
            elements.push_back(entry.element);
        }
    }
    return elements;
}

} // namespace Zaro
