#pragma once

#include "app/services/ClosureQueue.h"

#include <memory>

namespace ThirdParty {
class Account;
class AccountSystem;
class Achievements;
class CloudStorage;
class Leaderboard;
class PlatformAccount;
class PlatformAccountSystem;
class PlatformAchievements;
class PlatformCloudStorage;
class PlatformLeaderboard;
} // namespace ThirdParty

// The process's platform services. The queues carry each service's results to the main
// thread. The owning pointers are filled by InitializeThirdParty and emptied by
// ShutdownThirdParty; the interface pointers publish the same objects to the game, and are
// null while the services are not running. The cloud storage is never created, so file
// access stays in the writable folder.
extern ThirdParty::ClosureQueue g_accountTaskQueue;
extern ThirdParty::ClosureQueue g_achievementTaskQueue;
extern ThirdParty::ClosureQueue g_leaderboardTaskQueue;
extern ThirdParty::ClosureQueue g_cloudTaskQueue;

extern std::unique_ptr<ThirdParty::PlatformAccountSystem> g_platformAccountSystem;
extern std::unique_ptr<ThirdParty::PlatformAchievements> g_platformAchievements;
extern std::unique_ptr<ThirdParty::PlatformLeaderboard> g_platformLeaderboard;
extern std::unique_ptr<ThirdParty::PlatformCloudStorage> g_platformCloudStorage;
extern std::unique_ptr<ThirdParty::PlatformAccount> g_platformAccount;

extern ThirdParty::AccountSystem* g_tpAccountSystem;
extern ThirdParty::Account* g_tpAccount;
extern ThirdParty::Achievements* g_tpAchievements;
extern ThirdParty::Leaderboard* g_tpLeaderboard;
extern ThirdParty::CloudStorage* g_tpCloudStorage;
