/*
 * Keeps the game's view of the player's achievements, keyed by the game's names, and sends unlocks
 * to the service. Init fetches the list; its answer only queues a closure, and that closure fills
 * m_fetched and sets m_initialized when the queue is drained. Until then lookups and unlocks
 * return without effect.
 */
#include "app/services/PlatformAchievements.h"

#include "app/services/ClosureQueue.h"
#include "app/services/GameServices.h"
#include "app/services/IDDictionary.h"

#include <vector>

namespace ThirdParty {

PlatformAchievements::PlatformAchievements(ClosureQueue& queue) : m_queue(queue) {
    m_fetched.max_load_factor(1.0f);
}

void PlatformAchievements::Init() {
    if (m_initialized || g_gameServices == nullptr) {
        return;
    }
    ClosureQueue* queue = &m_queue;
    g_gameServices->FetchAllAchievements(
        [this, queue](ServiceStatus status, const std::vector<ServiceAchievement>& listed) {
            // A failed fetch leaves m_initialized false, so a later Init asks again.
            if (status != ServiceStatus::Valid) {
                queue->Push([this] { DecrementWork(); });
                return;
            }
            queue->Push([this, listed] {
                m_initialized = true;
                for (const ServiceAchievement& achievement : listed) {
                    // Ids without a game name are skipped here because TranslateAchievement would
                    // throw on them.
                    if (g_achIDDictionary.left.count(achievement.id) == 0) {
                        continue;
                    }
                    Achievement translated = TranslateAchievement(achievement);
                    // A later fetch never replaces what an earlier one stored.
                    m_fetched.try_emplace(translated.name, std::move(translated));
                }
                DecrementWork();
            });
        });
    IncrementWork();
}

void PlatformAchievements::GetAchievement(const std::string& name) {
    if (!m_onAchievementGet || !m_initialized) {
        return;
    }
    // A name that was not fetched gets no callback at all.
    const auto fetched = m_fetched.find(name);
    if (fetched != m_fetched.end()) {
        m_onAchievementGet(fetched->second);
    }
}

void PlatformAchievements::SetAchievementInMemory(const Achievement& achievement) {
    SetAchievementToStore(achievement);
}

void PlatformAchievements::SetAchievementToStore(const Achievement& achievement) {
    if (!m_initialized) {
        return;
    }
    const auto fetched = m_fetched.find(achievement.name);
    if (fetched == m_fetched.end()) {
        return;
    }
    fetched->second.achieved = true;
    if (g_gameServices != nullptr) {
        // The name was found in m_fetched, whose names all come from the dictionary, so at() finds
        // it.
        g_gameServices->UnlockAchievement(g_achIDDictionary.right.at(achievement.name));
    }
    // Reported at once and even without a connection; no result from the service is awaited.
    if (m_onStore) {
        m_onStore(AchievementSummary{achievement.name, 100, 100});
    }
}

Achievement PlatformAchievements::TranslateAchievement(const ServiceAchievement& achievement) {
    Achievement translated;
    translated.name = g_achIDDictionary.left.at(achievement.id);
    translated.displayName = achievement.name;
    translated.description = achievement.description;
    translated.achieved = achievement.state == ServiceAchievementState::Unlocked;
    return translated;
}

} // namespace ThirdParty
