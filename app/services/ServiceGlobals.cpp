#include "app/services/ServiceGlobals.h"

#include "app/services/GameServices.h"
#include "app/services/PlatformAccount.h"
#include "app/services/PlatformAccountSystem.h"
#include "app/services/PlatformAchievements.h"
#include "app/services/PlatformCloudStorage.h"
#include "app/services/PlatformLeaderboard.h"

ThirdParty::GameServices* g_gameServices = nullptr;

// The queues are defined before the services, which push onto them, so they are destroyed
// after them.
ThirdParty::ClosureQueue g_accountTaskQueue("account");
ThirdParty::ClosureQueue g_achievementTaskQueue("achievement");
ThirdParty::ClosureQueue g_leaderboardTaskQueue("leaderboard");
ThirdParty::ClosureQueue g_cloudTaskQueue("cloud storage");

// Destroyed at exit in the reverse order: the account, and with it the connection and every
// answer still under way, goes before the services those answers reach.
std::unique_ptr<ThirdParty::PlatformAccountSystem> g_platformAccountSystem;
std::unique_ptr<ThirdParty::PlatformAchievements> g_platformAchievements;
std::unique_ptr<ThirdParty::PlatformLeaderboard> g_platformLeaderboard;
std::unique_ptr<ThirdParty::PlatformCloudStorage> g_platformCloudStorage;
std::unique_ptr<ThirdParty::PlatformAccount> g_platformAccount;

ThirdParty::AccountSystem* g_tpAccountSystem = nullptr;
ThirdParty::Account* g_tpAccount = nullptr;
ThirdParty::Achievements* g_tpAchievements = nullptr;
ThirdParty::Leaderboard* g_tpLeaderboard = nullptr;
ThirdParty::CloudStorage* g_tpCloudStorage = nullptr;
