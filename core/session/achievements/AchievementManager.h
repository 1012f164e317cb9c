#pragma once

#include "core/session/achievements/Achievement.h"
#include "core/session/achievements/AchievementTrigger.h"
#include "core/session/achievements/ActiveAchievement.h"
#include "foundation/utilities/Updatable.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ThirdParty {
class Achievements;
}

namespace Zaro {

class AchievementTriggerFactory;
class ActiveAchievementFactory;
class ActiveAchievementTag;
class ZaroClientInterface;

// The one place where the game decides that an achievement is earned. It keeps a copy of
// the platform's achievement list, the passive triggers over the progression record and the
// active achievements over the running game, and unlocks on the platform when a condition
// holds. Main thread only: the platform delivers its results there.
class AchievementManager : public Zavediduver::Updatable {
public:
    // The 41 names the manager asks the platform for.
    static const std::unordered_set<std::string>& m_achIDList;

    explicit AchievementManager(ThirdParty::Achievements& platform);
    ~AchievementManager() override;
    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

    void Init() const;
    bool IsInitialized() const;
    // Nothing at all until the platform is initialised; then fills the platform copy once
    // and updates the active achievements.
    void Update(float seconds) override;

    void GetAllAchievements();
    void UpdateActiveAchievements(float seconds);
    // Overwrites the record with the platform's copy of its name; false when there is none.
    bool GetAchievementInfo(ThirdParty::Achievement& info) const;

    // Neither factory is owned; the passive one belongs to the story scene that installs it.
    void SetPassiveAchFactory(AchievementTriggerFactory* factory);
    void SetActiveAchFactory(ActiveAchievementFactory* factory);

    // Run when a story floor is set up: builds triggers for the names not yet achieved and
    // sends the ones the progression already meets as achieved.
    void SyncAchievements(const std::vector<std::string>& names);
    void SyncUnsynedAchieved(const std::vector<std::string>& pending,
                             const std::vector<std::unique_ptr<AchievementTrigger>>& triggers);
    AchievementTrigger* GetAchievementTrigger(const std::string& name) const;
    // Run after a win was recorded.
    void UpdatePassiveAchievements();

    // Once per name: a name the platform did not list, or already achieved, does nothing.
    void UnlockAchievement(const std::string& name);
    // The factory's exceptions pass to the caller, and nothing is registered then.
    void AddActiveAchievement(const std::string& name, ActiveAchievementTag* tag);
    void RemoveActiveAchievement(const std::string& name);
    bool HasActiveAchievement(const std::string& name) const;
    // Drops, without unlocking, every active achievement that watches the game.
    void ForgetZaroClient(const ZaroClientInterface* game);

    // The same on g_achievementManager when it exists; nothing otherwise.
    static void AddActiveAchievementGlobal(const std::string& name, ActiveAchievementTag* tag);
    static void RemoveActiveAchievementGlobal(const std::string& name);
    static void ForgetZaroClientGlobal(const ZaroClientInterface* game);

private:
    void SetAchievedInMemory(const std::string& name);

    ThirdParty::Achievements& m_platform;
    AchievementTriggerFactory* m_passiveFactory = nullptr;
    ActiveAchievementFactory* m_activeFactory = nullptr;
    std::unordered_map<std::string, ThirdParty::Achievement> m_platformCopy;
    std::unordered_map<std::string, std::unique_ptr<AchievementTrigger>> m_passiveTriggers;
    std::unordered_map<std::string, std::unique_ptr<ActiveAchievement>> m_activeAchievements;
};

const std::unordered_set<std::string>& AchievementIDList();
// The 25 passive names the story scenes synchronise, in order.
const std::vector<std::string>& EnabledPassiveAchIds();
extern const std::vector<std::string>& g_enabledPassiveAchIds;

// The process's one manager, created over the platform service at start-up.
extern std::unique_ptr<AchievementManager> g_achievementManager;

} // namespace Zaro
