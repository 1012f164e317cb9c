// The arcade page driven through the scene layer: the column opening around the stored mode,
// taps, drags and the wheel on the carousel, the play table over the ten modes with recording
// and with the real creators, the back button, the settings file, and the score rows.
#include "app/KivoCollectableSaver.h"
#include "app/PositionAudioEngineImpl.h"
#include "app/ZUISettings.h"
#include "app/services/Leaderboard.h"
#include "app/services/ServiceGlobals.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "foundation/utilities/SteppedClock.h"
#include "frontend/medals/ZUIMonitorMenu.h"
#include "frontend/screens/arcade/ZUIArcadePanel.h"
#include "frontend/screens/arcade/ZUIArcadeScene.h"
#include "frontend/screens/arcade/ZUILeaderboard.h"
#include "frontend/screens/arcade/ZUIRotateButtonMenu.h"
#include "frontend/screens/arcade/ZUISkewedExpandableButton.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/tests/ArcadeTestFixture.h"
#include "game/scenes/arcade/AscendoInGameSceneNode.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUISkewedRectButtonProperties.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace ScreensTesting {
namespace {

using Scena::Vec2;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The page requests the panel makes; no page ever comes back.
class RequestRecorder final : public ThirdParty::Leaderboard {
public:
    void RequestLeaderboard(const ThirdParty::LeaderboardFindRequest&) override {}
    // Each request is kept as one line such as "Speedrun kind 1", so a test can check name, page
    // kind and order in a single comparison. The other overrides stay empty.
    void RequestOrCreateLeaderboard(const ThirdParty::LeaderboardFindOrCreateRequest& r) override {
        requests.push_back(r.find.leaderboardName + " kind " + std::to_string(r.find.pageKind));
    }
    void UploadScore(const ThirdParty::LeaderboardUploadRequest&,
                     const ThirdParty::LeaderboardFindRequest&) override {}
    void UploadScoreThenRequestLeaderboard(const ThirdParty::LeaderboardUploadRequest&,
                                           const ThirdParty::LeaderboardFindRequest&) override {}
    void RequestScoreForUser(const std::string&,
                             const ThirdParty::LeaderboardFindRequest&) override {}
    void RequestScoresForUsers(const std::vector<std::string>&,
                               const ThirdParty::LeaderboardFindRequest&) override {}

    std::vector<std::string> requests;
};

// Runs the arcade page against the recorder instead of a platform service. The globals set here
// point at members of the fixture, so TearDown has to clear them before those members are
// destroyed.
class ArcadePanelTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        g_tpLeaderboard = &m_leaderboard;
    }
    void TearDown() override {
        // The scenes end first, while the leaderboard pointer is still set, so a panel that is
        // still open is taken down with its service in place.
        director().end();
        g_tpLeaderboard = nullptr;
        // One test points this static at m_clock. It outlives the fixture, so leaving it set would
        // give the next test's scene a dangling clock.
        ArcadeInGameSceneNode::s_lockstep = nullptr;
        ArcadeTest::TearDown();
    }

    RequestRecorder m_leaderboard;
    Zavediduver::SteppedClock m_clock{60};
};

// Each row stores a mode index, opens the page and checks three things: the pause with all buttons
// gathered at the origin, the mode that then expands, and the index left in the settings. Index 12
// is past the ten modes, so no button expands, no leaderboard is asked for and the stored index
// becomes 0.
TEST_F(ArcadePanelTest, TheColumnOpensOutOfItsOriginAroundTheStoredModeAfterAPause) {
    const struct {
        const char* name;
        uint32_t stored;
        // The index of the expanded button, or -1 when none is expanded.
        int expanded;
        uint32_t storedAfter;
        std::vector<std::string> requests;
    } rows[] = {
        {"the last mode", 9, 9, 9, {"Speedrun kind 1"}},
        {"an index past the modes", 12, -1, 0, {}},
        {"fresh settings", ZUISettings().lastArcadeIndex, 2, 2, {"Endless Ascendo (Hard) kind 1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The recorder lives for the whole test, so requests of the previous row would otherwise
        // count against this one.
        m_leaderboard.requests.clear();
        ASSERT_NE(Open(row.stored), nullptr);
        // 0.35 s is still inside the pause before the column opens, so positions and requests must
        // be untouched here.
        runFor(0.35f, kFrame);
        for (ZUISkewedExpandableButton* button : Carousel()->GetButtons()) {
            EXPECT_EQ(button->getPosition(), Vec2(0, 0));
            EXPECT_FALSE(button->IsExpanded());
        }
        EXPECT_THAT(m_leaderboard.requests, IsEmpty())
            << "nothing is asked before the column opens";

        LetTheColumnOpen();
        EXPECT_EQ(ExpandedButton(), row.expanded);
        EXPECT_EQ(GlobalSettings.lastArcadeIndex, row.storedAfter);
        EXPECT_EQ(m_leaderboard.requests, row.requests);
        // With the last mode picked the whole column lies on one side of it, which makes the
        // layout easy to check: the picked button sits at the origin and the earlier modes climb
        // away from it.
        if (row.expanded == 9) {
            EXPECT_EQ(Button(9)->getPosition(), Vec2(0, 0));
            for (std::size_t i = 0; i < 9; ++i) {
                EXPECT_GT(Button(i)->getPositionY(), 0.0f) << "mode " << i << " above the last";
                // Each step away from the picked mode shifts a button 300 units left: mode 8
                // stands at -300, mode 7 at -600 and mode 0 at -2700.
                EXPECT_EQ(Button(i)->getPositionX(), -300.0f * static_cast<float>(9 - i));
            }
        }
        director().end();
    }
}

// A touch that travels less than 10 units counts as a tap, which picks a collapsed mode or starts
// the one already picked. A longer one drags the column and must start nothing, even though it
// began on the picked button.
TEST_F(ArcadePanelTest, ShortMovesAreTapsAndLongerOnesDragWithoutClicking) {
    const struct {
        const char* name;
        std::size_t touched;
        // The vertical travel in the carousel's own units, upwards when positive. Dragging up
        // leads to later modes: 461.044 units, one step, goes from mode 2 to mode 3.
        float units;
        int expanded;
        std::vector<std::string> created;
    } rows[] = {
        {"a tap on a collapsed mode picks it", 3, 0, 3, {}},
        {"a tap on the picked mode starts it",
         2,
         0,
         2,
         {"ascendo arcade/ascendo_hard_endless.map / Endless Ascendo (Hard)"}},
        {"a move under 10 units is still a tap",
         2,
         9.9f,
         2,
         {"ascendo arcade/ascendo_hard_endless.map / Endless Ascendo (Hard)"}},
        {"a drag by one step picks the next mode and clicks nothing", 2, 461.044f, 3, {}},
        {"a drag beyond the last mode stops there", 2, 50000, 9, {}},
        {"a drag beyond the first mode stops there", 2, -50000, 0, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_created.clear();
        ASSERT_NE(Open(2), nullptr);
        LetTheColumnOpen();
        const Vec2 at = WorldOf(*Button(row.touched));
        // Zero units goes through the plain tap helper. The other rows send the began, moved and
        // ended events themselves, so the length of the move is exact.
        if (row.units == 0) {
            Tap(at);
        } else {
            Scena::EventDispatcher& input = director().getEventDispatcher();
            input.touchBegan(1, at);
            // Touches are given in world coordinates, so the travel is multiplied by the
            // carousel's scale. Without that the 9.9 and 461.044 unit rows would not test the
            // limits they name.
            const Vec2 to = at + Vec2(0, row.units * CarouselScale());
            input.touchMoved(1, to);
            input.touchEnded(1, to);
        }
        // Checked before another frame runs: the release itself must end the touch and the drag,
        // not a later update.
        EXPECT_FALSE(Carousel()->IsTouching());
        EXPECT_FALSE(Carousel()->IsDragging());
        EXPECT_EQ(m_created, row.created);
        EXPECT_FALSE(Button(row.touched)->IsPressed()) << "the touched button was let go";
        // A started mode is on its way to another scene, so there is no settled column left to
        // check. The row ends the director itself because the continue skips the call at the
        // bottom of the loop.
        if (!row.created.empty()) {
            director().end();
            continue;
        }
        // The released column needs time to settle on its nearest mode, and a newly picked one to
        // expand, before positions can be compared exactly.
        LetTheColumnOpen();
        EXPECT_EQ(Carousel()->GetCurPropIndex(), row.expanded);
        EXPECT_EQ(ExpandedButton(), row.expanded);
        EXPECT_EQ(Button(static_cast<std::size_t>(row.expanded))->getPosition(), Vec2(0, 0));
        director().end();
    }
}

// The touch begins on button 2 and turns into a drag, so that button sees a press without a click.
// Both its look and its hold on the touch must be undone, or it would stay dark or swallow the
// next tap.
TEST_F(ArcadePanelTest, AfterADragTheButtonsFaceIsNormalAndTheNextTapPicks) {
    ASSERT_NE(Open(2), nullptr);
    LetTheColumnOpen();
    Drag(WorldOf(*Button(2)), 461.044f);
    LetTheColumnOpen();
    EXPECT_EQ(ExpandedButton(), 3);
    // The expected colours come from the style table the carousel's button type uses, so the test
    // follows a change of palette.
    const ZUISkewedExpandableButtonProperties& style =
        g_skewedArcadeButtons.at(ZUISkewedRectButtonTypes::ArcadeCarousel);
    EXPECT_EQ(Button(2)->GetFaceColour(), style.face) << "not left looking pressed";
    EXPECT_EQ(Button(3)->GetFaceColour(), style.faceExpanded);

    // Mode 4 is collapsed next to the expanded mode 3, so a working tap picks it and starts
    // nothing.
    TapNode(*Button(4));
    LetTheColumnOpen();
    EXPECT_EQ(ExpandedButton(), 4) << "the drag left no claim on the touch behind";
    EXPECT_THAT(m_created, IsEmpty());
}

// A cancelled touch must neither pick nor start a mode, and its travel must not carry over into
// the next touch.
TEST_F(ArcadePanelTest, ACancelledDragPutsThePickedModeBackAndTheNextTouchStartsAfresh) {
    ASSERT_NE(Open(5), nullptr);
    LetTheColumnOpen();
    Scena::EventDispatcher& input = director().getEventDispatcher();
    // Taken once, before the drag. It stays valid for the second touch because the cancelled drag
    // brings button 5 back to the origin.
    const Vec2 at = WorldOf(*Button(5));
    input.touchBegan(1, at);
    // 300 units is well past the 10 unit tap limit but short of a full step of 461.044, so the
    // drag is under way when the cancel comes.
    input.touchMoved(1, at + Vec2(0, 300 * CarouselScale()));
    ASSERT_TRUE(Carousel()->IsDragging());
    input.touchCancelled(1, at);
    EXPECT_FALSE(Carousel()->IsDragging());
    EXPECT_FALSE(Carousel()->IsTouching());
    LetTheColumnOpen();
    EXPECT_EQ(ExpandedButton(), 5);
    EXPECT_EQ(Button(5)->getPosition(), Vec2(0, 0));

    input.touchBegan(2, at);
    // If the earlier travel were still counted, 300 and 5 units would pass the limit of 10 and
    // this would become a drag.
    input.touchMoved(2, at + Vec2(0, 5 * CarouselScale()));
    EXPECT_FALSE(Carousel()->IsDragging()) << "5 units from this touch's start";
    // The touch ends as a tap on the picked mode, so it starts mode 5. That proves the cancelled
    // drag left the carousel usable.
    input.touchEnded(2, at);
    EXPECT_THAT(m_created,
                ElementsAre("ascendo arcade/ascendo_intermediate.map / Ascendo (Normal)"));
}

// One notch of the wheel moves one mode, and only with the pointer over the carousel's touch area.
// At either end the index stays put instead of wrapping round.
TEST_F(ArcadePanelTest, TheWheelStepsInsideTheTouchAreaAndStopsAtBothEnds) {
    const struct {
        const char* name;
        uint32_t stored;
        float scrollY;
        bool inside;
        int picked;
    } rows[] = {
        {"up steps to the next", 4, 1, true, 5},
        {"down steps to the previous", 4, -1, true, 3},
        {"up at the last changes nothing", 9, 1, true, 9},
        {"down at the first changes nothing", 0, -1, true, 0},
        {"outside the area changes nothing", 4, 1, false, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_leaderboard.requests.clear();
        ASSERT_NE(Open(row.stored), nullptr);
        LetTheColumnOpen();
        // Opening the page already asks for the stored mode's scores, so the count is taken here
        // and only what the wheel adds is compared later.
        const std::size_t asked = m_leaderboard.requests.size();
        const Scena::Size visible = director().getVisibleSize();
        // Both pointers are at mid height and differ in x alone: 100 from the left edge is over
        // the carousel, 10 from the right edge is not.
        const Vec2 pointer(row.inside ? 100.0f : visible.width - 10.0f, visible.height / 2.0f);
        director().getEventDispatcher().mouseScroll(pointer, 0, row.scrollY);
        LetTheColumnOpen();
        EXPECT_EQ(ExpandedButton(), row.picked);
        EXPECT_EQ(GlobalSettings.lastArcadeIndex, static_cast<uint32_t>(row.picked));
        // A step asks once for the new mode's leaderboard. A notch that changes nothing must not
        // ask again for the one already shown.
        EXPECT_EQ(m_leaderboard.requests.size() - asked,
                  row.picked != static_cast<int>(row.stored) ? 1u : 0u);
        director().end();
    }
}

// The row's place in the table is the mode's index, so the order of the rows is checked along with
// the titles, maps and leaderboard names.
TEST_F(ArcadePanelTest, EachModesPlayFadesInOneSecondToItsSceneOnItsMapAndLeaderboard) {
    const struct {
        const char* title;
        // The leaderboard's name is not derived from the title: "ENDLESS (FULL)" asks for "Endless
        // Ascendo" and "MUSIC" for "Russian Dance".
        const char* leaderboard;
        const char* created;
    } rows[] = {
        {"ENDLESS (EASY)", "Endless Ascendo (Easy)",
         "ascendo arcade/ascendo_easy_endless.map / Endless Ascendo (Easy)"},
        {"ENDLESS (NORMAL)", "Endless Ascendo (Normal)",
         "ascendo arcade/ascendo_intermediate_endless.map / Endless Ascendo (Normal)"},
        {"ENDLESS (HARD)", "Endless Ascendo (Hard)",
         "ascendo arcade/ascendo_hard_endless.map / Endless Ascendo (Hard)"},
        {"ENDLESS (FULL)", "Endless Ascendo",
         "ascendo arcade/ascendo_full_endless.map / Endless Ascendo"},
        {"ASCENDO (EASY)", "Ascendo (Easy)", "ascendo arcade/ascendo_easy.map / Ascendo (Easy)"},
        {"ASCENDO (NORMAL)", "Ascendo (Normal)",
         "ascendo arcade/ascendo_intermediate.map / Ascendo (Normal)"},
        {"ASCENDO (HARD)", "Ascendo (Hard)", "ascendo arcade/ascendo_hard.map / Ascendo (Hard)"},
        {"ASCENDO (FULL)", "Ascendo", "ascendo arcade/ascendo_full.map / Ascendo"},
        {"MUSIC", "Russian Dance", "dance"},
        {"SPEEDRUN", "Speedrun", "speed run 0 0 0"},
    };
    for (std::size_t mode = 0; mode < std::size(rows); ++mode) {
        const auto& row = rows[mode];
        SCOPED_TRACE(row.title);
        m_created.clear();
        m_leaderboard.requests.clear();
        ASSERT_NE(Open(static_cast<uint32_t>(mode)), nullptr);
        LetTheColumnOpen();
        EXPECT_EQ(Carousel()->GetTitle(mode)->getString(), row.title);
        EXPECT_EQ(Panel()->GetModeItems().at(mode).title, row.title);
        EXPECT_THAT(m_leaderboard.requests, ElementsAre(std::string(row.leaderboard) + " kind 1"));

        // The stored mode opens already expanded, so a single tap starts it. The creator runs
        // within that tap, before the next frame.
        TapNode(*Button(mode));
        EXPECT_THAT(m_created, ElementsAre(row.created));
        // The fade becomes the running scene at the next frame, so one frame has to pass before it
        // can be looked at.
        runFrames(1, kFrame);
        auto* fade = dynamic_cast<Scena::TransitionFade*>(Running());
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->getDuration(), 1.0f);
        // A little longer than the one-second fade, so the new scene has replaced the transition
        // by the check below.
        runFor(1.1f, kFrame);
        EXPECT_EQ(Running(), m_made.back()) << "the menu and the panel went with the old scene";
        director().end();
    }
}

// Leaving the page takes several steps: the buttons fold and the layer lets go of the panel during
// the press, the buttons then gather while the panel slides out, and the panel leaves the tree at
// 0.4 s.
TEST_F(ArcadePanelTest, BackFoldsTheCarouselSlidesToTheMenuAndTheExitWritesTheSettings) {
    ASSERT_NE(Open(2), nullptr);
    LetTheColumnOpen();
    TapNode(*Button(5));
    LetTheColumnOpen();
    ASSERT_EQ(GlobalSettings.lastArcadeIndex, 5u);
    // Picking a mode changes the settings in memory only. The missing file here shows that the
    // write found at the end of the test came from leaving the page.
    EXPECT_FALSE(fileExists("settings.ini"));

    ZUIArcadePanel* panel = Panel();
    // The layer drops its pointer at the press and the panel later leaves the tree. This reference
    // keeps it alive so its parent can still be asked, and the release below balances it.
    panel->retain();
    auto* scene = dynamic_cast<ZUIMainMenuScene*>(Running());
    TapNode(*panel->GetBackButton());
    for (ZUISkewedExpandableButton* button : panel->GetRotateMenu()->GetButtons()) {
        EXPECT_FALSE(button->IsExpanded()) << "folded before the slide";
    }
    EXPECT_EQ(scene->GetLayer()->GetScreen(), ZUIMainMenuLayer::Screen::MainMenu);
    EXPECT_EQ(scene->GetLayer()->GetArcadePanel(), nullptr) << "cleared at once";
    runFor(0.2f, kFrame);
    for (ZUISkewedExpandableButton* button : panel->GetRotateMenu()->GetButtons()) {
        EXPECT_EQ(button->getPosition(), Vec2(0, 0)) << "gathered at the origin";
    }
    // 0.2 s after the press the panel is still sliding, although the layer no longer returns it.
    // The next 0.25 s bring the total to 0.45 s, past the removal.
    EXPECT_NE(panel->getParent(), nullptr);
    runFor(0.25f, kFrame);
    EXPECT_EQ(panel->getParent(), nullptr) << "gone 0.4 s after the press";
    panel->release();
    EXPECT_THAT(readFile("settings.ini"), HasSubstr("LAST_ARCADE_INDEX=5\n"));
}

// The real arcade scenes, on their shipped floors in lockstep, without a leaderboard service.
TEST_F(ArcadePanelTest, TheRealCreatorsPlayTheShippedClimbAndKeepThePanelForAMissingMap) {
    // Replaces the recorder SetUp installed, so the page runs as it does when no service exists.
    g_tpLeaderboard = nullptr;
    g_arcadeSceneCreators = ArcadeSceneCreators::Real();
    // Every climb ships; the normal one is sent to a map that does not, as a damaged install
    // would be.
    const auto realClimb = g_arcadeSceneCreators.ascendo;
    // The lambda holds its own copy of the real creator. Calling through the global instead would
    // call this wrapper again without end.
    g_arcadeSceneCreators.ascendo = [realClimb](const std::string& map, const std::string& board) {
        return realClimb(map == "arcade/ascendo_intermediate.map" ? "arcade/no_such.map" : map,
                         board);
    };
    GlobalSettings.firstPlay = false;
    PositionAudioEngineImpl::GetDefault();
    KivoCollectableSaver::Reset();
    ArcadeInGameSceneNode::s_lockstep = &m_clock;

    ASSERT_NE(Open(4), nullptr);
    LetTheColumnOpen();
    EXPECT_TRUE(Panel()->GetWaitingText()->isVisible()) << "no service: it keeps waiting";
    EXPECT_EQ(Panel()->GetTitle()->getString(), "LEADERBOARD");
    TapNode(*Button(4));
    runFor(1.2f, kFrame);
    auto* climb = dynamic_cast<AscendoInGameSceneNode*>(Running());
    ASSERT_NE(climb, nullptr);
    EXPECT_EQ(climb->GetMapPath(), "arcade/ascendo_easy.map");
    EXPECT_EQ(climb->GetLeaderboardName(), "Ascendo (Easy)");

    climb->QPressed();
    ASSERT_NE(climb->GetResultMenu(), nullptr);
    runFor(1.0f, kFrame);
    // The button's callback is called directly, so the test does not depend on where the result
    // menu has laid it out.
    climb->GetResultMenu()->GetBottomButton()->GetCallback()();
    runFor(0.6f, kFrame);
    ASSERT_NE(Panel(), nullptr) << "the result's bottom button comes back to the arcade page";
    EXPECT_EQ(dynamic_cast<ZUIMainMenuScene*>(Running())->GetLayer()->GetScreen(),
              ZUIMainMenuLayer::Screen::Arcade);
    LetTheColumnOpen();
    EXPECT_EQ(ExpandedButton(), 4) << "the mode played last is picked";

    // The first tap only picks mode 5, which is collapsed. The second, once the column has
    // settled, tries to start it on the missing map.
    TapNode(*Button(5));
    LetTheColumnOpen();
    Scena::Scene* menu = Running();
    TapNode(*Button(5));
    // As long as a successful start would need for its fade, so a scene change that came late
    // would still be noticed below.
    runFor(1.2f, kFrame);
    EXPECT_EQ(Running(), menu);
    EXPECT_NE(Panel(), nullptr);
    EXPECT_THAT(m_log, ::testing::Contains(HasSubstr("could not open map file")));
    EXPECT_THAT(m_log, ::testing::Contains(HasSubstr(
                           "the arcade mode ASCENDO (NORMAL) could not be made; the running "
                           "scene stays")));
}

// Here the panel has no menu scene around it. The position (512, 288) is the middle of a 1024 by
// 576 screen, and mode 2 is the one fresh settings pick.
TEST_F(ArcadePanelTest, TheStandAloneSceneCentresThePanelAtTheAssetScaleOnTheArcadeGreen) {
    ZUIArcadeScene* scene = ZUIArcadeScene::create();
    ASSERT_NE(scene, nullptr);
    director().runWithScene(scene);
    runFrames(1, kFrame);
    EXPECT_EQ(scene->GetPanel()->getScale(), 0.4f);
    EXPECT_EQ(scene->GetPanel()->getPosition(), Vec2(512, 288));
    EXPECT_EQ(scene->GetBackground()->getColor(), (Scena::Color3B{125, 188, 95}));
    LetTheColumnOpen();
    EXPECT_EQ(scene->GetPanel()->GetRotateMenu()->GetCurPropIndex(), 2);
    EXPECT_THAT(m_leaderboard.requests, ElementsAre("Endless Ascendo (Hard) kind 1"));
}

// Builds entries in the order given, without sorting. The score is 1000 less the rank, so rank 3
// scores 997 and each score can be traced back to its row.
std::vector<ThirdParty::LeaderboardEntry>
Entries(const std::vector<std::pair<uint32_t, std::string>>& ranked) {
    std::vector<ThirdParty::LeaderboardEntry> entries;
    for (const auto& [rank, name] : ranked) {
        entries.push_back({name, rank, static_cast<int32_t>(1000 - rank)});
    }
    return entries;
}

// The labels' texts, colours and places, name and score of each row in turn.
struct RowLabel {
    std::string text;
    Scena::Color4B colour;
    Vec2 position;
    // Comparing text, colour and position together lets a whole list be checked against an earlier
    // copy of itself.
    bool operator==(const RowLabel&) const = default;
};
// Copies the values out of the labels, so the result stays usable after Clear has removed them.
// Every row node must be a label, since the cast is not checked.
std::vector<RowLabel> Rows(const ZUILeaderboard& list) {
    std::vector<RowLabel> rows;
    for (Scena::Node* node : list.GetRowLabels()) {
        auto* label = dynamic_cast<Scena::Label*>(node);
        rows.push_back({label->getString(), label->getTextColor(), label->getPosition()});
    }
    return rows;
}

TEST_F(ArcadePanelTest, ScoreRowsTakeTheirRanksColoursAndStackFromTheHeadings) {
    ZUILeaderboard* list = ZUILeaderboard::create(10, 800);
    ASSERT_NE(list, nullptr);
    // The list's origin is its centre, so its edges are at -400 and 400 across and at 117.5 at the
    // top. The positions below are measured from these with a margin of 5.
    EXPECT_EQ(list->getContentSize(), Scena::Size(800, 235));
    EXPECT_EQ(list->GetNameColumnX(), -400.0f);
    const Scena::Size player = list->GetPlayerHeading()->getContentSize();
    EXPECT_EQ(list->GetPlayerHeading()->getPosition(),
              Vec2(-400 + player.width / 2 + 5, 117.5f - player.height / 2 - 5));
    // This is the lower edge of the player heading: its centre is half its height plus 5 below the
    // top, and its lower edge another half height down.
    EXPECT_EQ(list->GetRowsTop(), 117.5f - player.height - 5);
    const Scena::Size score = list->GetScoreHeading()->getContentSize();
    EXPECT_EQ(list->GetScoreColumnX(), 400 - score.width - 5);

    const Scena::Color4B gold{252, 220, 35, 255};
    const Scena::Color4B silver{186, 187, 200, 255};
    const Scena::Color4B bronze{249, 94, 16, 255};
    const Scena::Color4B green{27, 76, 47, 255};
    // The ranks are given out of order on purpose. Colouring by place in the list would make
    // ZedOdo gold, while colouring by rank makes him bronze.
    list->SetLeaderboardEntries(Entries({{3, "ZedOdo"}, {1, "Ilsa"}, {4, "Mott"}, {2, "Bex"}}));
    std::vector<std::string> texts;
    std::vector<Scena::Color4B> colours;
    for (const RowLabel& row : Rows(*list)) {
        texts.push_back(row.text);
        colours.push_back(row.colour);
    }
    EXPECT_THAT(texts, ElementsAre("3. ZedOdo", "997", "1. Ilsa", "999", "4. Mott", "996", "2. Bex",
                                   "998"));
    EXPECT_THAT(colours, ElementsAre(bronze, bronze, gold, gold, green, green, silver, silver))
        << "by rank, whatever the order";
    const std::vector<RowLabel> first = Rows(*list);
    auto* name = dynamic_cast<Scena::Label*>(list->GetRowLabels()[0]);
    const Scena::Size nameSize = name->getContentSize();
    // Labels are placed by their centre, so half the width is added to keep the names' left edges
    // in line, whatever their length.
    EXPECT_EQ(name->getPosition(),
              Vec2(-400 + nameSize.width / 2 + 5, list->GetRowsTop() - 5 - nameSize.height / 2));
    auto* points = dynamic_cast<Scena::Label*>(list->GetRowLabels()[1]);
    EXPECT_EQ(points->getPositionX() - points->getContentSize().width / 2, list->GetScoreColumnX());

    list->Clear();
    EXPECT_THAT(list->GetRowLabels(), IsEmpty());
    EXPECT_EQ(list->getChildrenCount(), 2u) << "the headings stay";
    list->SetLeaderboardEntries(Entries({{3, "ZedOdo"}, {1, "Ilsa"}, {4, "Mott"}, {2, "Bex"}}));
    EXPECT_EQ(Rows(*list), first) << "the same rows at the same places";

    // Set without a Clear before it, the new row is added to the eight labels already there, so
    // its name is at index 8. It is also placed at the top, over the first row, which is why a
    // caller clears before showing a new page.
    list->SetLeaderboardEntries(Entries({{7, "Kiv"}}));
    const std::vector<RowLabel> over = Rows(*list);
    ASSERT_EQ(over.size(), 10u);
    EXPECT_EQ(over[8].text, "7. Kiv");
    EXPECT_EQ(over[8].colour, green);
    EXPECT_EQ(over[8].position.y, first[0].position.y) << "a second call starts at the rows top";

    list->Clear();
    list->SetLeaderboardEntries({});
    EXPECT_THAT(list->GetRowLabels(), IsEmpty());
    // The name must be set before the entries for this check, as the pulse is looked for on the
    // rows made next. Labels 2 and 3 are the name and score of the second row.
    list->SetHighlightPlayer("Bex");
    list->SetLeaderboardEntries(Entries({{1, "Ilsa"}, {2, "Bex"}}));
    EXPECT_EQ(list->GetRowLabels()[0]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(list->GetRowLabels()[2]->getNumberOfRunningActions(), 1u) << "Bex's row pulses";
    EXPECT_EQ(list->GetRowLabels()[3]->getNumberOfRunningActions(), 1u);
}

} // namespace
} // namespace ScreensTesting
