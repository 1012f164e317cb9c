// The online game loaders, the process's choice of loader, the disconnect handlers' reactions
// on the main thread and the request for a session floor, over the recording scene director:
// no connection is made here.
#include "core/level/catalogue/MapHashDictionary.h"
#include "core/session/records/GameInstance.h"
#include "online/ConnectionHelpers.h"
#include "online/KivoClientGameLoader.h"
#include "online/KivoSessionClientGameLoader.h"
#include "online/LobbyMessageQueue.h"
#include "online/NetworkedZaroClient.h"
#include "online/SessionFloorRequest.h"
#include "online/SessionedZaroClientDisconnectHandler.h"
#include "online/ZaroClientDisconnectHandler.h"
#include "online/tests/OnlineGlobals.h"
#include "testsupport/online/RecordingSceneDirector.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ZaroLobby::Testing {
namespace {

// Not among the client IDs of Game(), so a test can see the loader's client add it.
constexpr uint32_t kOwnID = 10;
// Has to be a hash the map catalogue knows, because Load() throws for any other.
constexpr uint32_t kMapHash = 1337;

Zaro::GameInstance Game() {
    Zaro::GameInstance instance;
    instance.instanceId = 4;
    instance.hostId = 2;
    instance.serverAddress = "127.0.0.1:4000";
    instance.clientIds = {12};
    instance.properties.mapHash = kMapHash;
    return instance;
}

class OnlineLoaders : public ::testing::Test {
protected:
    // A created scene then leaves its client unconnected, and the tests can look at the client
    // just as the loader built it.
    OnlineLoaders() { director.connectOnCreate = false; }

    RecordingSceneDirector director;
    OnlineGlobals globals;
};

enum class Made { None, Plain, Sessioned };

Made KindOf(const ZaroLobby::ClientGameLoader* loader) {
    if (loader == nullptr) {
        return Made::None;
    }
    // The session loader derives from the plain one, so the test is for the derived class; a cast
    // to the plain loader would succeed for both.
    return dynamic_cast<const KivoSessionClientGameLoader*>(loader) != nullptr ? Made::Sessioned
                                                                               : Made::Plain;
}

TEST_F(OnlineLoaders, ALoaderIsMadeOnlyWhenAnotherKnownKindIsAskedFor) {
    struct Step {
        ClientLoaderType asked;
        Made loader;
        // Also true when there was no loader before and there is none after, as in the last row.
        bool kept; // the loader before it is still the loader
    };
    struct Row {
        std::string name;
        std::vector<Step> steps;
    };
    using enum ClientLoaderType;
    // None and unknown kinds are recorded as the current type but leave the loader alone. So in
    // the fourth row the second request for Plain differs from the recorded None and makes a new
    // loader, although a plain one is still there.
    const std::vector<Row> rows = {
        {"the plain loader", {{Plain, Made::Plain, false}}},
        {"the session loader", {{Sessioned, Made::Sessioned, false}}},
        {"the same kind again", {{Plain, Made::Plain, false}, {Plain, Made::Plain, true}}},
        {"none after the plain one, then the plain one again",
         {{Plain, Made::Plain, false}, {None, Made::Plain, true}, {Plain, Made::Plain, false}}},
        {"the session loader after the plain one",
         {{Plain, Made::Plain, false}, {Sessioned, Made::Sessioned, false}}},
        {"an unknown kind keeps the loader",
         {{Sessioned, Made::Sessioned, false},
          {static_cast<ClientLoaderType>(7), Made::Sessioned, true}}},
        {"an unknown kind first makes none",
         {{static_cast<ClientLoaderType>(9), Made::None, true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row has to begin with no loader and the type None, since the outcome of a step
        // depends on the type recorded before it.
        globals.Reset();
        for (const Step& step : row.steps) {
            const ZaroLobby::ClientGameLoader* before = g_clientGameLoader.get();
            CreateClientLoader(step.asked);
            EXPECT_EQ(g_clientLoaderType, step.asked);
            EXPECT_EQ(KindOf(g_clientGameLoader.get()), step.loader);
            EXPECT_EQ(g_clientGameLoader.get() == before, step.kept);
        }
    }
}

TEST_F(OnlineLoaders, TheSameKindAgainKeepsTheClientTheLoaderOwns) {
    CreateClientLoader(ClientLoaderType::Plain);
    // When the scene cannot be made, nothing takes the client over and it stays with the loader,
    // where GetClient() can reach it.
    director.failNextScene = true;
    g_clientGameLoader->Load(Game(), kOwnID);
    auto* loader = dynamic_cast<KivoClientGameLoader*>(g_clientGameLoader.get());
    ASSERT_NE(loader->GetClient(), nullptr) << "no scene took it over";
    const NetworkedZaroClient* client = loader->GetClient();
    CreateClientLoader(ClientLoaderType::Plain);
    EXPECT_EQ(loader->GetClient(), client);

    // The weak handle reports the client's end without touching the freed object; the raw pointer
    // could not be used for that.
    const std::weak_ptr<const void> life = client->GetLifeHandle();
    CreateClientLoader(ClientLoaderType::Sessioned);
    EXPECT_TRUE(life.expired()) << "the replaced loader destroyed the client it owned";
}

// A client that no scene took over keeps the loader's own completions: a game server it
// cannot reach sends the player to the main menu, on the main thread, once.
TEST_F(OnlineLoaders, AnUnreachableGameServerLeavesForTheMainMenu) {
    CreateClientLoader(ClientLoaderType::Plain);
    director.failNextScene = true;
    Zaro::GameInstance game = Game();
    game.serverAddress = "nowhere";
    g_clientGameLoader->Load(game, kOwnID);
    auto* loader = dynamic_cast<KivoClientGameLoader*>(g_clientGameLoader.get());
    NetworkedZaroClient* client = loader->GetClient();
    ASSERT_NE(client, nullptr);
    client->ConnectToGameServerAsync();
    // Runs the connect to its end on the test thread, so there is nothing to wait for: when it
    // returns, the completion has run and its reaction is waiting for the next frame.
    client->RunIOService();
    EXPECT_EQ(director.mainMenus, 0) << "not from the connect's thread";
    director.Frame();
    EXPECT_EQ(director.mainMenus, 1);
    EXPECT_EQ(director.multiplayerMenus, 0);
    // A second frame would expose a reaction that was posted twice or stayed queued.
    director.Frame();
    EXPECT_EQ(director.mainMenus, 1);
}

// Each loader builds the client from the game instance and the settings, and hands it to the
// scene of its kind, named by the instance's map.
TEST_F(OnlineLoaders, LoadBuildsTheClientAndTheSceneOfTheLoadersKind) {
    struct Row {
        std::string name;
        std::function<std::unique_ptr<KivoClientGameLoader>()> make;
        OnlinePlayScene::Kind kind;
    };
    const std::vector<Row> rows = {
        {"the plain loader", [] { return std::make_unique<KivoClientGameLoader>(); },
         OnlinePlayScene::Kind::Multiplayer},
        {"the session loader", [] { return std::make_unique<KivoSessionClientGameLoader>(); },
         OnlinePlayScene::Kind::Sessioned},
    };
    // Set before any Load(), because the client's snapshot count is derived from it while the
    // client is being built: 300 ms over 9 snapshots is about 33 ms each.
    director.networkLatency = 300;
    const Zaro::MapHashDictionary catalogue;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<KivoClientGameLoader> loader = row.make();
        loader->Load(Game(), kOwnID);
        ASSERT_FALSE(director.scenes.empty());
        // The director owns the scene and the loader only holds a counted reference, so this one
        // stays valid after the loader is freed below.
        const RecordingPlayScene& scene = *director.scenes.back();
        EXPECT_EQ(loader->GetGameScene(), &scene);
        EXPECT_EQ(scene.kind, row.kind);
        EXPECT_EQ(scene.mapFileName, catalogue.GetMapFileName(kMapHash));
        EXPECT_EQ(loader->GetClient(), nullptr) << "the scene took the client over";
        ASSERT_NE(scene.client, nullptr);
        EXPECT_EQ(scene.client->GetClientID(), kOwnID);
        EXPECT_EQ(scene.client->GetServerAddress(), "127.0.0.1:4000");
        // Game() lists only client 12. The loader's client is expected to have added itself, which
        // makes the set 10 and 12.
        Zaro::GameInstance joined = Game();
        joined.clientIds.insert(kOwnID);
        EXPECT_EQ(scene.client->GetGameInstance(), joined);
        EXPECT_EQ(
            scene.client->GetGameClient().GetPlaybackProcessor().GetTimer().GetRequiredCount(), 9u)
            << "300 ms of \"NETWORK_LATENCY\" is 9 snapshots";
        EXPECT_FALSE(scene.client->IsConnecting()) << "the scene connects it, not the loader";

        loader.reset();
        EXPECT_EQ(scene.references, 0) << "the loader gave its reference up";
    }
}

TEST_F(OnlineLoaders, AGameOnAMapWeDoNotHaveIsRefusedBeforeAnythingIsBuilt) {
    KivoClientGameLoader loader;
    Zaro::GameInstance game = Game();
    // The catalogue has no such hash. The lookup comes before the client and the scene are made,
    // so the exception leaves nothing half built.
    game.properties.mapHash = 999999;
    EXPECT_THROW(loader.Load(game, kOwnID), Zaro::MapHashNotFoundException);
    EXPECT_TRUE(director.scenes.empty());
    EXPECT_EQ(loader.GetClient(), nullptr);
    EXPECT_EQ(loader.GetGameScene(), nullptr);
}

// The handlers run on the receiver thread and only post; what they do happens in the next
// frame, against the scene running then.
TEST_F(OnlineLoaders, ALostConnectionLeavesTheSceneThatIsStillRunning) {
    struct Row {
        std::string name;
        ClientLoaderType loaderKind;
        // Chosen apart from the loader's kind, so that a session handler can also meet the scene
        // of a plain loader.
        bool sessionedHandler;
        // Which scene runs when the posted work runs: 0 the loader's, 1 another, 2 none.
        int running;
        bool loaderGone;
        int returnsToMenu;
        int multiplayerMenus;
    };
    using enum ClientLoaderType;
    // The session handler acts only if the session loader's own scene is running, and otherwise
    // does nothing. The plain handler returns its own running scene to the menu, and in its other
    // rows opens the multiplayer menu instead.
    const std::vector<Row> rows = {
        {"a session floor, still running", Sessioned, true, 0, false, 1, 0},
        {"a session floor the player already left", Sessioned, true, 1, false, 0, 0},
        {"a session floor with nothing running", Sessioned, true, 2, false, 0, 0},
        {"a session floor whose loader is gone", Sessioned, true, 0, true, 0, 0},
        {"a session handler over a custom game's scene", Plain, true, 0, false, 0, 0},
        {"a custom game, still running", Plain, false, 0, false, 1, 0},
        {"a custom game the player left for a session floor", Plain, false, 1, false, 0, 1},
        {"a custom game with nothing running", Plain, false, 2, false, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        globals.Reset();
        // Follows the reset of the globals, because the old loader still holds a reference to one
        // of these scenes until then.
        director.scenes.clear();
        director.multiplayerMenus = 0;
        CreateClientLoader(row.loaderKind);
        g_clientGameLoader->Load(Game(), kOwnID);
        // Taken before the other scene is created, while the loader's scene is still the last in
        // the list.
        RecordingPlayScene* own = director.scenes.back().get();
        std::unique_ptr<NetworkedZaroClient> none;
        auto* other = static_cast<RecordingPlayScene*>(
            director.CreatePlayScene(OnlinePlayScene::Kind::Sessioned, "other.map", none));
        director.running = row.running == 0 ? own : row.running == 1 ? other : nullptr;

        SessionedZaroClientDisconnectHandler sessioned;
        ZaroClientDisconnectHandler plain;
        // The two handlers are unrelated types to the conditional operator, so one is cast to the
        // base and the other converts to it.
        Nerio::DisconnectHandler& handler =
            row.sessionedHandler ? static_cast<Nerio::DisconnectHandler&>(sessioned) : plain;
        handler.Handle("127.0.0.1:4000", Nerio::CONNECTION_RESET);
        EXPECT_EQ(own->returnsToMenu + other->returnsToMenu, 0) << "not before the main thread";
        if (row.loaderGone) {
            // Dropped between the post and the frame, so the posted work must look the loader up
            // when it runs. The scene itself lives on in the director, which keeps `own` valid for
            // the checks.
            g_clientGameLoader.reset();
        }
        director.Frame();
        EXPECT_EQ(own->returnsToMenu, row.returnsToMenu);
        EXPECT_EQ(other->returnsToMenu, 0);
        EXPECT_EQ(director.multiplayerMenus, row.multiplayerMenus);
    }
}

TEST_F(OnlineLoaders, OnlyAStoryFloorFrom0To100IsAskedFor) {
    struct Row {
        std::string name;
        int floor;
        bool asked;
    };
    // Both ends are inclusive: 0 and 100 are asked for, while their outer neighbours -1 and 101
    // are refused.
    const std::vector<Row> rows = {
        {"floor 0", 0, true},    {"floor 100", 100, true},  {"floor 49", 49, true},
        {"floor -1", -1, false}, {"floor 101", 101, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new client for each row, since a request left in the old one's command queue would
        // make HasLocalCommands() true for a refused floor.
        g_lobbyClient = std::make_unique<NetworkedZaroLobbyClient>(0, director);
        EXPECT_EQ(CreateOrJoinSessionedGameLevel(row.floor), row.asked);
        EXPECT_EQ(g_lobbyClient->GetCommandManager().HasLocalCommands(), row.asked);
        CreateOrJoinSessionedGameLevelWithSceneSwap(row.floor);
        EXPECT_EQ(director.IsScheduled(kSessionFloorPollKey), row.asked);
        // Removes the poll of an accepted floor, so that the next row's check does not find it
        // still scheduled.
        director.Unschedule(kSessionFloorPollKey);
    }
    g_lobbyClient.reset();
    // Floor 3 is in range, so the refusal comes from the missing lobby client alone.
    EXPECT_FALSE(CreateOrJoinSessionedGameLevel(3)) << "no lobby to ask";
}

// A lobby that never hands the floor out: the poll gives up after its bound and says so.
TEST_F(OnlineLoaders, TheSessionFloorPollGivesUpAfterItsBound) {
    // This client is never connected, so no answer can arrive and every poll comes back empty.
    g_lobbyClient = std::make_unique<NetworkedZaroLobbyClient>(0, director);
    CreateOrJoinSessionedGameLevelWithSceneSwap(3);
    ASSERT_TRUE(director.IsScheduled(kSessionFloorPollKey));
    EXPECT_FLOAT_EQ(director.ScheduledInterval(kSessionFloorPollKey), 0.03f);
    // One frame per poll interval: one poll each.
    constexpr float kPollFrame = 0.03f;
    // Starts at 1 and so runs one poll fewer than the bound: with a bound of 5 it would run 4. The
    // poll must still be scheduled then, and the single frame after the checks is the one that
    // gives up.
    for (uint32_t poll = 1; poll < kSessionFloorPolls; ++poll) {
        director.Frame(kPollFrame);
    }
    EXPECT_TRUE(director.IsScheduled(kSessionFloorPollKey));
    EXPECT_TRUE(g_lobbyMessageQueue.empty());
    director.Frame(kPollFrame);
    EXPECT_FALSE(director.IsScheduled(kSessionFloorPollKey));
    ASSERT_EQ(g_lobbyMessageQueue.size(), 1u);
    EXPECT_EQ(g_lobbyMessageQueue.front(), "Could not connect to game!");
    // Giving up also leaves no join marked as under way and no scene running.
    EXPECT_FALSE(g_isJoiningGameServer);
    EXPECT_EQ(director.running, nullptr);
}

} // namespace
} // namespace ZaroLobby::Testing
