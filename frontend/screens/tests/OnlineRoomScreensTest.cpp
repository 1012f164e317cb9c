// The custom-game page, the game room and the shared-session page as drawn and driven without
// a lobby: no online scene director runs, so their connects only log.
#include "app/ZUISettings.h"
#include "core/level/catalogue/MapHashDictionary.h"
#include "engine/assets/FileUtils.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/online/CustomGameMapMetaData.h"
#include "frontend/screens/online/ZUICreateRoomPanelEx.h"
#include "frontend/screens/online/ZUICustomStoryPanelEx.h"
#include "frontend/screens/online/ZUIGameRoomPanelEx.h"
#include "frontend/screens/online/ZUIGameRoomScene.h"
#include "frontend/screens/online/ZUIMultiplayerMenuScene.h"
#include "frontend/screens/online/ZUIMultiplayerPanelEx.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "frontend/screens/story/ZUIStoryPanelEx.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "online/LobbyMessageQueue.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/buttons/ZUIButton.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/layout/RLM.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ScreensTesting {
namespace {

using Scena::Testing::near;

// Drives the online pages from the game thread alone, so frames pass only when a test runs them
// and a slide has to be given enough of them before its end state is read. The pages talk through
// two globals, the lobby message queue and the last chosen map index, and the two hooks below keep
// one test's values out of the next.
class OnlineRoomScreensTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Tests read the front of the queue, and one expects exactly one message, so a leftover
        // entry would be taken for this test's own.
        ZaroLobby::g_lobbyMessageQueue.clear();
        // A new create-room page starts on the map stored here. Without the reset, a map chosen in
        // an earlier test would change the title, picture and player count that later tests
        // expect.
        GlobalSettings.lastCustomGameMapIndex = 0;
    }
    void TearDown() override {
        ZaroLobby::g_lobbyMessageQueue.clear();
        ScreensTest::TearDown();
    }
    // The main menu's multiplayer page, its custom-game button pressed and the slide over.
    ZUIMultiplayerPanelEx* OpenCreateRoom() {
        // Null comes back if the factory gives another kind of scene or one without its layer, so
        // callers assert on the result before they use it.
        auto* scene =
            dynamic_cast<ZUIMainMenuScene*>(ZUISceneCreator::CreateMultiplayerMenuScene());
        if (scene == nullptr || scene->GetLayer() == nullptr) {
            return nullptr;
        }
        director().replaceScene(scene);
        runFrames(2, kFrame);
        ZUIMultiplayerPanelEx* panel = scene->GetLayer()->GetMultiplayerPanel();
        if (panel != nullptr) {
            panel->OnCustomGamePressed();
        }
        // Thirty frames outlast the slide. The page's back button is off while it moves, and tests
        // expect it on as soon as this returns.
        runFrames(30, kFrame);
        return panel;
    }
};

// Checks both ends of the slide: the multiplayer page's main node leaves the tree while the
// create-room page is up, and is a child of the panel again after the way back.
TEST_F(OnlineRoomScreensTest,
       TheCustomGameButtonSlidesInTheCreateRoomPageAndBackBringsThePageBack) {
    ZUIMultiplayerPanelEx* panel = OpenCreateRoom();
    ASSERT_NE(panel, nullptr);
    ZUICreateRoomPanelEx* room = panel->GetCreateRoomPanel();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(panel->IsMainNodeDetached());
    EXPECT_EQ(panel->GetMainNode()->getParent(), nullptr);
    EXPECT_TRUE(room->GetBackButton()->IsEnabled()) << "on once the slide is over";
    // The page's origin on the screen's lower-left corner.
    const Scena::Vec2 corner = WorldOf(*room);
    EXPECT_NEAR(corner.x, 0.0f, 0.5f);
    EXPECT_NEAR(corner.y, 0.0f, 0.5f);

    // The stored callback is called directly, with no click sent through the input system, so the
    // button's place on the screen plays no part.
    room->GetBackButton()->GetCallback()();
    runFrames(30, kFrame);
    // The panel has let go of the page by now, so the room pointer taken above must not be used
    // from here on.
    EXPECT_EQ(panel->GetCreateRoomPanel(), nullptr);
    EXPECT_FALSE(panel->IsMainNodeDetached());
    EXPECT_EQ(panel->GetMainNode()->getParent(), panel);
    // No frame runs between this press and the next two checks: the page must be built within the
    // press itself, with its back button off from the start.
    panel->OnCustomGamePressed();
    ASSERT_NE(panel->GetCreateRoomPanel(), nullptr) << "a fresh page for the next visit";
    EXPECT_FALSE(panel->GetCreateRoomPanel()->GetBackButton()->IsEnabled())
        << "no way back while it slides in";
    runFrames(30, kFrame);
    EXPECT_TRUE(panel->GetCreateRoomPanel()->GetBackButton()->IsEnabled());
}

// The same slide with the panel hosted by its own scene instead of the main menu's layer. The page
// must still end with its origin on the screen's lower-left corner, within half a unit.
TEST_F(OnlineRoomScreensTest, TheStandAloneSceneSlidesTheCreateRoomPageOntoTheScreen) {
    ZUIMultiplayerMenuScene* scene = ZUIMultiplayerMenuScene::create();
    ASSERT_NE(scene, nullptr);
    director().replaceScene(scene);
    runFrames(2, kFrame);
    scene->GetPanel()->OnCustomGamePressed();
    runFrames(30, kFrame);
    ZUICreateRoomPanelEx* room = scene->GetPanel()->GetCreateRoomPanel();
    ASSERT_NE(room, nullptr);
    EXPECT_NEAR(WorldOf(*room).x, 0.0f, 0.5f);
    EXPECT_NEAR(WorldOf(*room).y, 0.0f, 0.5f);
}

TEST_F(OnlineRoomScreensTest, TheMapListHoldsTheSevenMapsWithTheFirstAtTheBottom) {
    ZUICreateRoomPanelEx* room = ZUICreateRoomPanelEx::create();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(g_customMapMetadatum.size(), 7u);
    ASSERT_EQ(room->GetMapButtons().size(), 7u);
    EXPECT_EQ(g_customMapMetadatum[0].title, "Velmora Vintage");
    // Y grows upwards, so a higher index must lie strictly higher. Two buttons at the same height
    // fail as well.
    for (std::size_t i = 1; i < room->GetMapButtons().size(); ++i) {
        EXPECT_GT(room->GetMapButtons()[i]->getPositionY(),
                  room->GetMapButtons()[i - 1]->getPositionY());
    }
    EXPECT_EQ(room->GetMapTitleLabel()->getString(), "Velmora Vintage");
    EXPECT_EQ(room->GetModeLabel()->getString(), "Co-op");
    // The path shows only which picture was asked for; the sprite frame checked next shows that it
    // was loaded.
    EXPECT_EQ(room->GetLargePicturePath(), "2D/thumbnails/vintage_0_large.png");
    EXPECT_NE(room->GetLargePicture()->getSpriteFrame(), nullptr) << "the picture was found";
    EXPECT_EQ(room->GetPlayerCountLabel()->getString(), "4");
}

TEST_F(OnlineRoomScreensTest, ThePlayerCountStepsWithinItsLimitsAndAMapCutsIt) {
    struct Row {
        const char* name;
        std::vector<std::string> steps; // "+", "-" or a map index
        int count;
    };
    // Each row starts from a count of 4. Fourteen "+" would give 18 but stop at 16, and six "-"
    // would give -2 but stop at 1. Five "+" give 9, which map 1 cuts to 8; going back to map 0
    // leaves it at 8, since choosing a map only ever lowers the count here.
    const std::vector<Row> rows = {
        {"fresh", {}, 4},
        {"Long Room keeps 4", {"1"}, 4},
        {"up past 16 stops there, even on an 8-player map", std::vector<std::string>(14, "+"), 16},
        {"down past 1 stops there", std::vector<std::string>(6, "-"), 1},
        {"a smaller map cuts it", {"+", "+", "+", "+", "+", "1"}, 8},
        {"a larger map does not raise it", {"+", "+", "+", "+", "+", "1", "0"}, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // ChooseMap stores its index, so the row that ends on map 1 would otherwise make the next
        // row's page open on that map.
        GlobalSettings.lastCustomGameMapIndex = 0;
        ZUICreateRoomPanelEx* room = ZUICreateRoomPanelEx::create();
        ASSERT_NE(room, nullptr);
        for (const std::string& step : row.steps) {
            if (step == "+") {
                room->RaisePlayerCount();
            } else if (step == "-") {
                room->LowerPlayerCount();
            } else {
                // Whatever is not "+" or "-" is read as a map index; std::stoul throws on text
                // that is not a number, which fails the test.
                room->ChooseMap(std::stoul(step));
            }
        }
        EXPECT_EQ(room->GetPlayerCount(), row.count);
        EXPECT_EQ(room->GetPlayerCountLabel()->getString(), std::to_string(row.count));
    }
    EXPECT_EQ(GlobalSettings.lastCustomGameMapIndex, 0u) << "the last map chosen is kept";
}

TEST_F(OnlineRoomScreensTest, AStoredMapIndexBeyondTheListFallsBackToTheFirst) {
    // With seven maps the last valid index is 6, so 9 is out of range. Building the page must also
    // write the corrected 0 back to the settings, not just show the first map.
    GlobalSettings.lastCustomGameMapIndex = 9;
    ZUICreateRoomPanelEx* room = ZUICreateRoomPanelEx::create();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(GlobalSettings.lastCustomGameMapIndex, 0u);
    EXPECT_EQ(room->GetMapTitleLabel()->getString(), "Velmora Vintage");
}

TEST_F(OnlineRoomScreensTest, CreatingWithoutALobbySaysSoAndTurnsCreateOff) {
    ZUICreateRoomPanelEx* room = ZUICreateRoomPanelEx::create();
    ASSERT_NE(room, nullptr);
    // This map's file has to be in the build: for one that is absent the page reports a loading
    // error and leaves "Create" on, as the next test shows.
    room->ChooseMap(2); // our race floor
    room->OnCreateButtonPressed();
    EXPECT_FALSE(room->GetCreateButton()->IsEnabled());
    // An assert, because front() on an empty queue is undefined. Only the first message is
    // compared, so later ones do not matter.
    ASSERT_FALSE(ZaroLobby::g_lobbyMessageQueue.empty());
    EXPECT_EQ(ZaroLobby::g_lobbyMessageQueue.front(), "Creating room...");
}

// Maps that other work still builds: a custom game on one this build lacks asks nothing of the
// lobby and leaves "Create" on.
TEST_F(OnlineRoomScreensTest, AMapTheBuildLacksIsRefusedWithoutARequest) {
    const Zaro::MapHashDictionary catalogue;
    // The list's size stands for "none found", as no valid index can equal it. The loop stops at
    // the first map whose file is absent.
    std::size_t missing = g_customMapMetadatum.size();
    for (std::size_t i = 0; i < g_customMapMetadatum.size(); ++i) {
        if (!Scena::FileUtils::getInstance().isFileExist(
                "maps/" + catalogue.GetMapFileName(g_customMapMetadatum[i].mapHash))) {
            missing = i;
            break;
        }
    }
    if (missing == g_customMapMetadatum.size()) {
        // The skip also returns from the test, so ChooseMap below never gets the out-of-range
        // index.
        GTEST_SKIP() << "every custom map is built";
    }
    ZUICreateRoomPanelEx* room = ZUICreateRoomPanelEx::create();
    ASSERT_NE(room, nullptr);
    room->ChooseMap(missing);
    room->OnCreateButtonPressed();
    EXPECT_TRUE(room->GetCreateButton()->IsEnabled());
    // Exactly one message: the refusal comes before "Creating room..." would be queued.
    ASSERT_EQ(ZaroLobby::g_lobbyMessageQueue.size(), 1u);
    EXPECT_EQ(ZaroLobby::g_lobbyMessageQueue.front(), "Error loading map");
}

TEST_F(OnlineRoomScreensTest, TheCreateRoomPageDrawsTheChosenMapsPicture) {
    UseWindow(1280, 720);
    ZUIMultiplayerPanelEx* panel = OpenCreateRoom();
    ASSERT_NE(panel, nullptr);
    ZUICreateRoomPanelEx* room = panel->GetCreateRoomPanel();
    ASSERT_NE(room, nullptr);
    const Scena::Image frame = DrawAndKeep("create-room-16x9");
    const Scena::Vec2 picture = WorldOf(*room->GetLargePicture());
    // Turns scene units into frame pixels. If the visible width were 2560 units, a 1280-pixel
    // frame would give 0.5, and a picture at x = 800 would be sampled at pixel 400. The same
    // factor serves for y, which relies on both axes being scaled alike.
    const float scale =
        static_cast<float>(m_width) / Scena::Director::getInstance().getVisibleSize().width;
    EXPECT_FALSE(near(
        ColourAt(frame, static_cast<int>(picture.x * scale), static_cast<int>(picture.y * scale)),
        {255, 255, 255, 255}, 8))
        << "the picture covers the box's white face";
}

TEST_F(OnlineRoomScreensTest, TheGameRoomWithoutALobbyShowsItsLabelsAndButtons) {
    UseWindow(1280, 720);
    Scena::Scene* scene = Scena::Scene::create();
    director().replaceScene(scene);
    runFrames(2, kFrame);
    Scena::Node* layer = Scena::Node::create();
    // The panel is put under a plain scaled-down node, with no menu layer or create-room page
    // around it, so what it shows comes from the panel alone.
    layer->setScale(0.4f);
    scene->addChild(layer);
    ZUIGameRoomPanelEx* room = ZUIGameRoomPanelEx::create();
    ASSERT_NE(room, nullptr);
    layer->addChild(room);
    runFrames(3, kFrame);
    // No room has been synchronised, so the title still has its initial number and there are no
    // member icons.
    EXPECT_EQ(room->GetTitleLabel()->getString(), "Room #1337");
    EXPECT_TRUE(room->GetIcons().empty());
    DrawAndKeep("game-room-16x9");
}

TEST_F(OnlineRoomScreensTest, TheStandAloneRoomSceneStartsWithBothButtonsOff) {
    ZUIGameRoomScene* scene = ZUIGameRoomScene::create();
    ASSERT_NE(scene, nullptr);
    director().replaceScene(scene);
    runFrames(2, kFrame);
    ASSERT_NE(scene->GetStartButton(), nullptr);
    ASSERT_NE(scene->GetReadyButton(), nullptr);
    EXPECT_FALSE(scene->GetStartButton()->IsEnabled());
    EXPECT_FALSE(scene->GetReadyButton()->IsEnabled());
    // Positions are the buttons' centres, so half a width leads to the facing edges. With both
    // buttons 80 wide, centres at 100 and 190 give edges at 140 and 150, the gap of 10 expected
    // below.
    const float startRight = scene->GetStartButton()->getPositionX() +
                             scene->GetStartButton()->getContentSize().width / 2;
    const float readyLeft = scene->GetReadyButton()->getPositionX() -
                            scene->GetReadyButton()->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(readyLeft - startRight, 10.0f);
    EXPECT_EQ(scene->GetStartButton()->getPositionY(), scene->GetReadyButton()->getPositionY());
}

// Each online button of the story page slides up the shared-session page of its kind; its back
// slides it away and removes it, and a second press while it is up builds no other.
TEST_F(OnlineRoomScreensTest, TheStoryPagesOnlineButtonsOpenTheSharedSessionPage) {
    auto* scene = dynamic_cast<ZUIMainMenuScene*>(ZUISceneCreator::CreateStoryScene());
    ASSERT_NE(scene, nullptr);
    director().replaceScene(scene);
    runFrames(2, kFrame);
    ZUIStoryPanelEx* story = scene->GetLayer()->GetStoryPanel();
    ASSERT_NE(story, nullptr);
    // Taken once, before any slide, and used for every row, so a page that came back slightly off
    // its place would show up as drift.
    const float rest = story->getPositionY();
    struct Row {
        const char* name;
        ZUIStoryPanelEx::CustomKind kind;
        const char* text;
    };
    const Row rows[] = {
        {"online co-op", ZUIStoryPanelEx::CustomKind::OnlineCoop, "Play"},
        {"custom game", ZUIStoryPanelEx::CustomKind::CustomGame, "Create"},
        {"join game", ZUIStoryPanelEx::CustomKind::JoinGame, "Join"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        story->ShowCustomPanel(row.kind);
        // Pressed again before any frame has run, while the first page is only starting to slide.
        // For the first two rows the button text would turn to "Join" if this press replaced the
        // page.
        story->ShowCustomPanel(ZUIStoryPanelEx::CustomKind::JoinGame);
        runFrames(30, kFrame);
        ZUICustomStoryPanelEx* page = story->GetCustomPanel();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetMainButtonText(), row.text) << "the first press's kind";
        // The story panel itself moves, up by 1440, and the shared-session page sits at -1440 in
        // it: -1440 + 1440 puts the page where the story was.
        EXPECT_NEAR(story->getPositionY() - rest, 1440.0f, 0.5f);
        EXPECT_EQ(page->getPosition(), Scena::Vec2(0, -1440.0f));
        page->GetBackButton()->GetCallback()();
        runFrames(30, kFrame);
        // The page must be gone before the next row, because a press while one is still up is
        // ignored.
        EXPECT_EQ(story->GetCustomPanel(), nullptr);
        EXPECT_NEAR(story->getPositionY(), rest, 0.5f);
    }
}

// The three kinds of the shared-session page, at 16:9 and 4:3: which controls each builds, its
// main button's text and design place, and how far a 4:3 screen moves the button (250) and the
// password field (400) left of their 16:9 places.
TEST_F(OnlineRoomScreensTest, EachSharedSessionKindBuildsItsOwnControls) {
    using Type = ZUICustomStoryPanel::Type;
    struct Row {
        const char* name;
        Type type;
        bool session;
        bool password;
        bool carry;
        const char* text;
        Scena::Vec2 place;
    };
    // The flags say whether the session field, the password field and the carry check box exist;
    // the getter of a control that was not built returns null.
    const Row rows[] = {
        {"create", Type::CreateSession, false, true, true, "Create", {1427.21f, 159.683f}},
        {"join", Type::JoinSession, true, true, false, "Join", {1427.21f, 159.683f}},
        {"open", Type::JoinOpenSession, false, false, false, "Play", {927.21f, 847.44f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseWindow(1280, 720);
        ZUICustomStoryPanelEx* wide =
            ZUICustomStoryPanelEx::create(row.type, ClientLoaderType::Sessioned);
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(wide->GetSessionField() != nullptr, row.session);
        EXPECT_EQ(wide->GetPasswordField() != nullptr, row.password);
        EXPECT_EQ(wide->GetCarryCheckBox() != nullptr, row.carry);
        EXPECT_EQ(wide->GetMainButtonText(), row.text);
        EXPECT_EQ(wide->GetMainButtonDesignPosition(), row.place);
        EXPECT_EQ(wide->ShouldNotShowPassword(), !row.password);
        EXPECT_FALSE(wide->GetMainButton()->IsEnabled()) << "no lobby connection";
        // Positions back in design units, from the design area's lower-left corner.
        const auto design = [](const Scena::Node& node) {
            // Node positions count from the middle of the design area, so half its width is added.
            // The width is read at each call and differs between the two windows, which is why the
            // 16:9 values are stored before the window changes.
            return node.getPositionX() + RLM::GetStandardScaledVisibleSize().width / 2;
        };
        const float button = design(*wide->GetMainButton());
        // The open kind has no password field to measure; its 0 is never compared, as the last
        // check is guarded by the same flag.
        const float password = row.password ? design(*wide->GetPasswordField()) : 0.0f;
        UseWindow(1024, 768);
        // The same page is laid out again for the 4:3 window rather than built anew, so this also
        // shows that Layout can be repeated without adding up offsets.
        wide->Layout();
        EXPECT_NEAR(design(*wide->GetMainButton()), button - 250.0f, 0.5f);
        if (row.password) {
            EXPECT_NEAR(design(*wide->GetPasswordField()), password - 400.0f, 0.5f);
        }
    }
}

} // namespace
} // namespace ScreensTesting
