// The lobby status line, the network settings block and the online page as drawn, without a
// lobby: no online scene director runs, so the page's connect only logs.
#include "app/ZUISettings.h"
#include "app/services/Account.h"
#include "app/services/AccountSystem.h"
#include "app/services/ServiceGlobals.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Scene.h"
#include "engine/widgets/Slider.h"
#include "frontend/screens/online/ZUILobbyMessageLabel.h"
#include "frontend/screens/online/ZUIMultiplayerMenuScene.h"
#include "frontend/screens/online/ZUIMultiplayerPanelEx.h"
#include "frontend/screens/online/ZUINetworkSettings.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "online/LobbyMessageQueue.h"
#include "ui/buttons/ZUIButtonWidget.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/widgets/ZUIComboBox.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ScreensTesting {
namespace {

using ZaroLobby::g_lobbyMessageQueue;

// The fields are public so a test sets the sign-in state directly. Authenticate leaves signedIn
// alone and just counts, so a signed-out account stays signed out and the count tells whether a
// login was asked for.
class FakeAccount final : public ThirdParty::Account {
public:
    void Authenticate() override { ++authentications; }
    bool IsAuthenticated() const override { return signedIn; }
    void SignOut() override { signedIn = false; }
    std::string GetUsername() const override { return signedIn ? "Zed" : ""; }
    bool signedIn = false;
    int authentications = 0;
};

// GetSystemName is the one answer that reaches a check here: its text appears inside the account
// line. The rest are empty bodies the interface demands.
class FakeAccountSystem final : public ThirdParty::AccountSystem {
public:
    void Update(float) override {}
    void Init() override {}
    void Shutdown() override {}
    void RestartAppThroughSystem() override {}
    std::string GetSystemName() const override { return "Play Hub"; }
};

class OnlineScreensTest : public ScreensTest {
protected:
    // The message queue is a global that outlives a test, so it is emptied before the first frame
    // could show a leftover text. That frame lets the scene start before a test adds nodes to it.
    void SetUp() override {
        ScreensTest::SetUp();
        g_lobbyMessageQueue.clear();
        m_scene = Scena::Scene::create();
        director().runWithScene(m_scene);
        runFrames(1, kFrame);
    }
    // The account globals may still point at fakes that were locals of the test body, so they are
    // dropped before the base class tears the scene down.
    void TearDown() override {
        g_tpAccount = nullptr;
        g_tpAccountSystem = nullptr;
        g_lobbyMessageQueue.clear();
        ScreensTest::TearDown();
    }
    // Null passes through without being added, so a caller can create, add and then assert on the
    // result in one go.
    template <typename Node> Node* Add(Node* node) {
        if (node != nullptr) {
            m_scene->addChild(node);
        }
        return node;
    }

    Scena::Scene* m_scene = nullptr;
};

TEST_F(OnlineScreensTest, TheStatusLineShowsEachFramesTextsOneALineAndKeepsThemAfter) {
    ZUILobbyMessageLabel* label =
        Add(ZUILobbyMessageLabel::create("Connecting to lobby...", "fonts/riffic.ttf", 36));
    ASSERT_NE(label, nullptr);
    runFrames(1, kFrame);
    EXPECT_EQ(label->getString(), "Connecting to lobby...") << "an empty queue changes nothing";
    // Two texts queued before a single frame must come out together, in the order of the pushes
    // and joined by a newline. They replace the text the label was created with.
    g_lobbyMessageQueue.push("Verifying version...");
    g_lobbyMessageQueue.push("Connected to lobby!");
    runFrames(1, kFrame);
    EXPECT_EQ(label->getString(), "Verifying version...\nConnected to lobby!");
    EXPECT_TRUE(g_lobbyMessageQueue.empty());
    // Frames with nothing queued must leave the text standing rather than clear it.
    runFrames(3, kFrame);
    EXPECT_EQ(label->getString(), "Verifying version...\nConnected to lobby!");
    // The empty text comes first, so the joined result starts with the newline: nothing, then a
    // line break, then "Joining...". The two earlier lines are gone, since a new batch replaces
    // the old one.
    g_lobbyMessageQueue.push("");
    g_lobbyMessageQueue.push("Joining...");
    runFrames(1, kFrame);
    EXPECT_EQ(label->getString(), "\nJoining...") << "an empty text is a line too";
}

TEST_F(OnlineScreensTest, OfTwoStatusLinesTheFirstUpdatedTakesEveryText) {
    ZUILobbyMessageLabel* first = Add(ZUILobbyMessageLabel::create("", "fonts/riffic.ttf", 36));
    ZUILobbyMessageLabel* second = Add(ZUILobbyMessageLabel::create("", "fonts/riffic.ttf", 36));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    runFrames(1, kFrame);
    EXPECT_EQ(first->getString(), "");
    // A single text for two labels: whichever label updates first drains the queue, and the other
    // finds it empty in the same frame. The labels were added in the order first, second, and the
    // check below expects them to update in that order.
    g_lobbyMessageQueue.push("Joining...");
    runFrames(1, kFrame);
    EXPECT_EQ(first->getString() + "|" + second->getString(), "Joining...|")
        << "one of them takes it, the other shows nothing new";
    // This check does not depend on the order of updates: exactly one of the two labels may hold a
    // text.
    EXPECT_TRUE(first->getString().empty() != second->getString().empty());
}

TEST_F(OnlineScreensTest, DefaultNetworkSettingsShowTheFirstGatewayAnd133ms) {
    GlobalSettings = ZUISettings();
    ZUINetworkSettings* settings = Add(ZUINetworkSettings::create({147, 58, 120, 255}));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetGatewayList()->GetSelectedIndex(), 0);
    EXPECT_EQ(settings->GetLatencyValue()->getString(), "133ms");
    // The slider's ends stand for 50 and 300 ms, so 133 ms lies at (133 - 50) / 250 = 33.2
    // percent, held as the whole number 33.
    EXPECT_EQ(settings->GetLatencySlider()->getPercent(), 33);
    EXPECT_EQ(settings->GetAccountLine()->getString(), "No account system");
    EXPECT_EQ(settings->GetGatewayTitle()->getString(), "Gateway");
    EXPECT_EQ(settings->GetLatencyTitle()->getString(), "Preferred Latency");
}

TEST_F(OnlineScreensTest, TheLatencySliderEndsStore50And300ms) {
    GlobalSettings = ZUISettings();
    ZUINetworkSettings* settings = Add(ZUINetworkSettings::create({147, 58, 120, 255}));
    ASSERT_NE(settings, nullptr);
    // The block moves to the middle of the 1024 x 576 window, and a frame passes before the taps,
    // so that both ends of the slider can be reached by a touch.
    settings->setPosition(Scena::Vec2(512, 288));
    runFrames(1, kFrame);
    Scena::Slider* slider = settings->GetLatencySlider();
    const Scena::Size size = slider->getContentSize();
    const struct {
        const char* name;
        float x;
        // The taps land half a unit inside the edges: still on the slider, yet close enough to its
        // ends to give exactly 50 and 300.
        uint32_t latency;
    } rows[] = {{"left end", 0.5f, 50}, {"right end", size.width - 0.5f, 300}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The point is in the slider's own space and Tap wants world points, so it is converted
        // after the block has been placed.
        Tap(slider->convertToWorldSpace(Scena::Vec2(row.x, size.height / 2)));
        EXPECT_EQ(GlobalSettings.networkLatency, row.latency);
        EXPECT_EQ(settings->GetLatencyValue()->getString(), std::to_string(row.latency) + "ms");
    }
}

TEST_F(OnlineScreensTest, AStoredLatencyUnderTheRangeSetsTheSliderToItsEnd) {
    GlobalSettings = ZUISettings();
    GlobalSettings.networkLatency = 40;
    ZUINetworkSettings* settings = Add(ZUINetworkSettings::create({147, 58, 120, 255}));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetLatencySlider()->getPercent(), 100);
}

TEST_F(OnlineScreensTest, PickingAGatewayStoresItAndRunsTheConnectCallbackOnce) {
    GlobalSettings = ZUISettings();
    ZUINetworkSettings* settings = Add(ZUINetworkSettings::create({147, 58, 120, 255}));
    ASSERT_NE(settings, nullptr);
    // The handler is called directly, without opening the list. With no callback set it must cope
    // with the missing one and still store the index.
    settings->OnGatewayPicked(1);
    EXPECT_EQ(GlobalSettings.gatewayIndex, 1u) << "no callback yet: only stored";
    int connects = 0;
    settings->SetConnectCallback([&] { ++connects; });
    // The second pick is made with the list open, and the assertion makes sure that it is.
    // ToggleOpen is handed the index that is already selected, so opening does not itself ask for
    // another gateway.
    settings->GetGatewayList()->ToggleOpen(settings->GetGatewayList()->GetSelectedIndex());
    ASSERT_TRUE(settings->GetGatewayList()->IsOpen());
    settings->OnGatewayPicked(2);
    EXPECT_EQ(GlobalSettings.gatewayIndex, 2u);
    // The first pick came before the callback was set, so the count covers the second pick alone.
    // A value of 2 would mean that one pick connects twice.
    EXPECT_EQ(connects, 1);
}

TEST_F(OnlineScreensTest, TheAccountLineFollowsTheSignIn) {
    FakeAccountSystem system;
    FakeAccount account;
    struct Row {
        const char* name;
        bool system;
        bool signedIn;
        const char* line;
        int authentications;
    };
    const Row rows[] = {
        {"no system", false, false, "No account system", 0},
        {"signed in", true, true, "Logged in as Zed\n(Play Hub)", 0},
        {"signed out", true, false, "Please login Play Hub", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The state is set before the block is created, because the line is checked straight after
        // creation with no frame in between.
        account.signedIn = row.signedIn;
        account.authentications = 0;
        g_tpAccountSystem = row.system ? &system : nullptr;
        // The account is present even in the row without a system, so "No account system" has to
        // come from the missing system and not from a missing account.
        g_tpAccount = &account;
        ZUINetworkSettings* settings = Add(ZUINetworkSettings::create({147, 58, 120, 255}));
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->GetAccountLine()->getString(), row.line);
        // The counter is reset for each row. Just the signed-out row with a system expects 1: a
        // signed-in account needs no login, and without a system none is attempted.
        EXPECT_EQ(account.authentications, row.authentications);
    }
}

TEST_F(OnlineScreensTest, ThePageWithoutALobbyDrawsItsButtonsOffAndStaysConnecting) {
    UseWindow(1280, 720);
    ZUIMultiplayerMenuScene* scene = ZUIMultiplayerMenuScene::create();
    ASSERT_NE(scene, nullptr);
    // The fixture's empty scene is already running, so the page replaces it instead of being
    // started with runWithScene.
    director().replaceScene(scene);
    runFrames(3, kFrame);
    ZUIMultiplayerPanelEx* panel = scene->GetPanel();
    EXPECT_EQ(panel->GetMessageLine()->getString(), "Connecting to lobby...");
    EXPECT_FALSE(panel->AreJoinButtonsEnabled());
    const Scena::Image frame = DrawAndKeep("multiplayer-page-16x9");
    // The pink ground in the lower left corner, the card's pale face right of centre.
    EXPECT_EQ(ColourAt(frame, 4, 4), (Scena::Color4B{193, 104, 162, 255}));
}

} // namespace
} // namespace ScreensTesting
