// Starting the platform services over the scripted platform layer: what is made in which
// order and published, a start the platform layer refuses, a second start, and the
// achievement manager running over the wrappers.
#include "app/services/AccountSystemException.h"
#include "app/services/GameServices.h"
#include "app/services/IDDictionary.h"
#include "app/services/InitializeThirdParty.h"
#include "app/services/PlatformAccount.h"
#include "app/services/PlatformAccountSystem.h"
#include "app/services/PlatformAchievements.h"
#include "app/services/PlatformLeaderboard.h"
#include "app/services/ServiceGlobals.h"
#include "core/session/achievements/AchievementManager.h"
#include "engine/scenes/Application.h"
#include "testsupport/services/ScriptedGameServicesFactory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ThirdParty {
namespace {

using testing::ScriptedGameServicesFactory;

// Which of the process's service objects exist, as "name" for an owning pointer that is set
// and "tp name" for a published one.
std::vector<std::string> Existing() {
    // Names come out in the order of the calls below, not in the order the objects were made. A
    // sequence is proved by comparing snapshots taken at different moments, and expected lists
    // have to follow this order.
    std::vector<std::string> existing;
    const auto add = [&](bool set, const char* name) {
        if (set) {
            existing.push_back(name);
        }
    };
    add(g_platformAccountSystem != nullptr, "account system");
    add(g_platformAchievements != nullptr, "achievements");
    add(Zaro::g_achievementManager != nullptr, "manager");
    add(g_platformLeaderboard != nullptr, "leaderboard");
    add(g_platformAccount != nullptr, "account");
    add(g_platformCloudStorage != nullptr, "cloud storage");
    add(g_tpAccountSystem != nullptr, "tp account system");
    add(g_tpAccount != nullptr, "tp account");
    add(g_tpAchievements != nullptr, "tp achievements");
    add(g_tpLeaderboard != nullptr, "tp leaderboard");
    add(g_tpCloudStorage != nullptr, "tp cloud storage");
    add(g_gameServices != nullptr, "connection");
    return existing;
}

// Notes what existed when the platform layer was readied and when the connection was made.
class WatchedFactory : public ScriptedGameServicesFactory {
public:
    // The snapshot comes before the base call, so it shows what was there when the layer was asked
    // to start, and it is kept even if that call throws.
    void Initialize() override {
        atInitialize = Existing();
        ScriptedGameServicesFactory::Initialize();
    }
    std::unique_ptr<GameServices> Create(GameServices::SignInCallback onSignInFinished) override {
        atCreate = Existing();
        return ScriptedGameServicesFactory::Create(std::move(onSignInFinished));
    }

    std::vector<std::string> atInitialize;
    std::vector<std::string> atCreate;
};

// Text and title of the message boxes, in the order shown. A handler without captures fills it,
// hence a global; the fixture's constructor empties it so that one test's boxes do not reach the
// next.
std::vector<std::pair<std::string, std::string>> g_messageBoxes;

class StartupThreaded : public ::testing::Test {
protected:
    StartupThreaded() {
        g_messageBoxes.clear();
        Scena::Platform::setMessageBoxHandler(
            [](const std::string& text, const std::string& title) {
                g_messageBoxes.emplace_back(text, title);
            });
    }
    // The services go before the platform layers they run on.
    ~StartupThreaded() override {
        // Members are destroyed after this body, so both factories are still alive here. The call
        // also follows tests that have already shut down or whose start failed, so it has to
        // accept that nothing is left.
        ShutdownThirdParty();
        Scena::Platform::setMessageBoxHandler(nullptr);
    }
    // Every answer comes, then one frame runs what they queued.
    void Frame(ScriptedGameServicesFactory& layer) {
        // Waiting first makes the frame repeatable: an answer that came after Update would slip
        // into a later frame. The account system goes before the manager, so the manager can use
        // in the same frame what the results brought. A request started by one of these results
        // needs another call.
        layer.WaitForAnswers();
        g_tpAccountSystem->Update(0.016f);
        Zaro::g_achievementManager->Update(0.016f);
    }

    WatchedFactory factory;
    ScriptedGameServicesFactory second;
};

ServiceAchievement Listed(const std::string& name) {
    return ServiceAchievement{g_achIDDictionary.right.at(name), name, "",
                              ServiceAchievementState::Revealed};
}

TEST_F(StartupThreaded, TheServicesAreMadeThenTheAccountSignsInThenAllArePublished) {
    ASSERT_TRUE(InitializeThirdParty(factory));
    // Only the account system exists at this point, so the layer is readied after it and before
    // the other services.
    EXPECT_EQ(factory.atInitialize, std::vector<std::string>{"account system"});
    EXPECT_EQ(factory.atCreate, (std::vector<std::string>{"account system", "achievements",
                                                          "manager", "leaderboard", "account"}))
        << "the account signs in before anything is published";
    // Compared with the snapshot at Create, the four published pointers and the connection have
    // been added. Cloud storage appears in neither form, because this start makes none.
    EXPECT_EQ(Existing(),
              (std::vector<std::string>{"account system", "achievements", "manager", "leaderboard",
                                        "account", "tp account system", "tp account",
                                        "tp achievements", "tp leaderboard", "connection"}));
    EXPECT_EQ(g_tpAccountSystem, g_platformAccountSystem.get());
    EXPECT_EQ(g_tpAccount, g_platformAccount.get());
    EXPECT_EQ(g_tpAchievements, g_platformAchievements.get());
    EXPECT_EQ(g_tpLeaderboard, g_platformLeaderboard.get());
    EXPECT_EQ(g_tpAccountSystem->GetSystemName(), "Scripted service");
    EXPECT_TRUE(g_messageBoxes.empty());

    ShutdownThirdParty();
    EXPECT_TRUE(Existing().empty());
}

TEST_F(StartupThreaded, APlatformLayerThatCannotStartEndsTheLaunchWithAMessage) {
    factory.FailInitialize("the service is missing");
    EXPECT_FALSE(InitializeThirdParty(factory));
    EXPECT_EQ(g_messageBoxes,
              (std::vector<std::pair<std::string, std::string>>{
                  {"Cannot start Velmora: the service is missing", "Fatal Error"}}));
    // The account system was already made when the layer was asked to start, so an empty list
    // means the failure path took it down again.
    EXPECT_TRUE(Existing().empty()) << "nothing half-started stays behind";
    EXPECT_EQ(factory.Connections(), 0u);
}

TEST_F(StartupThreaded, ASignInFetchesTheAchievementsAndTheManagerUnlocksThroughTheService) {
    // The answers are scripted before the start because InitializeThirdParty itself begins the
    // sign-in.
    factory.ScriptSignIns({SignInStatus::Valid});
    factory.SetSelf(ServicePlayer{"p-1", "Ilsa"});
    // The sign-in starts two fetches, the wrapper's and the manager's; one of them fails.
    factory.ScriptAchievementFetch(ServiceStatus::Valid, {Listed("GOT_CAKE"), Listed("DIE_100")});
    ASSERT_TRUE(InitializeThirdParty(factory));
    Frame(factory); // the sign-in's result runs: both fetches start
    Frame(factory); // their results run, and the manager copies the platform's list
    EXPECT_EQ(g_tpAccount->GetUsername(), "Ilsa");
    ASSERT_TRUE(Zaro::g_achievementManager->IsInitialized());
    // The lookup goes by the name field. DIE_100 is in the fetched list and is found; BEAT_1_LEVEL
    // is not and gives false.
    Achievement info{"DIE_100", "", "", false};
    EXPECT_TRUE(Zaro::g_achievementManager->GetAchievementInfo(info));
    info.name = "BEAT_1_LEVEL";
    EXPECT_FALSE(Zaro::g_achievementManager->GetAchievementInfo(info));

    // The manager has the process's active factory: the cake is unlocked as it is added.
    Zaro::g_achievementManager->AddActiveAchievement("GOT_CAKE", nullptr);
    // None of these three calls may add an unlock at the service: GOT_CAKE was unlocked by the add
    // above, and the other two names were neither fetched nor added as active. Unlocked() thus
    // holds a single entry, written as the service's id and not as the game's name.
    Zaro::g_achievementManager->UnlockAchievement("GOT_CAKE");
    Zaro::g_achievementManager->UnlockAchievement("END_WITH_MONEY");
    Zaro::g_achievementManager->UnlockAchievement("BEAT_1_LEVEL");
    EXPECT_EQ(factory.Unlocked(), std::vector<std::string>{"velmora.achievement.got_cake"});
}

TEST_F(StartupThreaded, ASecondStartReplacesEveryServiceAndDropsTheFirstOnesResults) {
    ScriptedGameServicesFactory& first = factory;
    first.ScriptSignIns({SignInStatus::Valid});
    first.ScriptAchievementFetch(ServiceStatus::Valid, {Listed("GOT_CAKE")});
    ASSERT_TRUE(InitializeThirdParty(first));
    Frame(first);
    Frame(first);
    ASSERT_TRUE(g_tpAchievements->IsInitialized());
    // A result of the first services still queued when they are replaced.
    g_tpLeaderboard->SetOnRecievedLeaderboardCallback(
        [](const LeaderboardElement&) { FAIL() << "a replaced service's result ran"; });
    first.ScriptScorePage(ServiceStatus::Valid,
                          ScorePage{true, "velmora.leaderboard.speedrun", {}});
    g_tpLeaderboard->RequestLeaderboard(LeaderboardFindRequest{"Speedrun", 0, 5, 0, 2});
    // Waits without an Update, so the page has arrived but its callback has not run. The size of 1
    // confirms that the second start meets a pending result.
    first.WaitForAnswers();
    ASSERT_EQ(g_leaderboardTaskQueue.Size(), 1u);

    // The task queue is a global that outlives the services, so the second start has to empty it;
    // a leftover task would run in the next Update and hit the FAIL callback.
    ASSERT_TRUE(InitializeThirdParty(second));
    EXPECT_EQ(g_leaderboardTaskQueue.Size(), 0u);
    Frame(second);
    // No sign-in was scripted for the second layer, so these stay false unless something of the
    // first start was carried over.
    EXPECT_FALSE(g_tpAchievements->IsInitialized());
    EXPECT_FALSE(Zaro::g_achievementManager->IsInitialized());
    EXPECT_FALSE(g_tpAccount->IsAuthenticated());
    EXPECT_EQ(second.Connections(), 1u);
    EXPECT_EQ(g_gameServices != nullptr, true);
}

TEST_F(StartupThreaded, OfflineTheStartSucceedsAndTheManagerNeverUnlocks) {
    ASSERT_TRUE(InitializeThirdParty());
    std::vector<AuthResult> results;
    // Set after the start and yet in time for the silent sign-in, because results are delivered
    // from Update and not from the call that started them. One Update gives both entries: the
    // first refusal opens the sign-in screen, whose own refusal runs in the same pass.
    g_tpAccount->SetOnAuthenticationCallback([&](AuthResult result) { results.push_back(result); });
    g_tpAccountSystem->Update(0.016f);
    EXPECT_EQ(results, (std::vector<AuthResult>{AuthResult::NotSignedIn, AuthResult::NotSignedIn}))
        << "the silent sign-in and the screen it reopens are both refused";
    EXPECT_FALSE(g_tpAccount->IsAuthenticated());
    EXPECT_EQ(g_tpAccount->GetUsername(), "");
    EXPECT_EQ(g_tpAccountSystem->GetSystemName(), "Offline");
    EXPECT_EQ(g_tpCloudStorage, nullptr);

    int pages = 0;
    g_tpLeaderboard->SetOnRecievedLeaderboardCallback([&](const LeaderboardElement&) { ++pages; });
    g_tpLeaderboard->RequestLeaderboard(LeaderboardFindRequest{"Speedrun", -5, 4, 1, 0});
    g_tpAchievements->Init();
    g_tpAccountSystem->Update(0.016f);
    Zaro::g_achievementManager->Update(0.016f);
    EXPECT_EQ(pages, 0);
    EXPECT_FALSE(g_tpAchievements->IsInitialized());
    // With the manager uninitialised the unlock has to be harmless, and the name stays unknown to
    // the lookup that follows.
    Zaro::g_achievementManager->UnlockAchievement("GOT_CAKE");
    Achievement info{"GOT_CAKE", "", "", false};
    EXPECT_FALSE(Zaro::g_achievementManager->GetAchievementInfo(info));
}

} // namespace
} // namespace ThirdParty
