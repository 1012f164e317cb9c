/*
 * Tracks achievements along two paths that share a copy of the platform's list. Passive triggers
 * are built by SyncAchievements and checked by UpdatePassiveAchievements, which marks the met ones
 * in memory and stores them in one batch. Active achievements are updated each frame and also
 * whenever one is added, and are unlocked one at a time through UnlockAchievement. The copy's
 * achieved flag keeps an unlocked name from being sent again on the active path. The static
 * functions forward to the global manager if it exists.
 */
#include "core/session/achievements/AchievementManager.h"

#include "core/session/achievements/AchievementTriggerFactory.h"
#include "core/session/achievements/Achievements.h"
#include "core/session/achievements/ActiveAchievementFactory.h"

namespace Zaro {

std::unique_ptr<AchievementManager> g_achievementManager;

const std::unordered_set<std::string>& AchievementIDList() {
    // The strings are keys handed to the platform as they stand, and the copy is keyed by the
    // names it reports back, so spelling must agree everywhere a name is used.
    static const std::unordered_set<std::string> names{
        "TEST_ACHIEVEMENT",
        "BEAT_1_LEVEL",
        "BEAT_10_LEVELS",
        "BEAT_50_LEVELS",
        "BEAT_100_LEVELS",
        "DEATH_GOLD_1",
        "DEATH_GOLD_10",
        "DEATH_GOLD_50",
        "DEATH_GOLD_100",
        "TIMER_GOLD_1",
        "TIMER_GOLD_10",
        "TIMER_GOLD_50",
        "TIMER_GOLD_100",
        "BEAT_SINGLE_PLAYER",
        "END_WITH_MONEY",
        "END_WITHOUT_MONEY",
        "LIMITED_LIVES_2",
        "LIMITED_LIVES_1",
        "LIMITED_LIVES_0",
        "BEAT_GAME_WITH_ALL_MODES",
        "PLAYED_MULTIPLAYER",
        "VISITED_WEBSITE",
        "VISITED_STEAM",
        "VISITED_ANDROID",
        "VISTED_FORUMS",
        "DEFEAT_BOSS_1",
        "DEFEAT_BOSS_2",
        "DEFEAT_BOSS_3",
        "DEFEAT_BOSS_4",
        "DIE_100",
        "DIE_1337",
        "TIME_ATTACK_GOLD_1",
        "TIME_ATTACK_GOLD_10",
        "TIME_ATTACK_GOLD_50",
        "TIME_ATTACK_GOLD_100",
        "KILL_BOSS_BOMBS_ONLY",
        "KILL_BOSS_SPIKE_ONLY",
        "KILL_BOSS_NO_DEATH",
        "MULTIPLAYER_JOIN_10",
        "DIE_WITH_OTHERS",
        "GOT_CAKE",
    };
    return names;
}

// The set lives inside the function, so AchievementIDList() works even during static
// initialisation, whereas this reference is usable only once it has been bound.
const std::unordered_set<std::string>& AchievementManager::m_achIDList = AchievementIDList();

const std::vector<std::string>& EnabledPassiveAchIds() {
    // Each of these names is also in AchievementIDList(). One that was not would never be
    // requested, and SyncAchievements would skip it once the copy is filled.
    static const std::vector<std::string> names{
        "BEAT_1_LEVEL",        "BEAT_10_LEVELS",
        "BEAT_50_LEVELS",      "BEAT_100_LEVELS",
        "DEATH_GOLD_1",        "DEATH_GOLD_10",
        "DEATH_GOLD_50",       "DEATH_GOLD_100",
        "TIMER_GOLD_1",        "TIMER_GOLD_10",
        "TIMER_GOLD_50",       "TIMER_GOLD_100",
        "DEFEAT_BOSS_1",       "DEFEAT_BOSS_2",
        "DEFEAT_BOSS_3",       "DEFEAT_BOSS_4",
        "TIME_ATTACK_GOLD_1",  "TIME_ATTACK_GOLD_10",
        "TIME_ATTACK_GOLD_50", "TIME_ATTACK_GOLD_100",
        "BEAT_SINGLE_PLAYER",  "BEAT_GAME_WITH_ALL_MODES",
        "LIMITED_LIVES_2",     "LIMITED_LIVES_1",
        "LIMITED_LIVES_0",
    };
    return names;
}

const std::vector<std::string>& g_enabledPassiveAchIds = EnabledPassiveAchIds();

namespace {

// The platform reads only the name of what it is asked to unlock.
ThirdParty::Achievement NameOnly(const std::string& name) {
    ThirdParty::Achievement achievement;
    achievement.name = name;
    return achievement;
}

} // namespace

AchievementManager::AchievementManager(ThirdParty::Achievements& platform) : m_platform(platform) {
    m_platformCopy.max_load_factor(1.0f);
    m_passiveTriggers.max_load_factor(1.0f);
    m_activeAchievements.max_load_factor(1.0f);
}

AchievementManager::~AchievementManager() = default;

void AchievementManager::Init() const {
    m_platform.Init();
}

bool AchievementManager::IsInitialized() const {
    return m_platform.IsInitialized();
}

void AchievementManager::Update(float seconds) {
    if (!m_platform.IsInitialized()) {
        return;
    }
    // The copy is filled before the active achievements run, because UnlockAchievement ignores a
    // name that has no entry in it.
    GetAllAchievements();
    UpdateActiveAchievements(seconds);
}

void AchievementManager::GetAllAchievements() {
    // Filled once, in the first frame after the platform's fetch succeeded.
    if (!m_platformCopy.empty()) {
        return;
    }
    m_platform.SetOnAchievementGetCallback([this](const ThirdParty::Achievement& achievement) {
        m_platformCopy[achievement.name] = achievement;
    });
    // The callback runs inside GetAchievement, so the copy is complete when this loop ends. If the
    // platform knows none of the names, the copy stays empty and the next frame asks again.
    for (const std::string& name : m_achIDList) {
        m_platform.GetAchievement(name);
    }
}

void AchievementManager::UpdateActiveAchievements(float seconds) {
    for (auto it = m_activeAchievements.begin(); it != m_activeAchievements.end();) {
        ActiveAchievement& achievement = *it->second;
        achievement.Update(seconds);
        // Achieved comes first: an achievement that is also done is unlocked, not dropped.
        if (achievement.IsAchieved()) {
            // The key belongs to the map entry, so the unlock has to come before the erase.
            UnlockAchievement(it->first);
            it = m_activeAchievements.erase(it);
        } else if (achievement.ShouldRemove()) {
            it = m_activeAchievements.erase(it);
        } else {
            ++it;
        }
    }
}

bool AchievementManager::GetAchievementInfo(ThirdParty::Achievement& info) const {
    // The caller's info.name is the search key; on a miss the record is left untouched.
    const auto copy = m_platformCopy.find(info.name);
    if (copy == m_platformCopy.end()) {
        return false;
    }
    info = copy->second;
    return true;
}

void AchievementManager::SetPassiveAchFactory(AchievementTriggerFactory* factory) {
    m_passiveFactory = factory;
}

void AchievementManager::SetActiveAchFactory(ActiveAchievementFactory* factory) {
    m_activeFactory = factory;
}

void AchievementManager::SyncAchievements(const std::vector<std::string>& names) {
    // Without a factory nothing can tell met names from unmet ones, so none is sent.
    if (m_passiveFactory == nullptr) {
        return;
    }
    std::vector<std::string> pending;
    // An empty copy says nothing about what is achieved, so every name stays pending. With a
    // filled copy, unlisted and achieved names are skipped, and an active achievement of the same
    // name is dropped. If BEAT_1_LEVEL is achieved and BEAT_10_LEVELS is not, only BEAT_10_LEVELS
    // is pending.
    if (m_platformCopy.empty()) {
        pending = names;
    } else {
        for (const std::string& name : names) {
            const auto copy = m_platformCopy.find(name);
            if (copy == m_platformCopy.end() || copy->second.achieved) {
                m_activeAchievements.erase(name);
                continue;
            }
            pending.push_back(name);
        }
    }
    std::vector<std::unique_ptr<AchievementTrigger>> triggers = m_passiveFactory->Create(pending);
    // Must run before the loop below, which moves triggers out of the vector and leaves null
    // pointers that GetName() cannot be called on.
    SyncUnsynedAchieved(pending, triggers);
    for (std::unique_ptr<AchievementTrigger>& trigger : triggers) {
        // A trigger registered by an earlier floor keeps its place.
        const std::string name = trigger->GetName();
        // When the name is already registered, try_emplace does not take the new trigger, which is
        // then destroyed with the vector.
        m_passiveTriggers.try_emplace(name, std::move(trigger));
    }
}

void AchievementManager::SyncUnsynedAchieved(
    const std::vector<std::string>& pending,
    const std::vector<std::unique_ptr<AchievementTrigger>>& triggers) {
    // The factory returns triggers only for unmet names, so a pending name without a trigger
    // counts as met. With BEAT_1_LEVEL and BEAT_10_LEVELS pending and a trigger only for the
    // second, BEAT_1_LEVEL is sent.
    std::unordered_set<std::string> unmet;
    for (const auto& trigger : triggers) {
        unmet.insert(trigger->GetName());
    }
    bool sent = false;
    for (const std::string& name : pending) {
        if (unmet.count(name) != 0) {
            continue;
        }
        SetAchievedInMemory(name);
        const auto copy = m_platformCopy.find(name);
        if (copy != m_platformCopy.end()) {
            // Marking the copy makes the next synchronisation skip this name. While the copy is
            // still empty there is no entry to mark, and only the platform is told.
            copy->second.achieved = true;
        }
        sent = true;
    }
    if (sent) {
        m_platform.Store();
    }
}

// Returns null for an unregistered name. The manager keeps ownership, and the pointer dangles once
// UpdatePassiveAchievements drops that trigger.
AchievementTrigger* AchievementManager::GetAchievementTrigger(const std::string& name) const {
    const auto trigger = m_passiveTriggers.find(name);
    return trigger != m_passiveTriggers.end() ? trigger->second.get() : nullptr;
}

void AchievementManager::UpdatePassiveAchievements() {
    // The caches are shared by all triggers of a kind, so they are emptied first; otherwise
    // answers computed before the latest win could be reused.
    AchievementTrigger::InvalidateAllCache();
    bool dropped = false;
    for (auto it = m_passiveTriggers.begin(); it != m_passiveTriggers.end();) {
        if (it->second->AchievedCached()) {
            SetAchievedInMemory(it->first);
            it = m_passiveTriggers.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    // One Store call sends everything this pass set in memory, and a pass that met nothing sends
    // nothing.
    if (dropped) {
        m_platform.Store();
    }
}

void AchievementManager::SetAchievedInMemory(const std::string& name) {
    // This only marks the name; the caller has to follow with Store, once for its whole batch.
    m_platform.SetAchievementInMemory(NameOnly(name));
}

void AchievementManager::UnlockAchievement(const std::string& name) {
    const auto copy = m_platformCopy.find(name);
    if (copy == m_platformCopy.end() || copy->second.achieved) {
        return;
    }
    // The flag is set before the platform is called, so a repeated unlock stops at the check
    // above.
    copy->second.achieved = true;
    m_platform.SetAchievementToStore(NameOnly(name));
}

// The closing update runs over all active achievements with zero elapsed time, not just the new
// one. A SingleTriggerAch is achieved by that update and is already erased on return, so
// HasActiveAchievement then gives false. Do not call this from an achievement's own Update: it
// inserts into and erases from the map being walked.
void AchievementManager::AddActiveAchievement(const std::string& name, ActiveAchievementTag* tag) {
    if (m_activeFactory == nullptr || m_activeAchievements.count(name) != 0) {
        return;
    }
    const auto copy = m_platformCopy.find(name);
    if (copy != m_platformCopy.end() && copy->second.achieved) {
        return;
    }
    m_activeAchievements.emplace(name, m_activeFactory->Create(name, tag));
    // An achievement whose condition already holds is unlocked during the call.
    UpdateActiveAchievements(0.0f);
}

void AchievementManager::RemoveActiveAchievement(const std::string& name) {
    // Nothing is unlocked, and a name that is not active is ignored.
    m_activeAchievements.erase(name);
}

bool AchievementManager::HasActiveAchievement(const std::string& name) const {
    return m_activeAchievements.count(name) != 0;
}

void AchievementManager::ForgetZaroClient(const ZaroClientInterface* game) {
    // An achievement tied to no game has a null watched game, so a null argument would match and
    // drop all of those.
    if (game == nullptr) {
        return; // the achievements that read no game's parts stay
    }
    std::erase_if(m_activeAchievements,
                  [game](const auto& entry) { return entry.second->GetWatchedGame() == game; });
}

void AchievementManager::AddActiveAchievementGlobal(const std::string& name,
                                                    ActiveAchievementTag* tag) {
    if (g_achievementManager) {
        g_achievementManager->AddActiveAchievement(name, tag);
    }
}

void AchievementManager::RemoveActiveAchievementGlobal(const std::string& name) {
    if (g_achievementManager) {
        g_achievementManager->RemoveActiveAchievement(name);
    }
}

void AchievementManager::ForgetZaroClientGlobal(const ZaroClientInterface* game) {
    // A game may be destroyed when no manager exists, and its destructor ends up here.
    if (g_achievementManager) {
        g_achievementManager->ForgetZaroClient(game);
    }
}

} // namespace Zaro
