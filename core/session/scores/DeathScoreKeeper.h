#pragma once

#include "core/session/scores/ScoreKeeper.h"

#include <cstdint>
#include <map>

namespace Zaro {

class SteerableUnitManager;

struct DeathScoreData {
    SteerableUnit* unit = nullptr; // owned by the server's unit manager
    uint32_t deaths = 0;
    PlayerState lastSeenState = PlayerState::None;
};

// Counts each client's deaths. Block: u32 n, then n times { u32 client id, u32 deaths }.
class DeathScoreKeeper : public MultiplayerScoreKeeper {
public:
    explicit DeathScoreKeeper(SteerableUnitManager& units)
        : MultiplayerScoreKeeper(ScoreKeeperID::DeathCount), m_units(units) {}

    // Tracks the client's unit afresh, with no deaths.
    void Create(unsigned int clientId) override;
    void Remove(unsigned int clientId) override { m_scores.erase(clientId); }

    void Update() override;
    void SerializeScore(Zavediduver::BinaryStream& stream) override;

    // For tracked clients only; an untracked one reads 0 and is not set.
    uint32_t GetDeathCount(uint32_t clientId) const;
    void SetDeathCount(uint32_t clientId, uint32_t deaths);

private:
    SteerableUnitManager& m_units;
    // Ordered, so every block lists the clients the same way.
    std::map<uint32_t, DeathScoreData> m_scores;
};

} // namespace Zaro
