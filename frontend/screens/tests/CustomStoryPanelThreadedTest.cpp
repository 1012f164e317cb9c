// The shared-session page, opened from the story page's online buttons, against the scripted
// lobby peer on 127.0.0.1: its main button is on only while the lobby is connected and idle,
// each kind sends its request (the bytes as the lobby receives them), and the lobby's "in
// session" takes the player to the shared elevator once, from the top. Frames run at the
// display's pace, since the sockets keep the wall clock.
#include "app/services/Account.h"
#include "app/services/ServiceGlobals.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "frontend/screens/elevator/ZUISessionedSinglePlayerScene.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/online/ZUICustomStoryPanelEx.h"
#include "frontend/screens/online/ZUILobbyMessageLabel.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "frontend/screens/story/ZUIStoryPanelEx.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "game/scenes/online/KivoOnlineSceneDirector.h"
#include "online/ClientQuickJoinHeader.h"
#include "online/CreateGameSessionHeader.h"
#include "online/EnterSessionHeader.h"
#include "online/JoinGameSessionHeader.h"
#include "online/LobbyMessageQueue.h"
#include "online/NetworkedZaroLobbyClient.h"
#include "online/tests/OnlineGlobals.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "testsupport/online/LobbyScript.h"
#include "testsupport/online/ScriptedLobbyPeer.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/platform/PlatformSpecific.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ScreensTesting {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Type = ZUICustomStoryPanel::Type;
using ZaroLobby::CommandID;
using ZaroLobby::Testing::BytesOf;
using ZaroLobby::Testing::LobbyScript;
using ZaroLobby::Testing::ScriptedLobbyPeer;
using ZaroLobby::Testing::VersionAnswer;

constexpr uint32_t kPlayer = 10;

// Reports a signed-in user under the name the test gives, which is the name the expected requests
// carry. g_tpAccount holds a plain pointer to it, so the pointer must be cleared once the
// account's scope ends.
class SignedInAccount final : public ThirdParty::Account {
public:
    explicit SignedInAccount(std::string name) : m_name(std::move(name)) {}
    void Authenticate() override {}
    bool IsAuthenticated() const override { return true; }
    void SignOut() override {}
    std::string GetUsername() const override { return m_name; }

private:
    std::string m_name;
};

// The lobby's answer that puts the player into session 77. The same player id goes into the
// header's player, the member list and the reply itself, so the three agree.
LobbyScript::Reply Entered() {
    ZaroLobby::EnterSessionHeader header;
    header.player = Zaro::PlayerInfo(kPlayer, 5, "me");
    header.session.number = 77;
    header.session.members = {kPlayer};
    return {CommandID::EnterSession, BytesOf(header), kPlayer};
}

class CustomStoryPanelThreadedTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        m_online = std::make_unique<KivoOnlineSceneDirector>();
        m_globals = std::make_unique<ZaroLobby::Testing::OnlineGlobals>();
        Zaro::g_lvManager.SetTotalLevels(101);
        Zaro::g_lvManager.Reset();
    }
    void TearDown() override {
        // A failed ASSERT leaves a test body before its own clean-up, with the account already
        // destroyed, so the pointer is cleared here as well. The scene director goes last and
        // still exists while the base fixture tears down.
        g_tpAccount = nullptr;
        m_globals.reset();
        ScreensTest::TearDown();
        m_online.reset();
        Zaro::g_lvManager = Zaro::LevelProgressionManager();
    }

    // The story page of the main menu, its online button of that kind pressed and the slide
    // over.
    ZUICustomStoryPanelEx* Open(uint16_t port, Type type) {
        // The port is set before the scene is built, so no page exists that could have picked up
        // another lobby address.
        m_globals->UseLocalLobby(port);
        auto* scene = dynamic_cast<ZUIMainMenuScene*>(ZUISceneCreator::CreateStoryScene());
        if (scene == nullptr || scene->GetLayer() == nullptr) {
            return nullptr;
        }
        director().replaceScene(scene);
        PacedFrame();
        ZUIStoryPanelEx* story = scene->GetLayer()->GetStoryPanel();
        if (story == nullptr) {
            return nullptr;
        }
        // The cast carries the bare number across, so the enumerators of the two enums have to
        // keep matching values.
        story->ShowCustomPanel(static_cast<ZUIStoryPanelEx::CustomKind>(type));
        // Sampled before another frame runs. The frames below give the connection time to
        // complete, after which the button may rightly be on.
        m_enabledAtOpen = story->GetCustomPanel() != nullptr &&
                          story->GetCustomPanel()->GetMainButton()->IsEnabled();
        for (int frame = 0; frame < 25; ++frame) {
            PacedFrame();
        }
        // Null when the story page opened no panel; the tests assert on the result before they use
        // it.
        return story->GetCustomPanel();
    }

    std::unique_ptr<ZaroLobby::Testing::OnlineGlobals> m_globals;
    bool m_enabledAtOpen = false;

private:
    std::unique_ptr<KivoOnlineSceneDirector> m_online;
};

// The records each kind's main button sends after the version check, as the lobby receives
// them, and the line it leaves.
TEST_F(CustomStoryPanelThreadedTest, EachKindSendsItsRequestOrNothing) {
    const uint8_t platform = PlatformSpecific::GetSystemPlatform();
    const Zaro::PlayerInfo zed(0, platform, "Zed");
    // Four bytes longer than the name the last row expects in the request: 40 letters go in and 36
    // arrive.
    const std::string longName(40, 'n');
    ZaroLobby::CreateGameSessionHeader unticked;
    unticked.player = zed;
    ZaroLobby::CreateGameSessionHeader ticked = unticked;
    ticked.carry = 1;
    ticked.password = "pw";
    ZaroLobby::JoinGameSessionHeader join;
    join.sessionNumber = 77;
    join.player = zed;
    join.password = "pw";
    // One press of the main button: fill edits the fields once the button is on, sent and payload
    // describe the record that must follow the version check, and line is the text the message
    // label must end up with.
    struct Row {
        const char* name;
        Type type;
        std::string user;
        std::function<void(ZUICustomStoryPanelEx&)> fill;
        CommandID sent; // VersionCheck: nothing is sent
        Zavediduver::Buffer payload;
        const char* line;
    };
    // The row for Zed spells out its payload instead of using the header class, so the layout is
    // checked independently of that class: the platform byte, the length 3 in four bytes with the
    // low byte first, then the three letters. The row for the long name can then rely on the
    // class.
    const std::vector<Row> rows = {
        {"create, unticked", Type::CreateSession, "Zed", [](ZUICustomStoryPanelEx&) {},
         CommandID::CreateGameSession, BytesOf(unticked), "Connected to lobby!"},
        {"create, ticked with a password", Type::CreateSession, "Zed",
         [](ZUICustomStoryPanelEx& p) {
             p.GetCarryCheckBox()->setSelected(true);
             p.GetPasswordField()->setString("pw");
         },
         CommandID::CreateGameSession, BytesOf(ticked), "Connected to lobby!"},
        {"join 77", Type::JoinSession, "Zed",
         [](ZUICustomStoryPanelEx& p) {
             p.GetSessionField()->setString("77");
             p.GetPasswordField()->setString("pw");
         },
         CommandID::JoinGameSession, BytesOf(join), "Joining Session..."},
        {"join with an empty number",
         Type::JoinSession,
         "Zed",
         [](ZUICustomStoryPanelEx&) {},
         CommandID::VersionCheck,
         {},
         "Not a valid number!"},
        {"open session for Zed", Type::JoinOpenSession, "Zed", [](ZUICustomStoryPanelEx&) {},
         CommandID::JoinOpenSession, Zavediduver::Buffer{platform, 3, 0, 0, 0, 'Z', 'e', 'd'},
         "Joining Session..."},
        {"open session for a 40-byte name", Type::JoinOpenSession, longName,
         [](ZUICustomStoryPanelEx&) {}, CommandID::JoinOpenSession,
         BytesOf(ZaroLobby::ClientQuickJoinHeader(platform, std::string(36, 'n'))),
         "Joining Session..."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SignedInAccount account(row.user);
        g_tpAccount = &account;
        LobbyScript script;
        script.Expect(CommandID::VersionCheck,
                      {{CommandID::VersionCheck, VersionAnswer("1.2.0.1")}});
        // A kind that sends a request adds a second step to the script, so ScriptFinished becomes
        // true only after the request has arrived as well. For the row with the empty number the
        // script ends at the version check.
        if (row.sent != CommandID::VersionCheck) {
            script.Expect(row.sent);
        }
        // The peer must exist before the page opens, because Open needs the port it listens on.
        ScriptedLobbyPeer peer(std::move(script));
        ZUICustomStoryPanelEx* panel = Open(peer.Port(), row.type);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(m_enabledAtOpen) << "not connected yet";
        // The connection and the version check run over real sockets, so the test waits for the
        // button instead of counting frames. Pressing earlier would meet a button that is still
        // off.
        ASSERT_TRUE(PacedFramesUntil([&] { return panel->GetMainButton()->IsEnabled(); }));
        EXPECT_TRUE(g_lobbyClient->IsConnected()) << "on only once connected and idle";
        row.fill(*panel);
        panel->PressMainButton();
        // The result of this wait is not checked, because the comparison below fails on a timeout
        // and prints the text that was there instead.
        PacedFramesUntil([&] { return panel->GetMessageLabel()->getString() == row.line; });
        EXPECT_EQ(panel->GetMessageLabel()->getString(), row.line);
        if (row.sent != CommandID::VersionCheck) {
            ASSERT_TRUE(PacedFramesUntil([&] { return peer.ScriptFinished(); }))
                << ::testing::PrintToString(peer.Failures());
            // Entry 0 is the version check and entry 1 the request, so exactly two records also
            // rules out a request sent twice.
            ASSERT_EQ(peer.Received().size(), 2u);
            EXPECT_EQ(peer.Received()[1].payload, row.payload);
        } else {
            // An absent request cannot be waited for, so 20 paced frames give a stray one time to
            // reach the peer before the count is taken.
            for (int frame = 0; frame < 20; ++frame) {
                PacedFrame();
            }
            EXPECT_EQ(peer.Received().size(), 1u) << "only the version check";
        }
        // The page is ended and one more frame run before the account pointer and the globals are
        // cleared. The peer and the account are locals of the loop body, so they outlive this
        // clean-up, and the next row starts with a new lobby port.
        director().end();
        runFrames(1, kFrame);
        g_tpAccount = nullptr;
        m_globals->Reset();
    }
}

TEST_F(CustomStoryPanelThreadedTest, EnteringASessionHopsOnceToTheSharedElevatorFromTheTop) {
    LobbyScript script;
    // The lobby answers the open-session request with the session straight away, so pressing the
    // button is enough to start the hop.
    script.Expect(CommandID::VersionCheck, {{CommandID::VersionCheck, VersionAnswer("1.2.0.1")}})
        .Expect(CommandID::JoinOpenSession, {Entered()});
    ScriptedLobbyPeer peer(std::move(script));
    ZUICustomStoryPanelEx* panel = Open(peer.Port(), Type::JoinOpenSession);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PacedFramesUntil([&] { return panel->GetMainButton()->IsEnabled(); }));
    // Drawn before the press, while the page still stands alone on the screen.
    const Scena::Image frame = DrawAndKeep("shared-session-open");
    // The network box's light face in the lower-left corner, right of the settings.
    EXPECT_TRUE(Scena::Testing::near(ColourAt(frame, 300, 146), {203, 234, 255, 255}, 6));
    panel->PressMainButton();
    // While a transition runs, it is itself the running scene. The test therefore waits to catch
    // it, checks its length of 0.4 s, and then waits again for the elevator to take its place.
    ASSERT_TRUE(PacedFramesUntil([&] {
        return dynamic_cast<Scena::TransitionMoveInT*>(director().getRunningScene()) != nullptr;
    }));
    auto* transition = dynamic_cast<Scena::TransitionMoveInT*>(director().getRunningScene());
    EXPECT_FLOAT_EQ(transition->getDuration(), 0.4f);
    ASSERT_TRUE(PacedFramesUntil([&] {
        return dynamic_cast<ZUISessionedSinglePlayerScene*>(director().getRunningScene()) !=
               nullptr;
    }));
    // A second hop would put another scene or transition on the director, so the address taken
    // here would no longer match after the 30 frames.
    Scena::Scene* elevator = director().getRunningScene();
    for (int frame = 0; frame < 30; ++frame) {
        PacedFrame();
    }
    EXPECT_EQ(director().getRunningScene(), elevator) << "one hop only";
}

} // namespace
} // namespace ScreensTesting
