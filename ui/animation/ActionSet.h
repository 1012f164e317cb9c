#pragma once

#include "ui/animation/ActionPair.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// Prepared actions under numbered slots, so that a group of nodes starts together: one slot
// per animation state of a character, say.
class ActionSet {
public:
    // Appends a copy of the pair to the slot.
    void AddAction(const ActionPair& pair, uint32_t slot);
    // Starts every pair of the slot, in the order they were added; an unknown slot does
    // nothing.
    void RunAction(uint32_t slot);
    void StopAction(uint32_t slot);
    void Clear();

    const std::vector<ActionPair>* GetSlot(uint32_t slot) const;

private:
    std::unordered_map<uint32_t, std::vector<ActionPair>> m_slots;
};
