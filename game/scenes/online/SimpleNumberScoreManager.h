#pragma once

#include "game/scenes/online/MultiplayerSecondaryScoreManager.h"

#include <cstdint>
#include <unordered_map>

namespace Scena {
class Label;
}

// The star counters of a level-mode map: a star and a number per player, which pulses each
// time the level-mode HUD sets it.
class SimpleNumberScoreManager final : public MultiplayerSecondaryScoreManager {
public:
    // A second counter for a client replaces the first in this manager.
    Scena::Node* Create(unsigned int clientId) override;
    void Remove(unsigned int clientId) override;
    // Clients without a counter are ignored.
    void SetScore(unsigned int clientId, unsigned char score);

    // Null when the client has no counter.
    Scena::Label* GetNumber(unsigned int clientId) const;

private:
    // Not owned: each is a child of the node that `Create` returned.
    std::unordered_map<uint32_t, Scena::Label*> m_numbers;
};
