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

void MapStateGenerator::PartCache::Add(uint32_t number, const InteractiveMapElementState& now,
                                       Zavediduver::BinaryStream& scratch) {
    scratch.Clear();
    now.Serialize(scratch);
    const Zavediduver::Buffer& bytes = scratch.GetBuffer();
    if (m_position == m_slots.size()) {
        m_slots.emplace_back();
    }
    Slot& slot = m_slots[m_position++];
    // The visual state is never sent, but a record kept must be the state as it is in all.
    const InteractiveMapElementState* kept = slot.record.get();
    const bool same = kept != nullptr && slot.number == number && typeid(*kept) == typeid(now) &&
                      kept->visualState == now.visualState &&
                      slot.bytes.size() == bytes.size() &&
                      std::memcmp(slot.bytes.data(), bytes.data(), bytes.size()) == 0;
    if (same) {
        return;
    }
    m_changed = true;
    slot.number = number;
    slot.record = now.Clone();
    slot.bytes.assign(bytes.begin(), bytes.end());
}

StateRecords MapStateGenerator::PartCache::Finish() {
    if (m_position != m_slots.size()) {
        m_slots.resize(m_position);
        m_changed = true;
    }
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
    m_elementCache.Begin();
    for (const auto& [number, element] : m_elements->GetElements()) {
        m_elementCache.Add(number, *element->GetState(clientId), m_scratch);
    }
    state.elementStates = m_elementCache.Finish();
}

void MapStateGenerator::FillDialogState() {
    if (m_dialogs == nullptr) {
        return;
    }
    m_dialoguePlaying = m_dialogs->IsDialogPlaying() ? 1 : 0;
    m_dialogueNumber = static_cast<uint32_t>(m_dialogs->GetLastPlayedDialogNumber());
}

} // namespace Zaro
