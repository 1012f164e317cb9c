/*
 * Makes a map state from the live traps, elements and dialogue, reusing records from the pass
 * before. For traps and for elements a PartCache pass runs Begin, then Add for each entry in
 * number order, then Finish; Add serializes the live state and compares it with the slot at the
 * same position. The slots, the scratch stream and the dialogue fields last between calls, so
 * passes must not overlap.
 */
#include "core/session/snapshots/MapStateGenerator.h"

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/NumberedElementManager.h"
#include "core/elements/traps/Trap.h"
#include "core/level/traps/TrapElement.h"
#include "core/session/snapshots/DialogStateSource.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

namespace Zaro {

bool MapStateGenerator::PartCache::Slot::Holds(uint32_t wanted, const InteractiveMapElementState& now,
                                               const Zavediduver::Buffer& bytes) const {
    // The visual state is never sent, but a record kept must be the state as it is in all.
    if (record == nullptr || number != wanted || size != bytes.size() ||
        visualState != now.visualState || *type != typeid(now)) {
        return false;
    }
    if (size > kInlineBytes) {
        return std::memcmp(large.data(), bytes.data(), size) == 0;
    }
    // Records mostly write a few bytes, fewer than a call to memcmp costs.
    for (std::size_t i = 0; i < size; ++i) {
        if (small[i] != bytes[i]) {
            return false;
        }
    }
    return true;
}

void MapStateGenerator::PartCache::Slot::Keep(uint32_t kept, const InteractiveMapElementState& now,
                                              const Zavediduver::Buffer& bytes) {
    // A fresh clone and not a change to the old record, which earlier map states may still share.
    record = now.Clone();
    type = &typeid(now);
    number = kept;
    size = static_cast<uint32_t>(bytes.size());
    visualState = now.visualState;
    if (size > kInlineBytes) {
        large.assign(bytes.begin(), bytes.end());
    } else {
        std::memcpy(small, bytes.data(), size);
        large = Zavediduver::Buffer();
    }
}

void MapStateGenerator::PartCache::Add(uint32_t number, const InteractiveMapElementState& now,
                                       Zavediduver::BinaryStream& scratch) {
    scratch.Clear();
    now.Serialize(scratch);
    const Zavediduver::Buffer& bytes = scratch.GetBuffer();
    // Slots are matched by position, so when numbers 1, 2, 3 become 2, 3, both remaining slots are
    // filled anew and Finish cuts off the third.
    if (m_position == m_slots.size()) {
        m_slots.emplace_back();
    }
    Slot& slot = m_slots[m_position++];
    if (slot.Holds(number, now, bytes)) {
        return;
    }
    m_changed = true;
    slot.Keep(number, now, bytes);
}

StateRecords MapStateGenerator::PartCache::Finish() {
    // Fewer entries than last time leave old slots at the end. Additions need no check here, as
    // Add finds a fresh slot without a record and marks the change.
    if (m_position != m_slots.size()) {
        m_slots.resize(m_position);
        m_changed = true;
    }
    // The null test covers a first pass without entries, where nothing was marked as changed.
    if (m_changed || m_published == nullptr) {
        auto entries = std::make_shared<StateRecords::Entries>();
        entries->reserve(m_slots.size());
        for (const Slot& slot : m_slots) {
            entries->emplace_back(slot.number, slot.record);
        }
        m_published = std::move(entries);
    }
    return StateRecords::FromSorted(m_published);
}

// The base tick stays 0, which marks the map state as complete.
MapState MapStateGenerator::Generate(uint32_t clientId) {
    MapState result;
    FillTrapStates(result);
    FillDialogState();
    FillElementStates(result, clientId);
    result.dialoguePlaying = m_dialoguePlaying;
    result.dialogueNumber = m_dialogueNumber;
    return result;
}

void MapStateGenerator::FillTrapStates(MapState& state) {
    if (m_traps == nullptr) {
        return;
    }
    const TrapList& traps = *m_traps;
    // The trap pointers noted last time are compared but not followed, as the traps they came from
    // may be gone.
    bool sameList = m_trapOrderSource.size() == traps.size();
    for (std::size_t i = 0; sameList && i < traps.size(); ++i) {
        sameList = m_trapOrderSource[i].first == traps[i].get() &&
                   m_trapOrderSource[i].second == traps[i]->GetTrapElement()->trapNumber;
    }
    if (!sameList) {
        m_trapOrderSource.clear();
        m_trapOrder.clear();
        for (std::size_t i = 0; i < traps.size(); ++i) {
            const uint32_t number = traps[i]->GetTrapElement()->trapNumber;
            m_trapOrderSource.emplace_back(traps[i].get(), number);
            m_trapOrder.emplace_back(number, i);
        }
        // Traps numbered 7, 3, 7 become (3, 1), (7, 0): the second 7 is dropped, and Add gets
        // ascending numbers.
        SortByNumberKeepingFirst(m_trapOrder);
    }
    m_trapCache.Begin();
    for (const auto& [number, index] : m_trapOrder) {
        m_trapCache.Add(number, *traps[index]->GetState(), m_scratch);
    }
    state.trapStates = m_trapCache.Finish();
}

void MapStateGenerator::FillElementStates(MapState& state, uint32_t clientId) {
    if (m_elements == nullptr) {
        return;
    }
    // One cache serves all clients, so an element that shows two clients different states is
    // cloned again when the client changes.
    m_elementCache.Begin();
    for (const auto& [number, element] : m_elements->GetElements()) {
        m_elementCache.Add(number, *element->GetState(clientId), m_scratch);
    }
    state.elementStates = m_elementCache.Finish();
}

void MapStateGenerator::FillDialogState() {
    if (m_dialogs == nullptr) {
        // Without a tracker the fields keep their last values, 0 at first.
        return;
    }
    m_dialoguePlaying = m_dialogs->IsDialogPlaying() ? 1 : 0;
    m_dialogueNumber = static_cast<uint32_t>(m_dialogs->GetLastPlayedDialogNumber());
}

} // namespace Zaro
