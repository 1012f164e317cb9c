/*
 * Exercises the elevator screen, from the progression it loads out of "singleplayer.bin" to the
 * floor it starts. A typical test stores a record, opens the scene on the director, drives it with
 * touches and timed frames, and then reads the widgets, the sound log or the saved file. The
 * global Zaro::g_lvManager ties these together: the scene fills it from the file, and buttons and
 * switches change it, so it is replaced before and after each test. Tests that run a scene for
 * each table row end the director before the next row begins.
 */
#include "app/AudioEngineEx.h"
#include "app/KivoCollectableSaver.h"
#include "app/PositionAudioEngineImpl.h"
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "app/ZUISettings.h"
#include "content/floors/FloorRegistry.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/view/music/SinglePlayerMusicManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/Transition.h"
#include "frontend/medals/ZUIMedalBar.h"
#include "frontend/screens/elevator/ZUICutsceneButton.h"
#include "frontend/screens/elevator/ZUIElevatorButton.h"
#include "frontend/screens/elevator/ZUIElevatorButtonsPanel.h"
#include "frontend/screens/elevator/ZUIElevatorPanel.h"
#include "frontend/screens/elevator/ZUIElevatorSideBar.h"
#include "frontend/screens/elevator/ZUIElevatorToggleButton.h"
#include "frontend/screens/elevator/ZUISinglePlayerScene.h"
#include "frontend/screens/mainmenu/ZUIMainMenu.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/road/ScreenRegistry.h"
#include "frontend/screens/story/ZUIStoryPanelEx.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "online/GameSession.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/layout/RLM.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace ScreensTesting {
namespace {

using Scena::Vec2;
using Type = ZUIElevatorSideBar::Type;
using Zaro::ScoreKeeperID;

constexpr uint32_t kFloors = 101;

// A stored record of `count` floors, each beaten with `deaths`, floor 0 unlocked (or all).
Zaro::SinglePlayerData Record(uint32_t count, bool modes, bool allUnlocked = false,
                              uint32_t deaths = Zaro::LevelStatus::NoDeathCount) {
    Zaro::SinglePlayerData data;
    data.levelCount = count;
    data.modesUnlocked = modes;
    // With 101 floors this is 100 when all are unlocked. Otherwise it is 0, and the loop below
    // leaves floor 0 alone unlocked.
    data.lastUnlockedLevel = allUnlocked ? count - 1 : 0;
    data.levelStatuses.resize(count);
    for (uint32_t floor = 0; floor < count; ++floor) {
        data.levelStatuses[floor].locked = !allUnlocked && floor != 0;
        data.levelStatuses[floor].bestDeathCount = deaths;
    }
    return data;
}

// Writes the record through a manager of its own, so the global one is untouched and the bytes
// have the format the game itself writes.
std::string BytesOf(const Zaro::SinglePlayerData& data) {
    Zaro::LevelProgressionManager writer;
    writer.InitializeBySinglePlayerData(data);
    std::ostringstream out;
    writer.WriteToStream(out);
    return out.str();
}

class ElevatorTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The manager is a global that outlives a test, so a new one keeps unlocked floors and
        // challenge modes from leaking into the next test.
        Zaro::g_lvManager = Zaro::LevelProgressionManager();
        GlobalSettings.cutscenePlayIntro = true;
        Zaro::g_musicManager.StopActiveLevel();
    }
    void TearDown() override {
        Zaro::g_lvManager = Zaro::LevelProgressionManager();
        ScreensTest::TearDown();
    }
    // The progression the level select finds in "singleplayer.bin".
    void Store(const Zaro::SinglePlayerData& data) { writeFile("singleplayer.bin", BytesOf(data)); }
    // Gives a null scene back after recording the failure, because the ASSERT macros work only in
    // functions returning void. The sounds of opening are drained at the end, so a later Played
    // lists what the test itself caused.
    ZUISinglePlayerScene* Open(Type type = Type::SinglePlayer) {
        ZUISinglePlayerScene* scene = ZUISinglePlayerScene::create(type);
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            return nullptr;
        }
        director().runWithScene(scene);
        runFrames(1, kFrame);
        takeSounds();
        return scene;
    }
    ZUIElevatorButtonsPanel& Buttons(ZUISinglePlayerScene& scene) {
        return *scene.GetElevatorPanel()->GetButtonsPanel();
    }
    ZUIElevatorSideBar& SideBar(ZUISinglePlayerScene& scene) {
        return *scene.GetElevatorPanel()->GetSideBar();
    }
    // The files of the sounds played, in order.
    std::vector<std::string> Played() {
        // Reading the sounds also empties the log, so two calls in a row give first the sounds so
        // far and then an empty list. The timed tests rely on this to tell which step played what.
        std::vector<std::string> played;
        for (const std::string& line : takeSounds()) {
            const std::size_t at = line.find("play ");
            if (at != std::string::npos) {
                // For "play bell.mp3 0.5" the name starts at 5 and the next space is at 13, which
                // leaves the 8 characters "bell.mp3". Without a later space the count becomes huge
                // and substr stops at the end of the line.
                const std::size_t from = at + 5;
                played.push_back(line.substr(from, line.find(' ', from) - from));
            }
        }
        return played;
    }
    // Reads the file back through a separate manager, so it shows what was really written and not
    // what the global manager holds in memory.
    Zaro::SinglePlayerData Saved() const {
        Zaro::LevelProgressionManager reader;
        std::istringstream in(readFile("singleplayer.bin"));
        reader.InitializeByStream(in);
        return reader.GetSinglePlayerData();
    }
    // Press and Release are separate so that a touch can end away from where it began. Both use
    // touch id 1, which makes the release belong to the press before it.
    void Press(const Vec2& world) { director().getEventDispatcher().touchBegan(1, world); }
    void Release(const Vec2& world) { director().getEventDispatcher().touchEnded(1, world); }
};

TEST_F(ElevatorTest, TheLevelSelectBringsTheStoredProgressionInLineWithTheFloorsAndSavesIt) {
    // A record of 100 floors is one short of the 101 now expected. With the modes earned it grows
    // to 101 floors, all unlocked; without them a new game starts with floor 0 alone open. The
    // scores are cleared in both cases. A record that already has 101 floors keeps its unlocked
    // floors and its scores.
    const struct {
        const char* name;
        std::string stored;
        uint32_t unlocked;
        bool modes;
    } rows[] = {
        {"no file", "", 1, false},
        {"100 floors, modes earned", BytesOf(Record(100, true, true, 3)), kFloors, true},
        {"100 floors, no modes", BytesOf(Record(100, false, true, 3)), 1, false},
        {"101 floors, kept as stored", BytesOf(Record(kFloors, false, true, 3)), kFloors, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Zaro::g_lvManager = Zaro::LevelProgressionManager();
        // Nothing deletes the file between rows, so the row without a file has to stay first;
        // after any other row it would find that row's progression.
        if (!row.stored.empty()) {
            writeFile("singleplayer.bin", row.stored);
        }
        ZUISinglePlayerScene* scene = ZUISinglePlayerScene::create(Type::SinglePlayer);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(fileExists("singleplayer.bin"));
        const Zaro::SinglePlayerData saved = Saved();
        EXPECT_EQ(saved, Zaro::g_lvManager.GetSinglePlayerData()) << "written back at once";
        ASSERT_EQ(saved.levelStatuses.size(), kFloors);
        EXPECT_EQ(saved.modesUnlocked, row.modes);
        EXPECT_FALSE(saved.levelStatuses[0].locked);
        const auto unlocked = std::count_if(saved.levelStatuses.begin(), saved.levelStatuses.end(),
                                            [](const Zaro::LevelStatus& s) { return !s.locked; });
        EXPECT_EQ(static_cast<uint32_t>(unlocked), row.unlocked);
        // The row's name doubles as data here: renaming the last row, or starting another name
        // with "101", changes what is expected of the scores.
        const bool kept = std::string(row.name).starts_with("101");
        EXPECT_EQ(saved.levelStatuses[5].IsBeaten(), kept) << "scores cleared on a new game";
        EXPECT_THAT(Zaro::g_lvManager.GetScoreKeepers(), ::testing::Each(ScoreKeeperID::DeathCount))
            << "no challenge mode on";
        director().runWithScene(scene);
        director().end();
    }
}

TEST_F(ElevatorTest, FloorButtonsStandInRisingZigZagRowsWithABackLineEachAtAnyWidth) {
    const struct {
        const char* name;
        int width;
        int height;
        float panelWidth;
        float relaidWidth;
    } rows[] = {
        {"16:9, five a row then seven", 1024, 576, 1500.0f, 2100.0f},
        {"4:3, wide then narrow", 768, 576, 2000.0f, 900.0f},
        {"16:9, too narrow for one", 1024, 576, 10.0f, 1200.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The window has to be set before the panel is created, because the button size measured
        // below is taken from the panel as it was built for that window.
        UseWindow(row.width, row.height);
        Zaro::g_lvManager.SetTotalLevels(kFloors);
        Zaro::g_lvManager.Reset();
        ZUIElevatorButtonsPanel* panel = ZUIElevatorButtonsPanel::create(Zaro::g_lvManager);
        ASSERT_NE(panel, nullptr);
        panel->InitButtons(row.panelWidth);
        ASSERT_EQ(panel->GetButtons().size(), kFloors);
        const float w = panel->GetButtons()[0]->getBoundingBox().size.width;
        // The test's own version of the layout rule: a button takes one and a half times its
        // width, the result is rounded down, and a row never holds fewer than one. For a button
        // 200 wide, 1500 / 300 gives 5 and 2100 / 300 gives 7, while a panel width of 10 gives 0,
        // raised to 1.
        const auto perRow = [w](float width) {
            return std::max<uint32_t>(1, static_cast<uint32_t>(width / (1.5f * w)));
        };
        const uint32_t d = perRow(row.panelWidth);
        // Rounds up so that a partly filled last row still has its line: 101 floors at five a row
        // give 105 / 5 = 21 lines.
        EXPECT_EQ(panel->GetLines().size(), (kFloors + d - 1) / d);
        const auto leftOf = [&](uint32_t floor) {
            const ZUIElevatorButton* button = panel->GetButtons()[floor];
            return button->getPositionX() - button->getBoundingBox().size.width / 2.0f;
        };
        // Floors 0, d and 2d are the first of the first three rows. Their left edges at 50, 200
        // and 50 show the zigzag, with every second row starting 150 further right.
        EXPECT_FLOAT_EQ(leftOf(0), 50.0f);
        EXPECT_FLOAT_EQ(leftOf(d), 200.0f);
        EXPECT_FLOAT_EQ(leftOf(2 * d), 50.0f);
        // Within a row the buttons climb, and four steps raise the fifth by 200. With fewer than
        // five a row, floor 4 stands in a later row and the difference would mean something else.
        if (d >= 5) {
            EXPECT_FLOAT_EQ(panel->GetButtons()[4]->getPositionY() -
                                panel->GetButtons()[0]->getPositionY(),
                            200.0f);
        }

        // A copy, because laying out again changes the panel's own list, while the list read
        // afterwards is a reference to it.
        const std::vector<Scena::DrawNode*> before = panel->GetLines();
        panel->LayoutButtons(row.relaidWidth);
        const uint32_t d2 = perRow(row.relaidWidth);
        const std::vector<Scena::DrawNode*>& after = panel->GetLines();
        ASSERT_EQ(after.size(), (kFloors + d2 - 1) / d2);
        for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
            EXPECT_EQ(after[i], before[i]) << "line " << i << " kept with its shape";
        }
        for (std::size_t i = after.size(); i < before.size(); ++i) {
            EXPECT_EQ(before[i]->getParent(), nullptr) << "line " << i << " removed";
        }
        panel->retain();
        panel->release();
    }
}

TEST_F(ElevatorTest, ABackLineIsAStretchOfASkylineReachingAtLeastItsLength) {
    ASSERT_EQ(backLine.size(), 2u);
    EXPECT_EQ(backLine[0].size(), 41u);
    EXPECT_EQ(backLine[1].size(), 45u);
    for (const std::vector<Vec2>& skyline : backLine) {
        // The last start tested leaves 13 points up to the end: index 28 of the 41 points and
        // index 32 of the 45. Even from there the skyline must reach kBackLineLength, so a stretch
        // beginning at any tested point is long enough.
        for (std::size_t start = 0; start + 13 <= skyline.size(); ++start) {
            EXPECT_GE(skyline.back().x - skyline[start].x, kBackLineLength) << start;
        }
        for (const Vec2& point : skyline) {
            EXPECT_GE(point.y, 1.4f);
            EXPECT_LE(point.y, 459.5f);
        }
    }
    for (int i = 0; i < 40; ++i) {
        Scena::DrawNode* line = GenerateLineSegment();
        ASSERT_NE(line, nullptr);
        line->retain();
        line->release();
    }
}

TEST_F(ElevatorTest, StylesFollowTheStoryPhasesAndMedalBarsShowWhatAFloorHasEarned) {
    // The pairs are the first and last floors of each phase. The first three phases have 25 floors
    // each, and the fourth runs from 75 to 100, so it has 26.
    const struct {
        uint32_t floor;
        ZUIElevatorButtonType style;
    } styles[] = {{0, ZUIElevatorButtonType::Phase1},  {24, ZUIElevatorButtonType::Phase1},
                  {25, ZUIElevatorButtonType::Phase2}, {49, ZUIElevatorButtonType::Phase2},
                  {50, ZUIElevatorButtonType::Phase3}, {74, ZUIElevatorButtonType::Phase3},
                  {75, ZUIElevatorButtonType::Phase4}, {100, ZUIElevatorButtonType::Phase4}};
    for (const auto& row : styles) {
        EXPECT_EQ(ElevatorButtonTypeOf(row.floor), row.style) << row.floor;
    }

    const struct {
        const char* name;
        bool modes;
        std::size_t bars;
    } rows[] = {{"modes locked, one gold floor", false, 1}, {"modes unlocked", true, kFloors}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Zaro::SinglePlayerData data = Record(kFloors, row.modes, true);
        // Zero deaths make floor 7 the gold floor of the first row. The other floors have no
        // recorded death count, so while the modes are locked it is the one floor with a bar; with
        // the modes unlocked all 101 floors have one.
        data.levelStatuses[7].bestDeathCount = 0;
        Store(data);
        ZUISinglePlayerScene* scene = Open();
        ASSERT_NE(scene, nullptr);
        ZUIElevatorButtonsPanel& panel = Buttons(*scene);
        // Indexed by floor, with null where a floor shows no bar, so the vector's size says
        // nothing about how many there are.
        const std::vector<ZUIMedalBar*>& bars = panel.GetMedalBars();
        EXPECT_EQ(
            static_cast<std::size_t>(std::count_if(
                bars.begin(), bars.end(), [](const ZUIMedalBar* bar) { return bar != nullptr; })),
            row.bars);
        EXPECT_NE(bars[7], nullptr);
        EXPECT_EQ(panel.GetButtons()[0]->GetNumber()->getString(), "L");
        EXPECT_EQ(panel.GetButtons()[7]->GetNumber()->getString(), "7");
        EXPECT_EQ(panel.GetButtons()[100]->GetNumber()->getString(), "100");
        ZUIElevatorButton* last = panel.GetButtons()[100];
        EXPECT_EQ(last->GetFrontCircle()->getColor(), (Scena::Color3B{226, 71, 122}));
        EXPECT_EQ(last->GetNumber()->getTextColor(), (Scena::Color4B{226, 71, 122, 255}));
        last->SetOn();
        EXPECT_EQ(last->GetOutline()->getColor(), Scena::kWhite);
        director().end();
    }
}

TEST_F(ElevatorTest, TheStoryPanelPutsItsButtonsByTheirCornersOnTheDesignPicture) {
    // The corners are given in the design picture's coordinates, and each row says how they are
    // scaled and raised. At 4:3 the single-player button's lower-left corner moves from (113.033,
    // 147.838) to 113.033 * 0.75 = 84.77 and 147.838 * 0.75 + 125 = 235.88.
    const struct {
        const char* name;
        int width;
        int height;
        float r;
        float lift;
    } rows[] = {{"16:9", 1024, 576, 1.0f, 0.0f}, {"4:3", 768, 576, 0.75f, 125.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UseWindow(row.width, row.height);
        ZUIStoryPanelEx* panel = ZUIStoryPanelEx::create();
        ASSERT_NE(panel, nullptr);
        const Scena::Size visible = RLM::GetStandardScaledVisibleSize();
        // The panel's children are placed relative to a centre point, so the expected corners are
        // shifted by minus that point. On a screen wider than the design ratio its x is half the
        // design width, otherwise half the visible width.
        const float x0 = RLM::IsScreenWiderThanDesignRatio()
                             ? RLM::GetStandardScaleDesignResolution().width / 2.0f
                             : visible.width / 2.0f;
        const Vec2 a{x0, visible.height / 2.0f};
        const struct {
            ZUISkewedRectButton* button;
            Vec2 corner;
        } corners[] = {
            {panel->GetSinglePlayerButton(), {113.033f * row.r, 147.838f * row.r + row.lift}},
            {panel->GetOnlineCoopButton(), {887.691f * row.r, 288.976f * row.r + row.lift}},
            {panel->GetCustomGameButton(), {1767.35f * row.r, 629.415f * row.r + row.lift}},
            {panel->GetJoinGameButton(), {1723.05f * row.r, 113.071f * row.r + row.lift}},
        };
        for (const auto& corner : corners) {
            EXPECT_FLOAT_EQ(corner.button->getScale(), row.r);
            // The bounding box gives the lower-left corner whatever the button's anchor and scale,
            // which is how the design picture states the positions.
            const Scena::Rect box = corner.button->getBoundingBox();
            EXPECT_NEAR(box.minX(), -a.x + corner.corner.x, 0.01f);
            EXPECT_NEAR(box.minY(), -a.y + corner.corner.y, 0.01f);
        }
        panel->retain();
        panel->release();
    }
}

TEST_F(ElevatorTest, ALockedFloorLetsATouchThroughAndAnUnlockedOneLightsAndReportsItsFloor) {
    ZUIElevatorButton* button =
        ZUIElevatorButton::create(7, g_elevatorButtons.at(ZUIElevatorButtonType::Phase1));
    ASSERT_NE(button, nullptr);
    Scena::Scene* scene = Scena::Scene::create();
    scene->addChild(button);
    button->setPosition(500.0f, 300.0f);
    button->setScale(0.4f);
    director().runWithScene(scene);
    runFrames(1, kFrame);
    int beneath = 0;
    // This listener counts the touches the button lets through. It claims what it hears, and with
    // fixed priority 10 it comes after the button, so the count rises when the button declines a
    // touch and stays put when the button swallows it.
    auto* below = Scena::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&beneath](Scena::Touch*) {
        ++beneath;
        return true;
    };
    director().getEventDispatcher().addEventListenerWithFixedPriority(below, 10);
    std::vector<int> reported;
    button->SetCallback([&reported](int floor) { reported.push_back(floor); });
    const Vec2 on = WorldOf(*button);
    // Far enough to the side to miss the button at its scale of 0.4, so a touch released here ends
    // outside it.
    const Vec2 off = on + Vec2(200.0f, 0.0f);

    button->Lock();
    Tap(on);
    EXPECT_EQ(beneath, 1) << "declined, so the listener beneath has it";
    EXPECT_TRUE(reported.empty());

    button->Unlock();
    // Cleared after the tap on the locked button, so the sound list checked further down covers
    // the two presses on the unlocked one.
    takeSounds();
    Press(on);
    Release(off);
    EXPECT_TRUE(reported.empty()) << "released outside";
    EXPECT_FALSE(button->GetGlow()->isVisible());
    Tap(on);
    EXPECT_EQ(beneath, 1) << "swallowed";
    EXPECT_EQ(reported, std::vector<int>{7});
    EXPECT_TRUE(button->GetGlow()->isVisible());
    // One sound for two presses: the press released outside is silent, as well as unreported and
    // unlit.
    EXPECT_EQ(Played(), std::vector<std::string>{"sound/elevator_panel/button_press.mp3"});
    // The listener writes to a local of this test through a reference, so it must be removed
    // before the test returns.
    director().getEventDispatcher().removeEventListener(below);
}

TEST_F(ElevatorTest, AReplayButtonTakesTheTouchBeforeTheFloorButtonItCovers) {
    Store(Record(kFloors, false, true));
    ZUISinglePlayerScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    ZUIElevatorButtonsPanel& panel = Buttons(*scene);
    std::vector<int> replays;
    std::vector<int> floors;
    panel.SetIntermissionCallback([&replays](int floor) { replays.push_back(floor); });
    panel.SetOnLoadLevelCallback([&floors](int floor) { floors.push_back(floor); });
    // The story lists the unlocked floors' splashes for replay (all four here); a floor outside
    // the story adds no button.
    const auto replayButtons = [&panel] {
        std::vector<ZUICutsceneButton*> found;
        for (Scena::Node* child : panel.getChildren()) {
            if (auto* button = dynamic_cast<ZUICutsceneButton*>(child)) {
                found.push_back(button);
            }
        }
        return found;
    };
    const std::size_t listed = replayButtons().size();
    EXPECT_EQ(listed, 4u);
    // The valid floors run from 0 to 100, so -1 and 500 fall off either end and the count must
    // stay at four.
    panel.SetIntermissionLevels({-1, 500});
    EXPECT_EQ(replayButtons().size(), listed) << "the others lie outside the floors";
    // New floors are added to the buttons already there instead of replacing them: four become
    // five. The newest is the last child found, which is why back() picks it.
    panel.SetIntermissionLevels({0});
    ASSERT_EQ(replayButtons().size(), listed + 1);
    ZUICutsceneButton* replay = replayButtons().back();
    ASSERT_NE(replay, nullptr);
    // Over the floor button, where both would claim the touch.
    replay->setPosition(panel.GetButtons()[0]->getPosition());
    const Vec2 at = WorldOf(*replay);
    // The touch ends 300 away on both axes and is still reported, unlike a floor button, which
    // ignores a release outside itself. The empty floor list shows that the button underneath
    // never took the touch.
    Press(at);
    Release(at + Vec2(300.0f, 300.0f));
    EXPECT_EQ(replays, std::vector<int>{0}) << "reported wherever the touch ends";
    EXPECT_TRUE(floors.empty());
}

TEST_F(ElevatorTest, APressedFloorTakesOffOnceAndTheSideBarRingsOrChimes) {
    const struct {
        const char* name;
        uint32_t lastPlayed;
        uint32_t pressed;
        const char* sound;
    } rows[] = {{"the floor shown", 3, 3, "sound/elevator_panel/bell.mp3"},
                {"another floor", 3, 5, "sound/elevator_panel/transit_chime.mp3"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Zaro::SinglePlayerData data = Record(kFloors, false, true);
        // The side bar opens showing the last played floor, so pressing that floor rings the bell,
        // and pressing a different one plays the chime.
        data.lastPlayedLevel = row.lastPlayed;
        Store(data);
        ZUISinglePlayerScene* scene = Open();
        ASSERT_NE(scene, nullptr);
        ZUIElevatorButtonsPanel& panel = Buttons(*scene);
        ZUIElevatorSideBar& bar = SideBar(*scene);
        EXPECT_EQ(bar.GetDisplayedFloor(), static_cast<int>(row.lastPlayed));
        std::vector<int> loaded;
        scene->GetElevatorPanel()->SetLoadLevelCallback(
            [&loaded](int floor) { loaded.push_back(floor); });
        // Calls the button's touch-end directly at its own position, so the test does not depend
        // on the dispatcher or on where the shaft is scrolled.
        panel.GetButtons()[row.pressed]->OnTouchEnded(WorldOf(*panel.GetButtons()[row.pressed]));
        EXPECT_EQ(Zaro::g_lvManager.GetSinglePlayerData().lastPlayedLevel, row.pressed);
        EXPECT_EQ(bar.GetFloorLabel()->getString(), std::to_string(row.pressed)) << "at once";
        EXPECT_EQ(Played(), std::vector<std::string>{"sound/elevator_panel/button_press.mp3"});
        // Times since the press, adding up the runs below: silence at 0.25 s, the bell or chime by
        // 0.35 s, the takeoff by 1.05 s, nothing loaded at 1.95 s, the floor loaded by 2.15 s and
        // not again by 3.15 s. Each check falls close to the moment it guards, so changing one run
        // shifts all the later ones.
        runFor(0.25f, kFrame);
        EXPECT_TRUE(Played().empty());
        runFor(0.1f, kFrame);
        EXPECT_EQ(Played(), std::vector<std::string>{row.sound});
        EXPECT_EQ(bar.GetDisplayedFloor(), static_cast<int>(row.pressed));
        // Asks for floor 9 while the ride to the first floor is under way. If it were accepted,
        // the last played floor would become 9 and the loaded list below would hold a different
        // floor or a second entry.
        panel.LoadLevelNumber(9);
        EXPECT_EQ(Zaro::g_lvManager.GetSinglePlayerData().lastPlayedLevel, row.pressed)
            << "a second press is ignored";
        runFor(0.7f, kFrame);
        EXPECT_EQ(Played(), std::vector<std::string>{"sound/elevator_panel/takeoff.mp3"})
            << "at 1 s";
        runFor(0.9f, kFrame);
        EXPECT_TRUE(loaded.empty());
        runFor(0.2f, kFrame);
        EXPECT_EQ(loaded, std::vector<int>{static_cast<int>(row.pressed)}) << "once, at 2 s";
        runFor(1.0f, kFrame);
        EXPECT_EQ(loaded.size(), 1u);
        director().end();
    }
}

TEST_F(ElevatorTest, TheSideBarTakesItsFormFromTheKindAndTheEarnedModes) {
    const struct {
        const char* name;
        Type type;
        bool modes;
        ZUIElevatorSideBar::Form form;
        float width;
    } rows[] = {
        {"single player, modes unlocked", Type::SinglePlayer, true, ZUIElevatorSideBar::Form::Full,
         820.0f},
        {"single player, modes locked", Type::SinglePlayer, false,
         ZUIElevatorSideBar::Form::Collapsed, 450.0f},
        {"shared session", Type::Session, true, ZUIElevatorSideBar::Form::Session, 450.0f},
    };
    // Each of the three forms is checked at both window shapes, because the bar's width and the
    // places of its switches depend on the scale ratio.
    for (const auto& [width, height, shape] :
         {std::tuple{1024, 576, "16x9"}, std::tuple{768, 576, "4x3"}}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) + " at " + shape);
            UseWindow(width, height);
            Zaro::SinglePlayerData data = Record(kFloors, row.modes, row.modes);
            // The timer is stored as on in every row, so the full bar has a switch to show as on,
            // and the session form has something to set aside and give back.
            data.timerOn = true;
            Store(data);
            ZUISinglePlayerScene* scene = Open(row.type);
            ASSERT_NE(scene, nullptr);
            ZUIElevatorSideBar& bar = SideBar(*scene);
            const float s = RLM::GetStandardScaleRatio(1.0f);
            EXPECT_EQ(bar.GetForm(), row.form);
            EXPECT_FLOAT_EQ(bar.getContentSize().width, row.width * s);
            if (row.form == ZUIElevatorSideBar::Form::Full) {
                EXPECT_TRUE(bar.GetTimerToggle()->IsOn());
                EXPECT_FALSE(bar.GetTimeAttackToggle()->IsOn());
                EXPECT_FALSE(bar.GetLimitedLivesToggle()->IsOn());
                // The lower edge of each plate, taken as its centre minus half its height as
                // drawn.
                const float lives =
                    bar.GetLimitedLivesToggle()->getPositionY() -
                    bar.GetLimitedLivesToggle()->getBoundingBox().size.height / 2.0f;
                const float timer = bar.GetTimerToggle()->getPositionY() -
                                    bar.GetTimerToggle()->getBoundingBox().size.height / 2.0f;
                // The two plates move towards each other by the same amount as the scale shrinks.
                // At s = 1 the edges are 252 and 818.666; at s = 0.75 the shift is 0.25 * 250 =
                // 62.5, giving 314.5 and 756.166.
                EXPECT_NEAR(lives, 252.0f + (1.0f - s) * 250.0f, 0.01f);
                EXPECT_NEAR(timer, 818.666f - (1.0f - s) * 250.0f, 0.01f);
            }
            if (row.form == ZUIElevatorSideBar::Form::Session) {
                // No session has been handed to the bar yet, so these are the texts it starts
                // with. SetSessionInfo replaces them.
                EXPECT_EQ(bar.GetNumberValue()->getString(), "1337");
                EXPECT_EQ(bar.GetPasswordValue()->getString(), "1337");
                EXPECT_EQ(bar.GetParticipantValue()->getString(), "1337");
                EXPECT_FALSE(Zaro::g_lvManager.IsScoreKeeperOn(ScoreKeeperID::Timer))
                    << "set aside while shown";
            }
            const Scena::Image frame = DrawAndKeep(
                std::string("elevator-") + Scena::Testing::testNameOf(row.name) + "-" + shape);
            // The picture's y counts from the bottom, so m_height - 16 lies near the top edge and
            // 3 near the bottom edge.
            const Scena::Color4B bar16 = ColourAt(frame, 2, m_height - 16);
            EXPECT_TRUE(Scena::Testing::near(bar16, {110, 177, 161, 255}))
                << "the bar's colour in the top-left corner";
            EXPECT_TRUE(Scena::Testing::near(ColourAt(frame, m_width - 3, 3), {204, 222, 217, 255}))
                << "the backdrop in the bottom-right corner";
            director().end();
            // A shared session must not cost the player the stored choice: the timer, off while
            // the session bar was shown, is on again after the scene ends. The other two forms
            // must leave it on as well.
            EXPECT_EQ(Zaro::g_lvManager.IsScoreKeeperOn(ScoreKeeperID::Timer), true)
                << "back on once the scene has gone";
        }
    }
}

TEST_F(ElevatorTest, TheCollapsedBarShowsItsHintUnderTheMouseAndATapInsideFlipsIt) {
    Store(Record(kFloors, false));
    ZUISinglePlayerScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    ZUIElevatorSideBar& bar = SideBar(*scene);
    const Scena::Label* hint = bar.GetHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getString(), "BEAT\nSTORY\nMODE\nTO\nUNLOCK\nCHALLENGE\nMODES!");
    // Both points are given in the bar's own space and converted, so they follow the bar's place
    // and scale. The first lies on the bar and the second is 600 units higher, beyond it.
    const Vec2 inside = bar.convertToWorldSpace({100.0f, 600.0f});
    const Vec2 outside = bar.convertToWorldSpace({100.0f, 1200.0f});
    EXPECT_FALSE(hint->isVisible());
    MovePointer(inside);
    EXPECT_TRUE(hint->isVisible());
    MovePointer(outside);
    EXPECT_FALSE(hint->isVisible());
    // Two taps inside show the hint and hide it again, so the tap outside starts from a hidden
    // hint and would reveal it if the bar reacted to touches beyond its edge.
    Tap(inside);
    EXPECT_TRUE(hint->isVisible());
    Tap(inside);
    EXPECT_FALSE(hint->isVisible());
    Tap(outside);
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(ElevatorTest, TheSessionBarShowsTheSessionAndNoPasswordForAnEmptyOne) {
    Store(Record(kFloors, false));
    ZUISinglePlayerScene* scene = Open(Type::Session);
    ASSERT_NE(scene, nullptr);
    ZUIElevatorSideBar& bar = SideBar(*scene);
    // The rows share one bar, so their order matters: the empty password comes after "sesame" and
    // must clear both the old value and the old title. The last row's 26 letters are cut to the
    // first 16.
    const struct {
        const char* name;
        std::string password;
        std::string title;
        std::string shown;
    } rows[] = {
        {"a password", "sesame", "Password", "sesame"},
        {"none", "", "No password", ""},
        {"a long one, cut to the panels' limit", "abcdefghijklmnopqrstuvwxyz", "Password",
         "abcdefghijklmnop"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ZaroLobby::GameSession session;
        session.number = 42;
        session.password = row.password;
        // The ids themselves are not shown; the participant field gives how many there are, hence
        // "3".
        session.members = {1, 2, 3};
        scene->GetElevatorPanel()->SetSessionInfo(session);
        EXPECT_EQ(bar.GetNumberValue()->getString(), "42");
        EXPECT_EQ(bar.GetPasswordTitle()->getString(), row.title);
        EXPECT_EQ(bar.GetPasswordValue()->getString(), row.shown);
        EXPECT_EQ(bar.GetParticipantValue()->getString(), "3");
    }
}

TEST_F(ElevatorTest, SessionFloorsGainAndLoseMarkersAndFloorsBeyondTheStoryGetNone) {
    Store(Record(kFloors, false));
    ZUISinglePlayerScene* scene = Open(Type::Session);
    ASSERT_NE(scene, nullptr);
    ZUIElevatorButtonsPanel& panel = Buttons(*scene);
    ZaroLobby::GameSession session;
    // Floors run from 0 to 100, so 101 is one past the last and gets no marker, leaving two.
    session.levelMarks = {3, 5, 101};
    scene->GetElevatorPanel()->SetSessionInfo(session);
    ASSERT_EQ(panel.GetSessionMarkers().size(), 2u);
    Scena::Sprite* three = panel.GetSessionMarkers().at(3);
    Scena::Sprite* five = panel.GetSessionMarkers().at(5);
    // Held here because the next update drops this marker from the panel, and its parent is still
    // read after that. The release further down balances it.
    five->retain();
    EXPECT_EQ(three->getPositionX(), panel.GetButtons()[3]->getPositionX());
    // Moving from {3, 5} to {3, 7} covers all three cases in one update: 3 keeps its sprite, 5 is
    // taken off and 7 is new.
    session.levelMarks = {3, 7};
    scene->GetElevatorPanel()->SetSessionInfo(session);
    EXPECT_EQ(panel.GetSessionMarkers().size(), 2u);
    EXPECT_EQ(panel.GetSessionMarkers().at(3), three) << "kept, wobbling on";
    EXPECT_EQ(panel.GetSessionMarkers().count(5), 0u);
    EXPECT_EQ(five->getParent(), nullptr);
    EXPECT_EQ(panel.GetSessionMarkers().count(7), 1u);
    five->release();
    runFor(0.5f, kFrame);
    // Floor 3's marker is at the full 10 degrees of its swing after half a second. The absolute
    // value accepts either side, since the direction at that moment is not what is tested.
    EXPECT_FLOAT_EQ(std::fabs(three->getRotation()), 10.0f);
}

TEST_F(ElevatorTest, AModeSwitchFlipsAtTouchDownReportsInsideOnlyAndGrowsUnderTheMouse) {
    Store(Record(kFloors, true, true));
    ZUISinglePlayerScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    ZUIElevatorToggleButton& timer = *SideBar(*scene).GetTimerToggle();
    const Vec2 on = WorldOf(timer);
    const Vec2 off = timer.getParent()->convertToWorldSpace({2000.0f, 2000.0f});

    // The rows build on each other, as the switch keeps its state between them. It starts off. The
    // first press turns it on. The second turns it off at touch-down, but the release outside puts
    // it back on, with the manager and the file still saying on. The third turns it off for good.
    // Reordering the rows would change the expected values.
    const struct {
        const char* name;
        Vec2 release;
        bool reported;
        bool onAfter;
    } rows[] = {
        {"released on the plate", on, true, true},
        {"released outside", off, false, true},
        {"released on the plate again", on, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const bool before = timer.IsOn();
        Press(on);
        EXPECT_NE(timer.IsOn(), before) << "flipped at touch-down";
        // The pointer rests on the plate while the touch is held, which would normally make it
        // grow, so a scale of 1 shows that the press holds the growth back.
        MovePointer(on);
        runFor(0.1f, kFrame);
        EXPECT_FLOAT_EQ(timer.GetContainer()->getScale(), 1.0f) << "no growth while pressed";
        Release(row.release);
        EXPECT_EQ(timer.IsOn(), row.onAfter);
        EXPECT_EQ(Zaro::g_lvManager.IsScoreKeeperOn(ScoreKeeperID::Timer), row.onAfter);
        EXPECT_EQ(Saved().timerOn, row.onAfter) << "saved at once";
    }
    // With no touch held, the same pointer move grows the plate to 1.1 within 0.1 s, and moving
    // away brings it back to 1 in the same time.
    MovePointer(on);
    runFor(0.1f, kFrame);
    EXPECT_FLOAT_EQ(timer.GetContainer()->getScale(), 1.1f);
    MovePointer(off);
    runFor(0.1f, kFrame);
    EXPECT_FLOAT_EQ(timer.GetContainer()->getScale(), 1.0f);

    const ZUIElevatorToggleButtonProperties& attack =
        g_elevatorToggleButtons.at(ZUIElevatorToggleButtonType::TimeAttack);
    ZUIElevatorToggleButton* plate = ZUIElevatorToggleButton::create(attack);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetCaption()->getString(), "TIME\nATTACK");
    EXPECT_EQ(plate->getContentSize(), (Scena::Size{809.274f, 261.278f}));
    plate->retain();
    plate->release();
}

TEST_F(ElevatorTest, LimitedLivesOnWithNoLivesLeftRestoresThemAndRelocksTheFloors) {
    Zaro::SinglePlayerData data = Record(kFloors, true, true);
    // The record has every floor unlocked but no lives, and the limited-lives mode is off, so
    // floor 50 is open until the switch is tapped.
    data.lives = 0;
    Store(data);
    ZUISinglePlayerScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    ZUIElevatorButtonsPanel& panel = Buttons(*scene);
    EXPECT_TRUE(panel.GetButtons()[50]->IsEnabled());
    ZUIElevatorToggleButton& lives = *SideBar(*scene).GetLimitedLivesToggle();
    Tap(WorldOf(lives));
    EXPECT_TRUE(Zaro::g_lvManager.IsScoreKeeperOn(ScoreKeeperID::LimitedLives));
    // Starting the mode with zero lives begins a new run, so the lives must be above zero again.
    // How many there are is left open.
    EXPECT_GT(Zaro::g_lvManager.GetSinglePlayerData().lives, 0u);
    EXPECT_FALSE(panel.GetButtons()[50]->IsEnabled()) << "the run's range: floor 0 only";
    EXPECT_TRUE(panel.GetButtons()[0]->IsEnabled());
    // Turning the mode off must bring back the range stored before the run, so the relocking above
    // may not have overwritten the unlocked floors.
    Tap(WorldOf(lives));
    EXPECT_TRUE(panel.GetButtons()[50]->IsEnabled()) << "the normal range again";
}

TEST_F(ElevatorTest, TheLobbyMusicIsHandedOnByTheLastFloorAndTheOpeningsSetting) {
    // The track is handed on when three things hold together: the last floor is L, the opening is
    // not still to come, and the elevator's entry has finished. The second and third rows each
    // break one of the first two, and the last row breaks the third.
    const struct {
        const char* name;
        uint32_t lastPlayed;
        bool playIntro;
        bool entered;
        bool keepsTrack;
    } rows[] = {
        {"floor L, opening seen", 0, false, true, true},
        {"floor L, opening to come", 0, true, true, false},
        {"floor 5", 5, false, true, false},
        {"left before the entry finished", 0, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Zaro::SinglePlayerData data = Record(kFloors, false, true);
        data.lastPlayedLevel = row.lastPlayed;
        Store(data);
        GlobalSettings.cutscenePlayIntro = row.playIntro;
        // A plain scene runs first, so that the elevator comes in through a fade, as replacing a
        // scene needs one to replace.
        director().runWithScene(Scena::Scene::create());
        runFrames(1, kFrame);
        ZUISinglePlayerScene* scene = ZUISinglePlayerScene::create(Type::SinglePlayer);
        ASSERT_NE(scene, nullptr);
        takeSounds();
        if (!row.entered) {
            // The engine finishes an entry that a replacement cuts short, so the exit hook
            // is run here on a scene that never entered.
            scene->onExitTransitionDidStart();
            EXPECT_TRUE(takeSounds().empty());
            director().end();
            continue;
        }
        director().replaceScene(Scena::TransitionFade::create(0.5f, scene));
        // Longer than the 0.5 s fade, so the entry has finished and the scene has its music ids
        // before they are read.
        runFor(0.6f, kFrame);
        EXPECT_NE(scene->GetFilteredMusicId(), -1);
        takeSounds();
        // Both ids are taken before the scene is replaced, so the log can be searched afterwards
        // without touching the scene again.
        const int32_t filtered = scene->GetFilteredMusicId();
        const int32_t music = scene->GetMusicId();
        director().replaceScene(Scena::TransitionFade::create(0.5f, Scena::Scene::create()));
        runFrames(2, kFrame);
        const std::vector<std::string> lines = takeSounds();
        // Matching the end of the line keeps ids apart: "stop 1" does not match a line that ends
        // in "stop 12", which a plain search would accept.
        const auto has = [&lines](const std::string& text) {
            return std::any_of(lines.begin(), lines.end(),
                               [&text](const std::string& line) { return line.ends_with(text); });
        };
        // The filtered track stops in every case. The plain one is either stopped too or turned
        // down to 0.40 and left playing for the next scene, so exactly one of the two checks below
        // finds its line.
        EXPECT_TRUE(has("stop " + std::to_string(filtered)));
        EXPECT_EQ(has("stop " + std::to_string(music)), !row.keepsTrack);
        EXPECT_EQ(has("volume " + std::to_string(music) + " 0.40"), row.keepsTrack);
        director().end();
    }
}

// The first story floor the build does not ship yet.
// The build's assets seen through a scratch folder of links that leaves out one file below
// "maps/", set as the asset root while it lives: a floor whose map is missing from an install.
class AssetsWithoutMap {
public:
    // The process id in the folder's name keeps test processes running at the same time out of
    // each other's links. The old asset root is remembered here, before the body replaces it.
    explicit AssetsWithoutMap(const std::string& mapPath)
        : m_root(std::filesystem::path(::testing::TempDir()) /
                 ("assets-without-" + std::to_string(::getpid()))),
          m_oldRoot(Scena::FileUtils::getInstance().getAssetRoot()) {
        namespace fs = std::filesystem;
        // The links' targets are built from this path. A relative path would be resolved from each
        // link's own folder and not from the working directory, so it has to be absolute.
        const fs::path assets = VELMORA_ASSET_ROOT;
        const fs::path missing = fs::path("maps") / mapPath;
        // Clears what an earlier run with the same process id may have left, since creating a link
        // over an existing name fails.
        fs::remove_all(m_root);
        // Each folder on the way to the missing file is made; everything beside it is linked.
        const auto linkAllBut = [&](const fs::path& folder, const fs::path& left) {
            fs::create_directories(m_root / folder);
            for (const fs::directory_entry& entry : fs::directory_iterator(assets / folder)) {
                if (entry.path().filename() != left) {
                    fs::create_symlink(entry.path(), m_root / folder / entry.path().filename());
                }
            }
        };
        // For the map "a/b.map" this makes three passes: the root links everything but "maps",
        // "maps" links everything but "a", and "maps/a" links everything but "b.map". Folders on
        // the way are real ones, because a linked folder would still show the missing file.
        fs::path folder;
        for (const fs::path& part : missing.parent_path()) {
            linkAllBut(folder, part);
            folder /= part;
        }
        linkAllBut(folder, missing.filename());
        Scena::FileUtils::getInstance().setAssetRoot(m_root.string());
    }
    ~AssetsWithoutMap() {
        // The old root returns before the folder is deleted, so the asset root never points at a
        // folder that is gone. Deleting removes the links and not the assets behind them, and the
        // error code keeps a failed deletion from throwing out of the destructor.
        Scena::FileUtils::getInstance().setAssetRoot(m_oldRoot);
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    // A copy would restore the root and delete the folder a second time, while the first object
    // might still be using it.
    AssetsWithoutMap(const AssetsWithoutMap&) = delete;
    AssetsWithoutMap& operator=(const AssetsWithoutMap&) = delete;

private:
    std::filesystem::path m_root;
    std::string m_oldRoot;
};

constexpr uint32_t kFloorWithoutItsMap = 60;

TEST_F(ElevatorTest, SinglePlayerOpensTheElevatorAndAPressedFloorStartsOrStaysWhenItsMapIsMissing) {
    const struct {
        const char* name;
        uint32_t floor;
        std::string shown;
        uint32_t savedFloor;
    } rows[] = {
        {"floor L, shipped", 0, "PlayTestSceneNode", 0},
        {"a floor whose map is missing", kFloorWithoutItsMap, "ZUISinglePlayerScene", 0},
    };
    GlobalSettings.firstPlay = false;
    // The opening cutscene and the first splash were seen: floor 0 starts at once.
    GlobalSettings.cutscenePlayIntro = false;
    GlobalSettings.playP1Splash = false;
    PositionAudioEngineImpl::GetDefault();
    KivoCollectableSaver::Reset();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Stays empty for floor L, which runs on the full assets. For the other row it lives until
        // the end of the loop body, so the asset root is restored after the director has ended.
        std::optional<AssetsWithoutMap> assets;
        if (row.floor == kFloorWithoutItsMap) {
            assets.emplace(Zaro::g_bestScoreEntries.at(row.floor).mapPath + ".map");
        }
        // Stored again for each row, because playing a floor changes the saved progression.
        Store(Record(kFloors, false, true));
        ZUIMainMenuScene* menu = ZUIMainMenuScene::create(ZUIMainMenuScene::Menu);
        ASSERT_NE(menu, nullptr);
        director().runWithScene(menu);
        runFrames(1, kFrame);
        TapNode(*menu->GetLayer()->GetMainMenu()->GetStoryButton());
        // Leaves time for the story page to slide in, so that the tap below lands on a button that
        // has come to rest.
        runFor(0.6f, kFrame);
        ZUIStoryPanelEx* story = menu->GetLayer()->GetStoryPanel();
        ASSERT_NE(story, nullptr);
        TapNode(*story->GetSinglePlayerButton());
        runFor(0.5f, kFrame);
        auto* elevator = dynamic_cast<ZUISinglePlayerScene*>(Running());
        ASSERT_NE(elevator, nullptr) << DescribeScreen(*Running());
        EXPECT_EQ(elevator->GetType(), Type::SinglePlayer);
        if (row.floor == 0) {
            TapNode(*Buttons(*elevator).GetButtons()[row.floor]);
        } else {
            // A floor high in the shaft is pressed as its button reports it, unscrolled.
            Buttons(*elevator).LoadLevelNumber(row.floor);
        }
        // The ride loads its floor 2 s after the press, which the first 2.1 s cover. The other 1.1
        // s let the change of scene finish, so the running scene is the destination and not a
        // transition.
        runFor(2.1f + 1.1f, kFrame);
        EXPECT_EQ(DescribeScreen(*Running()), row.shown);
        // A floor that cannot be played leaves the saved progression on the floor before it.
        EXPECT_EQ(Zaro::g_lvManager.GetSinglePlayerData().lastPlayedLevel, row.savedFloor);
        if (row.floor != 0) {
            EXPECT_THAT(m_log,
                        ::testing::Contains(::testing::HasSubstr("could not open map file")));
            // The scene's type alone could not tell staying in the old elevator from opening a new
            // one, so the addresses are compared. The old pointer is not followed here.
            EXPECT_NE(Running(), elevator) << "a fresh elevator";
        }
        director().end();
    }
}

} // namespace
} // namespace ScreensTesting
