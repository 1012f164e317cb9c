/*
 * Decides when the world may take its next step. Ticks from clients set a flag, ShouldUptick
 * weighs the flags against the time since the last step, and ResetTickTo clears them and restarts
 * that time once a step is taken. Late meters gather how often a client was missing and feed the
 * list of slow clients.
 */
#include "core/session/server/MultiClientTickTracker.h"

#include "foundation/utilities/Timer.h"

#include <algorithm>

namespace Zaro {

uint64_t MultiClientTickTracker::Now() const {
    return m_clock != nullptr ? m_clock->Time() : 0;
}

void MultiClientTickTracker::Create(unsigned int clientId) {
    const uint64_t now = Now();
    // The same stamp goes into both maps: as long as the two are equal and no flag is set, the
    // client counts as never having ticked.
    m_clients[clientId].lastTickTime = now;
    m_joinStamps[clientId] = now;
    UpdateLateClientCountThreshold();
}

void MultiClientTickTracker::Remove(unsigned int clientId) {
    m_clients.erase(clientId);
    m_joinStamps.erase(clientId);
    UpdateLateClientCountThreshold();
}

void MultiClientTickTracker::PlayerTicked(uint32_t clientId) {
    ClientTick& tick = m_clients[clientId];
    tick.ticked = true;
    if (m_clock != nullptr) {
        tick.lastTickTime = m_clock->Time();
    }
}

void MultiClientTickTracker::ResetTickTo(uint32_t tick) {
    m_currentTick = tick;
    ResetAllClientTicks();
    UpdateLastTickStart();
}

// Without a clock, steps are never held back. Before the timeout, every client that counts must
// have ticked; after it, a limited number may be missing. The answer clears no flags, so
// ResetTickTo has to follow a step.
bool MultiClientTickTracker::ShouldUptick() {
    if (m_clock == nullptr) {
        return true;
    }
    const uint64_t now = Now();
    // A clock set back before the last step reads as no time passed.
    if (now >= m_lastTickStart && now - m_lastTickStart >= m_tickTimeout) {
        return EnoughClientsClicked();
    }
    if (m_clients.empty()) {
        return true;
    }
    if (!HasAllClientsTicked()) {
        return false;
    }
    ImproveAllLateMeter();
    return true;
}

bool MultiClientTickTracker::HasAllClientsTicked() {
    for (const auto& [clientId, tick] : m_clients) {
        // With the time stamp check on, a client that has not ticked since it joined does not hold
        // up the others.
        if (!tick.ticked && TimeStampCheck(clientId, tick.lastTickTime)) {
            return false;
        }
    }
    return true;
}

bool MultiClientTickTracker::EnoughClientsClicked() {
    uint32_t late = 0;
    for (auto& [clientId, tick] : m_clients) {
        if (tick.ticked) {
            // The meter is unsigned, so it stops at 0 instead of wrapping round.
            tick.lateMeter = tick.lateMeter > 0 ? tick.lateMeter - 1 : 0;
        } else {
            ++late;
            ++tick.lateMeter;
        }
    }
    return late <= m_lateClientThreshold;
}

std::vector<uint32_t> MultiClientTickTracker::GetSlowClients() {
    std::vector<uint32_t> slow;
    for (const auto& [clientId, tick] : m_clients) {
        if (tick.lateMeter > m_slowMeterLimit || IsStartTickTimeout(clientId)) {
            slow.push_back(clientId);
        }
    }
    return slow;
}

bool MultiClientTickTracker::HasEverTicked(uint32_t clientId) {
    const ClientTick& tick = m_clients[clientId];
    // The flag alone would not do, as it is cleared at each reset; a later tick time still shows
    // an earlier tick.
    return tick.ticked || tick.lastTickTime != m_joinStamps[clientId];
}

bool MultiClientTickTracker::TimeStampCheck(uint32_t clientId, uint64_t time) {
    return !m_timeStampCheck || time != m_joinStamps[clientId];
}

bool MultiClientTickTracker::IsStartTickTimeout(uint32_t clientId) {
    if (m_clock == nullptr || HasEverTicked(clientId)) {
        return false;
    }
    const uint64_t now = m_clock->Time();
    const uint64_t last = m_clients[clientId].lastTickTime;
    // The first test keeps the unsigned difference from wrapping when the clock has been set back.
    return now >= last && now - last >= m_startTickTimeout;
}

void MultiClientTickTracker::ImproveAllLateMeter() {
    for (auto& [clientId, tick] : m_clients) {
        if (tick.lateMeter > 0) {
            --tick.lateMeter;
        }
    }
}

void MultiClientTickTracker::ResetAllClientTicks() {
    for (auto& [clientId, tick] : m_clients) {
        tick.ticked = false;
    }
}

void MultiClientTickTracker::UpdateLastTickStart() {
    if (m_clock != nullptr) {
        m_lastTickStart = m_clock->Time();
    }
}

void MultiClientTickTracker::UpdateLateClientCountThreshold() {
    const auto n = static_cast<uint32_t>(m_clients.size());
    // A quarter of the clients, rounded up, and at least 1: 4 clients give 7 >> 2 = 1, 5 give 8 >>
    // 2 = 2, and none give 1.
    m_lateClientThreshold = std::max<uint32_t>(1, (n + 3) >> 2);
}

} // namespace Zaro
