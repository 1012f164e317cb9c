/*
 * The first update asks the claim, if there is one, and adds at most one; IsAchieved reads the
 * live counter, so another achievement's increment can meet this target too.
 */
#include "core/session/achievements/SingleCountIncrementAch.h"

namespace Zaro {

SingleCountIncrementAch::SingleCountIncrementAch(std::string name, uint32_t& counter,
                                                 uint32_t target, CountClaim claim)
    : ActiveAchievement(std::move(name)), m_counter(&counter), m_target(target),
      m_claim(std::move(claim)) {}

void SingleCountIncrementAch::Update(float) {
    if (m_done) {
        return;
    }
    if (!m_claim || m_claim()) {
        ++*m_counter;
    }
    m_done = true;
}

bool SingleCountIncrementAch::IsAchieved() const {
    return *m_counter >= m_target;
}

} // namespace Zaro
