// The account over the scripted platform layer, whose answers come on threads of their own:
// when the sign-in screen is offered again, where the results run, and what is lost when too
// many arrive between two frames.
#include "app/services/ClosureQueue.h"
#include "app/services/GameServices.h"
#include "app/services/PlatformAccount.h"
#include "app/services/PlatformAccountSystem.h"
#include "app/services/PlatformLeaderboard.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/services/ScriptedGameServicesFactory.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace ThirdParty {
namespace {

using testing::ScriptedGameServicesFactory;

// An account over the scripted layer, with its queue drained as the account system does it.
struct SignInWorld {
    // The queue must be added to the system, because Update runs only the queues it was given;
    // without this line the results would pile up and the callback would never run. The callback
    // captures this, so the world has to stay at one address.
    SignInWorld() : system(factory), account(queue, factory) {
        system.AddTaskQueue(&queue);
        account.SetOnAuthenticationCallback([this](AuthResult result) {
            results.push_back(result);
            threads.push_back(std::this_thread::get_id());
        });
    }
    // Every answer comes, then one frame runs what they queued.
    void Frame() {
        // The wait comes first so that the answers are already queued when Update drains. The
        // other way round, a late answer would miss the frame and the counts below would depend on
        // thread timing.
        factory.WaitForAnswers();
        system.Update(0.016f);
    }

    // The factory and the queue are declared before the system and the account because the
    // constructors of those two take them. Members are built in this order and destroyed in
    // reverse, so the account goes while its queue still exists.
    ScriptedGameServicesFactory factory;
    ClosureQueue queue{"account"};
    PlatformAccountSystem system;
    PlatformAccount account;
    std::vector<AuthResult> results;
    std::vector<std::thread::id> threads;
};

TEST(AccountThreaded, RefusalsReopenTheSignInScreenAfterTheFirstAndThirdOnly) {
    SignInWorld world;
    // Every attempt is refused: the silent one, then each screen.
    world.account.Authenticate();
    world.Frame();
    // The silent attempt is the 1st refusal and opens one screen. That screen's refusal is the 2nd
    // and opens none, so the count stops at 1.
    EXPECT_EQ(world.factory.SignInScreens(), 1u) << "after the 1st refusal, not the 2nd";

    world.account.Authenticate();
    world.Frame();
    EXPECT_EQ(world.factory.SignInScreens(), 3u)
        << "the game's own request, refused 3rd, then the screen it reopens, refused 4th";
    // Each of the two Authenticate calls led to two refused attempts, and each refusal reached the
    // callback, hence four results.
    EXPECT_EQ(world.results, std::vector<AuthResult>(4, AuthResult::NotSignedIn));
    EXPECT_FALSE(world.account.IsAuthenticated());
    EXPECT_EQ(world.account.GetUsername(), "");
    EXPECT_EQ(world.factory.Connections(), 1u);
}

TEST(AccountThreaded, ASignInRunsItsCallbackOnlyInUpdateOnTheCallingThread) {
    SignInWorld world;
    world.factory.ScriptSignIns({SignInStatus::Valid});
    world.factory.SetSelf(ServicePlayer{"p-1", "Ilsa"});
    world.account.Authenticate();
    world.factory.WaitForAnswers();
    EXPECT_TRUE(world.results.empty()) << "the answer waits in the queue for the frame";
    // The account's own state changes as soon as the answer arrives, ahead of the callback. Code
    // that polls IsAuthenticated can therefore see true a frame before the callback has run.
    EXPECT_TRUE(world.account.IsAuthenticated());
    EXPECT_EQ(world.account.GetUsername(), "Ilsa");

    world.system.Update(0.016f);
    EXPECT_EQ(world.results, std::vector<AuthResult>{AuthResult::SignedIn});
    EXPECT_EQ(world.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(world.factory.SignInScreens(), 0u);

    // Signed in, a further request changes nothing.
    world.account.Authenticate();
    world.Frame();
    EXPECT_EQ(world.results.size(), 1u);
    EXPECT_EQ(world.factory.SignInScreens(), 0u);
    EXPECT_EQ(world.factory.Connections(), 1u);

    world.account.SignOut();
    EXPECT_FALSE(world.account.IsAuthenticated());
    EXPECT_EQ(world.account.GetUsername(), "");
}

TEST(AccountThreaded, AFailedPlayerFetchLeavesTheNameEmpty) {
    SignInWorld world;
    world.factory.ScriptSignIns({SignInStatus::Valid});
    // No player was given to the factory with SetSelf, so the sign-in succeeds while the name has
    // nothing to come from. A missing name does not undo the sign-in.
    world.account.Authenticate();
    world.Frame();
    EXPECT_TRUE(world.account.IsAuthenticated());
    EXPECT_EQ(world.account.GetUsername(), "");
}

TEST(AccountThreaded, TheSeventeenthResultBetweenTwoFramesIsDroppedAndLogged) {
    Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
    SignInWorld world;
    world.factory.ScriptSignIns({SignInStatus::Valid});
    world.account.Authenticate();
    world.Frame();

    // The pages get a queue of their own, so all 16 places are free for them and the warning names
    // the leaderboard queue.
    ClosureQueue pages("leaderboard");
    world.system.AddTaskQueue(&pages);
    PlatformLeaderboard leaderboard(pages);
    int delivered = 0;
    leaderboard.SetOnRecievedLeaderboardCallback([&](const LeaderboardElement&) { ++delivered; });
    // Seventeen requests go out with no frame between them, so nothing leaves the queue while the
    // answers arrive. The pages hold no scores and so need no player names. The 17th answer to
    // arrive finds 16 waiting and is refused, whichever request it belongs to.
    for (int i = 0; i < 17; ++i) {
        world.factory.ScriptScorePage(ServiceStatus::Valid,
                                      ScorePage{true, "velmora.leaderboard.speedrun", {}});
        leaderboard.RequestLeaderboard(LeaderboardFindRequest{"Speedrun", -5, 4, 1, 0});
    }
    world.Frame();
    EXPECT_EQ(delivered, 16);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{
                                  "WARN: Dropped a result of the leaderboard queue: it holds 16 "
                                  "already"});

    // A second frame tells a lost result from a late one: a page merely held back would raise the
    // count to 17 here.
    world.Frame();
    EXPECT_EQ(delivered, 16) << "the dropped page is lost";
}

} // namespace
} // namespace ThirdParty
