/*
 * Takes a life from a client when its unit enters a death state and runs the matching command, if
 * one is set. AddPlayer starts the entry, SetLives then replaces its single life, and Update does
 * the counting.
 */
#include "core/session/scores/LimitedLivesSK.h"

#include "core/units/SteerableUnit.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Command.h"

namespace Zaro {

void LimitedLivesSK::AddPlayer(uint32_t clientId, SteerableUnit* unit) {
    m_lives[clientId] = LimitedLivesData{unit, 1, PlayerState::None};
}

void LimitedLivesSK::SetLives(uint32_t clientId, uint32_t lives) {
    if (const auto entry = m_lives.find(clientId); entry != m_lives.end()) {
        entry->second.lives = lives;
    }
}

uint32_t LimitedLivesSK::GetLives(uint32_t clientId) const {
    const auto entry = m_lives.find(clientId);
    return entry != m_lives.end() ? entry->second.lives : 0;
}

void LimitedLivesSK::Update() {
    for (auto& [clientId, entry] : m_lives) {
        // At 0 lives a further death takes nothing and runs no command; without the check the
        // unsigned count would wrap to 4294967295.
        if (StatedChangedToDeath(entry.lastSeenState, *entry.unit) && entry.lives > 0) {
            --entry.lives;
            // With 2 lives, the first death leaves 1 and picks the life-lost command; the second
            // leaves 0 and picks the game-over command if one is set.
            Zavediduver::Command* command =
                entry.lives == 0 && m_gameOver != nullptr ? m_gameOver : m_lifeLost;
            if (command != nullptr) {
                // Runs inside the loop over m_lives, so the command must not remove this client's
                // entry, which is used again below.
                command->Execute();
            }
        }
        entry.lastSeenState = entry.unit->steerable.GetStateManager().GetOvertakeState();
    }
}

void LimitedLivesSK::SerializeScore(Zavediduver::BinaryStream& stream) {
    stream.WriteValue(static_cast<uint32_t>(m_lives.size()));
    for (const auto& [clientId, entry] : m_lives) {
        stream.WriteValue(clientId);
        stream.WriteValue(entry.lives);
    }
}

} // namespace Zaro
