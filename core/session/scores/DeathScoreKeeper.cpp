/*
 * Keeps a death tally per client by comparing each unit's state with the one seen at the previous
 * Update. Create must come before a client can be counted, and Remove before its unit goes away,
 * since Update dereferences the stored pointer without a check.
 */
#include "core/session/scores/DeathScoreKeeper.h"

#include "core/units/SteerableUnitManager.h"
#include "foundation/utilities/BinaryStream.h"

namespace Zaro {

void DeathScoreKeeper::Create(unsigned int clientId) {
    m_scores[clientId] = DeathScoreData{&m_units.GetUnit(clientId), 0, PlayerState::None};
}

void DeathScoreKeeper::Update() {
    for (auto& [clientId, score] : m_scores) {
        if (StatedChangedToDeath(score.lastSeenState, *score.unit)) {
            ++score.deaths;
        }
        // Stored after the test and on every update, so leaving the death state arms the next
        // count: alive, dead, dead, alive, dead gives 2 deaths.
        score.lastSeenState = score.unit->steerable.GetStateManager().GetOvertakeState();
    }
}

void DeathScoreKeeper::SerializeScore(Zavediduver::BinaryStream& stream) {
    stream.WriteValue(static_cast<uint32_t>(m_scores.size()));
    for (const auto& [clientId, score] : m_scores) {
        stream.WriteValue(clientId);
        stream.WriteValue(score.deaths);
    }
}

uint32_t DeathScoreKeeper::GetDeathCount(uint32_t clientId) const {
    const auto score = m_scores.find(clientId);
    return score != m_scores.end() ? score->second.deaths : 0;
}

void DeathScoreKeeper::SetDeathCount(uint32_t clientId, uint32_t deaths) {
    if (const auto score = m_scores.find(clientId); score != m_scores.end()) {
        score->second.deaths = deaths;
    }
}

} // namespace Zaro
