/*
 * Keeps lists of pairs by slot number and forwards a start or stop to each pair of one slot.
 */
#include "ui/animation/ActionSet.h"

void ActionSet::AddAction(const ActionPair& pair, uint32_t slot) {
    m_slots[slot].push_back(pair);
}

void ActionSet::RunAction(uint32_t slot) {
    if (auto it = m_slots.find(slot); it != m_slots.end()) {
        // Iterates by reference, because each stored pair must remember its running copy for
        // StopAction.
        for (ActionPair& pair : it->second) {
            pair.RunAction();
        }
    }
}

void ActionSet::StopAction(uint32_t slot) {
    if (auto it = m_slots.find(slot); it != m_slots.end()) {
        for (ActionPair& pair : it->second) {
            pair.StopAction();
        }
    }
}

void ActionSet::Clear() {
    m_slots.clear();
}

// The pointer is null for an unknown slot and dangles once Clear has run.
const std::vector<ActionPair>* ActionSet::GetSlot(uint32_t slot) const {
    auto it = m_slots.find(slot);
    return it != m_slots.end() ? &it->second : nullptr;
}
