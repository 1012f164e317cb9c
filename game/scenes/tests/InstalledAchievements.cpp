/*
 * Puts a process-wide achievement manager over a scripted platform that lists three death
 * achievements, and takes it away again. The constructor completes the platform's fetch before the
 * manager is made, then hands over the factory and runs one update. The destructor resets the
 * manager and the active-achievement data, the two globals that would otherwise carry over.
 */
#include "game/scenes/tests/InstalledAchievements.h"

#include "core/session/achievements/AchievementManager.h"
#include "core/session/achievements/ActiveAchievementData.h"
#include "core/session/achievements/ActiveAchievementFactoryImpl.h"

#include <memory>
#include <string>
#include <vector>

namespace GameScenesTesting {

namespace {

const std::vector<std::string>& DeathAchievements() {
    static const std::vector<std::string> names = {"DIE_100", "DIE_1337", "DIE_WITH_OTHERS"};
    return names;
}

} // namespace

InstalledAchievements::InstalledAchievements()
    : m_platform(Zaro::testing::ScriptedAchievements::Listed(DeathAchievements())) {
    m_platform.CompleteFetch();
    Zaro::g_achievementManager = std::make_unique<Zaro::AchievementManager>(m_platform);
    Zaro::g_achievementManager->SetActiveAchFactory(&Zaro::g_activeAchievementFactoryImpl);
    Zaro::g_achievementManager->Update(0.0f);
}

InstalledAchievements::~InstalledAchievements() {
    // The manager was built over m_platform, so it goes in the destructor body, while that member
    // still exists.
    Zaro::g_achievementManager.reset();
    Zaro::g_activeAchievementData = Zaro::ActiveAchievementData{};
}

bool InstalledAchievements::WatchDeathsOf(const Zaro::ZaroClientInterface& game) {
    for (const std::string& name : DeathAchievements()) {
        if (!Zaro::g_achievementManager->HasActiveAchievement(name)) {
            return false;
        }
    }
    // Compares addresses: another client object gives false.
    return Zaro::g_activeAchievementFactoryImpl.GetZaroClient() == &game;
}

} // namespace GameScenesTesting
