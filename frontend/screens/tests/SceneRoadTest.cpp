/*
 * Checks how the menus are reached: by the shortcut creators, by SceneRoad::Travel with its
 * transitions, and by the back buttons of the registered screens. Travel asks the installed road
 * for a scene and wraps it in the transition the hop names, so the tests look at the running scene
 * first during the hop and again after it. DescribeScreen turns a scene into a text such as
 * "ZUIMainMenuScene:Arcade", which the tables compare. The cases share one director, so a loop
 * ends it before the next row starts a scene of its own.
 */
#include "app/SceneRoad.h"

#include "app/ValidResolutions.h"
#include "engine/nodes/Node.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/road/ScreenRegistry.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "testsupport/app/RecordingSceneRoad.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/widgets/DrawNodeEx.h"

#include <gmock/gmock.h>
#include <string>

namespace ScreensTesting {
namespace {

using Destination = SceneRoad::Destination;
using Screen = ZUIMainMenuLayer::Screen;
using ::testing::HasSubstr;

class SceneRoadTest : public ScreensTest {
protected:
    // Runs `scene` as the first scene and lets its first frame pass.
    void Start(Scena::Scene* scene) {
        // A failed ASSERT returns from Start alone and not from the calling test, so tests that go
        // on to use the scene assert on it themselves first.
        ASSERT_NE(scene, nullptr);
        director().runWithScene(scene);
        runFrames(1, kFrame);
    }
    // Dereferences the running scene, so it needs one: call it after Start and before the director
    // ends.
    std::string Shown() const { return DescribeScreen(*Running()); }
};

TEST_F(SceneRoadTest, EachShortcutOpensOnItsScreenWithItsColoursAndNoSlide) {
    const struct {
        const char* name;
        Scena::Scene* (*create)();
        Screen screen;
        Scena::Vec2 container;
        Scena::Color3B circle;
        Scena::Color3B background;
    } rows[] = {
        {"main menu",
         ZUISceneCreator::CreateMainMenuScene,
         Screen::MainMenu,
         {0, 0},
         {251, 224, 197},
         {241, 198, 153}},
        {"story",
         ZUISceneCreator::CreateStoryScene,
         Screen::Story,
         {2560, 0},
         {155, 219, 235},
         {0, 170, 212}},
        {"multiplayer",
         ZUISceneCreator::CreateMultiplayerMenuScene,
         Screen::Multiplayer,
         {-2560, 0},
         {238, 198, 199},
         {193, 104, 162}},
        {"arcade",
         ZUISceneCreator::CreateArcadeScene,
         Screen::Arcade,
         {0, 1440},
         {192, 236, 187},
         {125, 188, 95}},
        {"sessioned story without a lobby connection",
         ZUISceneCreator::CreateSessionedSinglePlayerScene,
         Screen::Story,
         {2560, 0},
         {155, 219, 235},
         {0, 170, 212}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A cast of null gives null, so the one assertion below catches both a creator that made
        // nothing and one that made another type of scene.
        auto* scene = dynamic_cast<ZUIMainMenuScene*>(row.create());
        ASSERT_NE(scene, nullptr);
        Start(scene);
        ZUIMainMenuLayer* layer = scene->GetLayer();
        EXPECT_EQ(scene->GetIntroType(), ZUIMainMenuScene::Menu);
        EXPECT_EQ(layer->GetScreen(), row.screen);
        // Start let just one frame pass. A container that slid into place would still be on its
        // way, so standing at the full offset shows that the screen opened there directly.
        EXPECT_EQ(layer->GetContainer()->getPosition(), row.container) << "no slide";
        EXPECT_EQ(layer->GetCircle()->getColor(), row.circle);
        EXPECT_EQ(layer->GetBackground()->getColor(), row.background);
        EXPECT_EQ(layer->GetSplash(), nullptr);
        EXPECT_EQ(layer->getPosition(), Scena::Vec2(512, 288)) << "the screen's centre";
        // The scale fits a 2560 x 1440 layout into the window: 2560 x 0.4 = 1024 and 1440 x 0.4 =
        // 576. The same two sizes are the container offsets between neighbouring screens in the
        // table.
        EXPECT_EQ(layer->getScale(), 0.4f);

        const Scena::Image frame =
            DrawAndKeep(std::string("road-") + Scena::Testing::testNameOf(row.name));
        // The table holds colours without alpha while the picture has four channels, so an opaque
        // alpha is added for the comparison.
        const Scena::Color4B expected{row.background.r, row.background.g, row.background.b, 255};
        EXPECT_TRUE(Scena::Testing::near(ColourAt(frame, 1000, 300), expected))
            << "the background's colour at the right edge, on the first frame";
        director().end();
    }
}

TEST_F(SceneRoadTest, EachDestinationOfTheRoadReachesItsScreenThroughItsTransition) {
    const struct {
        const char* name;
        Destination destination;
        SceneHop hop;
        std::string shown;
    } rows[] = {
        {"a story floor's quit",
         Destination::LevelSelect,
         {SceneHop::Kind::FromTop, 0.35f},
         "ZUISinglePlayerScene"},
        {"an arcade run's Esc",
         Destination::ArcadeMenu,
         {SceneHop::Kind::FromTop, 0.4f},
         "ZUIMainMenuScene:Arcade"},
        {"a score display's back",
         Destination::ArcadeMenu,
         {SceneHop::Kind::FromBottom, 0.4f},
         "ZUIMainMenuScene:Arcade"},
        {"an online game's return",
         Destination::MultiplayerMenu,
         {SceneHop::Kind::FromBottom, 0.35f},
         "ZUIMainMenuScene:Multiplayer"},
        {"a lost game server",
         Destination::MultiplayerMenu,
         {SceneHop::Kind::FromTop, 0.35f},
         "ZUIMainMenuScene:Multiplayer"},
        {"a shared session's return",
         Destination::SessionedStory,
         {SceneHop::Kind::FromBottom, 0.35f},
         "ZUIMainMenuScene:Story"},
        {"a failed game loader",
         Destination::MainMenu,
         {SceneHop::Kind::FromTop, 0.35f},
         "ZUIMainMenuScene:MainMenu"},
        {"the story's end without progression",
         Destination::Credits,
         {SceneHop::Kind::Fade, 1.5f},
         "ZUICreditsScene"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The departure is an empty scene in every row, so what differs between rows is the
        // destination and the hop alone.
        Start(Scena::Scene::create());
        ASSERT_TRUE(SceneRoad::Travel(row.destination, row.hop));
        // After one frame the transition is the running scene, with the destination still inside
        // it. This is the moment to check its type and duration.
        runFrames(1, kFrame);
        auto* transition = dynamic_cast<Scena::TransitionScene*>(Running());
        ASSERT_NE(transition, nullptr);
        EXPECT_EQ(transition->getDuration(), row.hop.seconds);
        // Pairs each kind of hop with its transition class: FromTop with MoveInT, FromBottom with
        // MoveInB and Fade with Fade. A kind without a clause here yields false, so a new kind
        // used in the table needs its own clause.
        const bool kindMatches = (row.hop.kind == SceneHop::Kind::FromTop &&
                                  dynamic_cast<Scena::TransitionMoveInT*>(transition) != nullptr) ||
                                 (row.hop.kind == SceneHop::Kind::FromBottom &&
                                  dynamic_cast<Scena::TransitionMoveInB*>(transition) != nullptr) ||
                                 (row.hop.kind == SceneHop::Kind::Fade &&
                                  dynamic_cast<Scena::TransitionFade*>(transition) != nullptr);
        EXPECT_TRUE(kindMatches) << transition->getTypeName();
        // Runs a tenth of a second, or six frames, past the hop's duration: 1.6 seconds for the
        // credits' fade of 1.5. Checked sooner, the running scene could still be the transition.
        runFor(row.hop.seconds + 0.1f, kFrame);
        EXPECT_EQ(Shown(), row.shown);
        director().end();
    }
}

TEST_F(SceneRoadTest, AHopThatMakesNoSceneLeavesTheRunningSceneAndSaysSo) {
    AppTesting::RecordingSceneRoad road;
    // This road is asked for the arcade menu but makes no scene. Travel must then report false and
    // log the destination, and the frames that follow must not swap the scene.
    road.makesNothing = true;
    Scena::Scene* playing = Scena::Scene::create();
    Start(playing);
    EXPECT_FALSE(SceneRoad::Travel(Destination::ArcadeMenu, {SceneHop::Kind::FromTop, 0.4f}));
    runFrames(2, kFrame);
    EXPECT_EQ(Running(), playing);
    EXPECT_THAT(m_log, ::testing::Contains(HasSubstr(
                           "the arcade menu could not be made; the running scene stays")));

    // The second way to fail: no road at all. It has a log text of its own, so the two causes can
    // be told apart. The next test's SetUp installs a road again.
    g_sceneRoad = nullptr;
    EXPECT_FALSE(SceneRoad::Travel(Destination::MainMenu, {SceneHop::Kind::FromTop, 0.35f}));
    runFrames(1, kFrame);
    EXPECT_EQ(Running(), playing);
    EXPECT_THAT(m_log, ::testing::Contains(HasSubstr("no scene road to the main menu")));
}

TEST_F(SceneRoadTest, EveryScreenIsLaidOutAtEachResolutionAndItsBackReachesItsTarget) {
    for (const auto& [width, height] : ValidResolutions) {
        for (const RoadScreen& screen : RoadScreens()) {
            SCOPED_TRACE(screen.name + " at " + std::to_string(width) + " x " +
                         std::to_string(height));
            // The window size is set before the screen is created, so the layout is computed for
            // this resolution and not for the previous one.
            UseWindow(width, height);
            Scena::Scene* scene = screen.create();
            ASSERT_NE(scene, nullptr);
            Start(scene);
            // The file name carries the screen but not the resolution, so drawing at other sizes
            // too would overwrite the same picture.
            if (width == 1024 && height == 576) {
                DrawAndKeep("road-screen-" + Scena::Testing::testNameOf(screen.name));
            }
            ZUICoreButton* back = screen.backButton(*scene);
            ASSERT_NE(back, nullptr);
            const Scena::Vec2 at = WorldOf(*back);
            const Scena::Size visible = director().getVisibleSize();
            // The visible area need not start at zero, so the bounds are taken from its origin:
            // the button must lie between origin and origin plus size on both axes.
            const Scena::Vec2 origin = director().getVisibleOrigin();
            EXPECT_GT(at.x, origin.x);
            EXPECT_LT(at.x, origin.x + visible.width);
            EXPECT_GT(at.y, origin.y);
            EXPECT_LT(at.y, origin.y + visible.height) << "the back button is on screen";
            // The touch goes to the very point that was just found to be on screen, so the button
            // is reached the way a player would reach it.
            Tap(at);
            runFor(1.0f, kFrame);
            EXPECT_EQ(Shown(), screen.backTarget);
            director().end();
        }
    }
}

} // namespace
} // namespace ScreensTesting
