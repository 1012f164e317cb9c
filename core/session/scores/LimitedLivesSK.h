#pragma once

#include "core/session/scores/ScoreKeeper.h"

#include <cstdint>
#include <map>

namespace Zavediduver {
class Command;
}

namespace Zaro {

struct LimitedLivesData {
    SteerableUnit* unit = nullptr; // owned by the server's unit manager
    uint32_t lives = 1;
    PlayerState lastSeenState = PlayerState::None;
};

// Each client's lives: a death takes one; the last one runs the game-over command. Block:
// u32 n, then n times { u32 client id, u32 lives }.
class LimitedLivesSK : public ScoreKeeper {
public:
    LimitedLivesSK() : ScoreKeeper(ScoreKeeperID::LimitedLives) {}

    // Tracked with 1 life; the caller then sets the real number.
    void AddPlayer(uint32_t clientId, SteerableUnit* unit);
    void RemovePlayer(uint32_t clientId) override { m_lives.erase(clientId); }
    // For tracked clients only; an untracked one reads 0 and is not set.
    void SetLives(uint32_t clientId, uint32_t lives);
    uint32_t GetLives(uint32_t clientId) const;
    // Not owned; null runs nothing. Without a game-over command the last life runs the
    // life-lost command.
    void SetGameOverCommand(Zavediduver::Command* command) { m_gameOver = command; }
    void SetLifeLostCommand(Zavediduver::Command* command) { m_lifeLost = command; }

    void Update() override;
    void SerializeScore(Zavediduver::BinaryStream& stream) override;

private:
    std::map<uint32_t, LimitedLivesData> m_lives;
    Zavediduver::Command* m_gameOver = nullptr;
    Zavediduver::Command* m_lifeLost = nullptr;
};

} // namespace Zaro
