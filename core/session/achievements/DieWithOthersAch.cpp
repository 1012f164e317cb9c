/*
 * Polls the death counts on each update and notices a death as a difference from the count
 * remembered last time, first for the player and then for the other units.
 */
#include "core/session/achievements/DieWithOthersAch.h"

#include "core/session/scores/ScoreInterpolator.h"
#include "core/units/SteerableUnitManager.h"
#include "core/units/VectorMath.h"

namespace Zaro {

DieWithOthersAch::DieWithOthersAch(std::string name, SteerableUnitManager& units,
                                   ScoreInterpolator& scores)
    : ActiveAchievement(std::move(name)), m_units(&units), m_scores(&scores) {
    m_lastDeathCounts.max_load_factor(1.0f);
}

uint32_t DieWithOthersAch::GetDeathCount(uint32_t clientId) {
    return m_scores->GetScore(clientId).deathCount;
}

void DieWithOthersAch::Update(float seconds) {
    if (m_achieved || !m_units->HasClient(m_clientID)) {
        return;
    }
    // An unseen client is remembered as 0, so a count above 0 on the first update reads as a
    // change.
    if (m_lastDeathCounts[m_clientID] != GetDeathCount(m_clientID)) {
        m_sinceOwnDeath = 0.0f;
    }
    // With updates of 0.25 seconds the values are 0.25, 0.5 and 0.75 inside the window, and 1.0 is
    // outside it.
    m_sinceOwnDeath += seconds;

    const GeometryLib::FPoint own = m_units->GetUnit(m_clientID).steerable.GetPosition();
    for (const auto& [clientId, unit] : m_units->GetRaw()) {
        const uint32_t deaths = GetDeathCount(clientId);
        uint32_t& remembered = m_lastDeathCounts[clientId];
        if (clientId != m_clientID && m_sinceOwnDeath < m_window &&
            Length(unit.steerable.GetPosition() - own) <= m_radius && remembered != deaths) {
            m_achieved = true;
            return;
        }
        // Stored even when the death was too far away or too late, so it cannot count on a later
        // update.
        remembered = deaths;
    }
}

} // namespace Zaro
