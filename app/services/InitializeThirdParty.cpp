/*
 * Builds the platform services in order of dependency, wires them together, publishes them through
 * the g_tp pointers and takes them down again. The g_platform pointers own the objects and the
 * g_tp pointers only borrow them, so the borrowed ones are set last and cleared first. Starting, a
 * failed start and shutdown all go through ReleaseThirdParty, which also copes with services that
 * were built only in part.
 */
#include "app/services/InitializeThirdParty.h"

#include "app/services/AccountSystemException.h"
#include "app/services/OfflineGameServicesFactory.h"
#include "app/services/PlatformAccount.h"
#include "app/services/PlatformAccountSystem.h"
#include "app/services/PlatformAchievements.h"
#include "app/services/PlatformCloudStorage.h"
#include "app/services/PlatformLeaderboard.h"
#include "app/services/ServiceGlobals.h"
#include "core/session/achievements/AchievementManager.h"
#include "core/session/achievements/ActiveAchievementFactoryImpl.h"
#include "engine/scenes/Application.h"

#include <string>

namespace {

// The account goes first: with it goes the connection, which waits for or gives up every
// answer still under way, so that no answer reaches a service destroyed after it. What the
// answers queued is dropped before the services it names.
void ReleaseThirdParty() {
    g_tpAccountSystem = nullptr;
    g_tpAccount = nullptr;
    g_tpAchievements = nullptr;
    g_tpLeaderboard = nullptr;
    g_tpCloudStorage = nullptr;
    g_platformAccount.reset();
    for (ThirdParty::ClosureQueue* queue : {&g_accountTaskQueue, &g_achievementTaskQueue,
                                            &g_leaderboardTaskQueue, &g_cloudTaskQueue}) {
        queue->Clear();
    }
    // The manager was built on a reference to the platform achievements, so it goes before them.
    Zaro::g_achievementManager.reset();
    g_platformCloudStorage.reset();
    g_platformLeaderboard.reset();
    g_platformAchievements.reset();
    g_platformAccountSystem.reset();
}

} // namespace

bool InitializeThirdParty() {
    // Static because the services are handed a reference to the factory, which has to last beyond
    // this call.
    static ThirdParty::OfflineGameServicesFactory offline;
    return InitializeThirdParty(offline);
}

bool InitializeThirdParty(ThirdParty::GameServicesFactory& factory) {
    ReleaseThirdParty();
    try {
        g_platformAccountSystem = std::make_unique<ThirdParty::PlatformAccountSystem>(factory);
        g_platformAccountSystem->AddTaskQueue(&g_accountTaskQueue);
        g_platformAccountSystem->Init();

        g_platformAchievements =
            std::make_unique<ThirdParty::PlatformAchievements>(g_achievementTaskQueue);
        g_platformAccountSystem->AddTaskQueue(&g_achievementTaskQueue);

        Zaro::g_achievementManager =
            std::make_unique<Zaro::AchievementManager>(*g_platformAchievements);
        Zaro::g_achievementManager->SetActiveAchFactory(&Zaro::g_activeAchievementFactoryImpl);

        g_platformLeaderboard =
            std::make_unique<ThirdParty::PlatformLeaderboard>(g_leaderboardTaskQueue);
        g_platformAccountSystem->AddTaskQueue(&g_leaderboardTaskQueue);

        g_platformAccount =
            std::make_unique<ThirdParty::PlatformAccount>(g_accountTaskQueue, factory);
        ThirdParty::PlatformAchievements* achievements = g_platformAchievements.get();
        Zaro::AchievementManager* manager = Zaro::g_achievementManager.get();
        // Set before Authenticate, so that even an outcome delivered at once finds it. The
        // captured pointers stay good because the account, which holds this callback, is destroyed
        // before the manager and the achievements. Each successful sign-in runs both Inits, the
        // achievements' first; a refused one runs neither.
        g_platformAccount->SetOnAuthenticationCallback(
            [achievements, manager](ThirdParty::AuthResult result) {
                if (result == ThirdParty::AuthResult::SignedIn) {
                    achievements->Init();
                    manager->Init();
                }
            });
        g_platformAccount->Authenticate();

        // Reached only when nothing above has thrown; until here, during Authenticate too, readers
        // find null.
        g_tpAccountSystem = g_platformAccountSystem.get();
        g_tpAccount = g_platformAccount.get();
        g_tpAchievements = g_platformAchievements.get();
        g_tpLeaderboard = g_platformLeaderboard.get();
        return true;
    } catch (const ThirdParty::AccountSystemException& error) {
        // Drops whatever was built before the throw, ahead of the message box, so nothing is left
        // half started while the player reads it. Other exception types pass through to the
        // caller.
        ReleaseThirdParty();
        Scena::Platform::showMessageBox(std::string("Cannot start Velmora: ") + error.what(),
                                        "Fatal Error");
        return false;
    }
}

void ShutdownThirdParty() {
    // Null after a failed start or an earlier shutdown, so Shutdown is called only on a published
    // system.
    if (g_tpAccountSystem != nullptr) {
        g_tpAccountSystem->Shutdown();
    }
    ReleaseThirdParty();
}
