/*
 * Adds this game's deaths to the total captured at creation and compares the shared counter with
 * the target.
 */
#include "core/session/achievements/DeathCountAch.h"

#include "core/session/scores/ScoreInterpolator.h"

namespace Zaro {

DeathCountAch::DeathCountAch(std::string name, ScoreInterpolator& scores, uint32_t target,
                             uint32_t& counter)
    : ActiveAchievement(std::move(name)), m_scores(&scores), m_target(target), m_counter(&counter),
      m_base(counter) {}

void DeathCountAch::Update(float) {
    // This is a running count, so it is added to the fixed base and not to the counter: base 95
    // and 5 deaths give 100 however often this runs.
    const uint32_t deaths = m_scores->GetScore(m_clientID).deathCount;
    // Until the first death the saved total stays as loaded.
    if (deaths != 0) {
        *m_counter = m_base + deaths;
    }
}

bool DeathCountAch::IsAchieved() const {
    return *m_counter >= m_target;
}

} // namespace Zaro
