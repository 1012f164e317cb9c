/*
 * Exercises the main menu layer as a whole: splash, sliding screens, hovering, background flyers,
 * music, settings, credits and exit, and the layout in several window shapes. Open starts a menu
 * scene, runs one frame and returns its layer; the tests then feed taps, keys and pointer moves
 * and step the frames to just before or just after a timed change. The screens share one
 * container, and moving it brings another into view. Positions are in layout units with the origin
 * at the screen's centre, while drawn frames are sampled in window pixels. Retained nodes are
 * released by the test that retained them.
 */
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"

#include "app/AudioEngineEx.h"
#include "app/GameApplication.h"
#include "app/GameApplicationEntry.h"
#include "app/services/AccountSystem.h"
#include "app/services/ServiceGlobals.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/Transition.h"
#include "engine/widgets/Slider.h"
#include "foundation/utilities/EasyRandom.h"
#include "frontend/screens/mainmenu/ZUIMainMenu.h"
#include "frontend/screens/mainmenu/ZUIMainMenuFlyers.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/mainmenu/ZUIMainMenuSplash.h"
#include "frontend/screens/road/ScreenRegistry.h"
#include "frontend/screens/story/ZUIStoryPanelEx.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "frontend/settings/ZUISettingsMenu.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/layout/RLM.h"
#include "ui/widgets/DrawNodeEx.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace ScreensTesting {
namespace {

using Screen = ZUIMainMenuLayer::Screen;
using Scena::Vec2;
using ::testing::ElementsAre;

class ZUIMainMenuLayerTest : public ScreensTest {
protected:
    // Can be called again within a test once the director has ended the previous scene;
    // m_menuScene then points to the newest one. A failed creation gives null.
    ZUIMainMenuLayer* Open(ZUIMainMenuScene::IntroType intro) {
        m_menuScene = ZUIMainMenuScene::create(intro);
        EXPECT_NE(m_menuScene, nullptr);
        if (m_menuScene == nullptr) {
            return nullptr;
        }
        director().runWithScene(m_menuScene);
        runFrames(1, kFrame);
        return m_menuScene->GetLayer();
    }
    // Empties the sound log and keeps the paths of the plays. "play a.mp3 volume=0.40" gives
    // "a.mp3": the path starts at 5 and runs to the next space. Without a space the count becomes
    // huge and substr stops at the line's end.
    std::vector<std::string> Played() {
        std::vector<std::string> played;
        for (const std::string& line : takeSounds()) {
            if (line.starts_with("play ")) {
                played.push_back(line.substr(5, line.find(' ', 5) - 5));
            }
        }
        return played;
    }

    // Not owned: no retain is made here, so the pointer must not be used after the director has
    // let the scene go.
    ZUIMainMenuScene* m_menuScene = nullptr;
};

TEST_F(ZUIMainMenuLayerTest,
       TheSplashRestsItsPiecesByTheirCornersAndBlinksThePromptAfterThreeSeconds) {
    ZUIMainMenuLayer* layer = Open(ZUIMainMenuScene::Splash);
    ZUIMainMenuSplash* splash = layer->GetSplash();
    ASSERT_NE(splash, nullptr);
    // The container rests one screen height down, and the splash's corner at 720 within it, so the
    // splash begins at 720 - 1440 = -720, the lower edge of a screen whose centre is 0.
    EXPECT_EQ(layer->GetContainer()->getPosition(), Vec2(0, -1440));
    EXPECT_EQ(layer->GetScreen(), Screen::Splash);
    EXPECT_EQ(layer->GetCircle()->getPosition(), layer->GetCircleSplashPosition());
    EXPECT_EQ(layer->GetCircleSplashPosition(), Vec2(250 - 1280, 1400 - 720));
    EXPECT_EQ(splash->getPosition(), Vec2(-1280, 720)) << "its lower-left corner";

    // The corners are given for the lower left of each piece, while the sprites are placed by
    // their centres. The rest position must therefore be the corner plus half the picture's size,
    // whatever size the picture has.
    const struct {
        const char* piece;
        Scena::Sprite* sprite;
        Vec2 rest;
        Vec2 corner;
    } pieces[] = {
        {"cat", splash->GetCat(), splash->GetCatRest(), {605.065f, 22.678f}},
        {"vivav", splash->GetVivav(), splash->GetVivavRest(), {1453.06f, 145.433f}},
        {"viz", splash->GetViz(), splash->GetVizRest(), {1940.78f, 223.893f}},
        {"part", splash->GetPart(), splash->GetPartRest(), {1129.07f, 278.079f}},
        {"ground", splash->GetGround(), splash->GetGroundRest(), {-168.75f, -127.74f}},
        {"logo", splash->GetLogo(), splash->GetLogoRest(), {46.603f, 649.001f}},
    };
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.piece);
        const Scena::Size& size = piece.sprite->getContentSize();
        EXPECT_EQ(piece.rest, piece.corner + Vec2(size.width / 2, size.height / 2));
    }

    Scena::Label* prompt = splash->GetPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getString(), "Where's the any key?");
    EXPECT_EQ(prompt->getTextColor(), (Scena::Color4B{232, 94, 60, 255}));
    EXPECT_EQ(prompt->getPosition(), Vec2(904, 645));
    runFor(2.9f, kFrame);
    EXPECT_FALSE(prompt->isVisible()) << "hidden for 3 s";
    bool shown = false;
    // Set only after the prompt has been seen, so the first three hidden seconds do not count as a
    // blink.
    bool hiddenAgain = false;
    for (int frame = 0; frame < 120; ++frame) {
        runFrames(1, kFrame);
        shown = shown || prompt->isVisible();
        hiddenAgain = hiddenAgain || (shown && !prompt->isVisible());
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hiddenAgain) << "it blinks";

    // Long enough for every piece to finish its entrance, after which the sprites must stand at
    // the rest positions checked above.
    runFor(25.0f, kFrame);
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.piece);
        EXPECT_NEAR(piece.sprite->getPosition().x, piece.rest.x, 0.01f);
        EXPECT_NEAR(piece.sprite->getPosition().y, piece.rest.y, 0.01f);
    }
    EXPECT_EQ(splash->GetVivav()->getRotation(), -5.0f);
    EXPECT_EQ(splash->GetViz()->getRotation(), 5.0f);
    EXPECT_EQ(splash->GetScreens()->getScale(), 0.95f);
    // The blinking may be in its hidden half at this moment, so frames are run until the prompt
    // shows, 60 at most, before the picture is taken.
    for (int frame = 0; frame < 60 && !prompt->isVisible(); ++frame) {
        runFrames(1, kFrame);
    }
    ASSERT_TRUE(prompt->isVisible());
    const Scena::Image frame = DrawAndKeep("splash-at-rest");
    // The picture is 1024 wide for a layout of 2560, a factor of 0.4. The prompt at (904, 645)
    // therefore falls at about (362, 258), the middle of the sampled area. Only letters are
    // orange, so pixels are counted instead of testing one point.
    int orange = 0;
    for (int y = 250; y <= 266; ++y) {
        for (int x = 220; x <= 500; ++x) {
            orange += Scena::Testing::near(ColourAt(frame, x, y), {232, 94, 60, 255}, 30) ? 1 : 0;
        }
    }
    EXPECT_GT(orange, 200) << "the prompt's orange letters at its place";
    EXPECT_TRUE(Scena::Testing::near(ColourAt(frame, 1000, 200), {241, 198, 153, 255}))
        << "the menu's background right of the circle";
}

TEST_F(ZUIMainMenuLayerTest, AKeyOnTheSplashPlaysTheCoinOnceAndSlidesTheMenuUp) {
    ZUIMainMenuLayer* layer = Open(ZUIMainMenuScene::Splash);
    ZUIMainMenuSplash* splash = layer->GetSplash();
    ASSERT_NE(splash, nullptr);
    // Below the 3 s after which the prompt first shows, so the key arrives while it is still
    // hidden.
    runFor(1.0f, kFrame);
    takeSounds();
    PressKey();
    EXPECT_THAT(Played(), ElementsAre("sound/items/coin_2.mp3"));
    EXPECT_EQ(splash->GetPrompt(), nullptr) << "removed before it was ever shown";
    EXPECT_EQ(layer->GetSplash(), nullptr);
    ASSERT_NE(layer->GetMainMenu(), nullptr);
    EXPECT_EQ(layer->GetMainMenu()->getPosition(), Vec2(0, -125));
    // Still within the 0.5 s pause. The next 0.5 s makes 0.95 s in all, enough for the rest of the
    // pause and the slide.
    runFor(0.45f, kFrame);
    EXPECT_EQ(layer->GetContainer()->getPosition(), Vec2(0, -1440)) << "the 0.5 s pause";
    runFor(0.5f, kFrame);
    EXPECT_EQ(layer->GetContainer()->getPosition(), Vec2(0, 0));
    const auto& children = layer->GetContainer()->getChildren();
    // Compares addresses without following the pointer, as the splash may already have been freed.
    EXPECT_EQ(std::count(children.begin(), children.end(), splash), 0) << "the splash is gone";
    EXPECT_EQ(layer->GetCircle()->getPosition(), layer->GetCircleMenuPosition());

    // The touch listener is still there: a touch end now only restarts the flyers.
    ZUIMainMenuFlyers* back = layer->GetBackFlyers();
    runFor(0.5f, kFrame);
    // Makes sure that the count has moved on, so that the zero after the tap can come only from a
    // restart.
    EXPECT_GT(back->GetElapsed(), 0.4f);
    ZUIMainMenu* menu = layer->GetMainMenu();
    Tap({5, 5});
    EXPECT_EQ(back->GetElapsed(), 0.0f);
    EXPECT_EQ(layer->GetMainMenu(), menu) << "no second menu";
    EXPECT_TRUE(Played().empty()) << "no second coin";
    PressKey();
    EXPECT_TRUE(Played().empty()) << "the key listener went with the first press";
}

TEST_F(ZUIMainMenuLayerTest, HoveringAButtonMakesRoomAndTheHoverEndReturnsTheOthers) {
    ZUIMainMenuLayer* layer = Open(ZUIMainMenuScene::Menu);
    ZUIMainMenu* menu = layer->GetMainMenu();
    ASSERT_NE(menu, nullptr);
    const auto& home = menu->GetHomePositions();
    const float story = menu->GetStoryButton()->getContentSize().width;
    const float arcade = menu->GetArcadeButton()->getContentSize().width;
    const float multiplayer = menu->GetMultiplayerButton()->getContentSize().width;
    // The arcade button is centred at 0 and the neighbours leave 50 between the edges. With widths
    // of 300 for story and 400 for arcade, story's centre would be -(200 + 150 + 50) = -400, its
    // right edge -250 and arcade's left edge -200.
    EXPECT_EQ(home[0], Vec2(-(arcade / 2 + story / 2 + 50), 227));
    EXPECT_EQ(home[1], Vec2(0, 123));
    EXPECT_EQ(home[2], Vec2(arcade / 2 + multiplayer / 2 + 50, 0));

    MovePointer(WorldOf(*menu->GetArcadeButton()));
    runFor(0.06f, kFrame);
    // The room made is a tenth of the hovered button's width, so it changes with the button under
    // the pointer. The hovered button itself stays at home.
    const float offset = arcade / 10;
    EXPECT_EQ(menu->GetStoryButton()->getPosition(), home[0] - Vec2(offset, 0));
    EXPECT_EQ(menu->GetMultiplayerButton()->getPosition(), home[2] + Vec2(offset, 0));
    EXPECT_EQ(menu->GetArcadeButton()->getPosition(), home[1]);
    const Scena::Image frame = DrawAndKeep("main-menu-arcade-hovered");
    EXPECT_FALSE(Scena::Testing::near(ColourAt(frame, 512, 330), {241, 198, 153, 255}, 20))
        << "the arcade button at the centre";

    // Straight onto the story button: the others head for targets from their homes.
    MovePointer(WorldOf(*menu->GetStoryButton()));
    runFor(0.06f, kFrame);
    // Whichever of the story's hover and the arcade's hover end comes first, no button ends
    // more than one offset from home.
    const float storyOffset = story / 10;
    EXPECT_EQ(menu->GetArcadeButton()->getPosition(), home[1] + Vec2(storyOffset, 0));
    // Multiplayer may end at home or one offset away, depending on which event is handled last, so
    // just the bound is checked. Targets taken from the current position instead of home would add
    // up over several hovers and exceed it.
    EXPECT_LE(std::abs(menu->GetMultiplayerButton()->getPosition().x - home[2].x),
              storyOffset + 0.01f);
    EXPECT_EQ(menu->GetStoryButton()->getPosition(), home[0]);

    MovePointer({1, 1});
    runFor(0.06f, kFrame);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(menu->GetButtons()[i]->getPosition(), home[i]) << "button " << i;
    }
}

TEST_F(ZUIMainMenuLayerTest, FlyersSpawnAtTheirIntervalsAndCrossTheFieldFaintly) {
    ZUIMainMenuLayer* layer = Open(ZUIMainMenuScene::Menu);
    ZUIMainMenuFlyers* back = layer->GetBackFlyers();
    EXPECT_EQ(back->GetMinimumInterval(), 2.0f);
    EXPECT_EQ(back->GetMaximumInterval(), 4.0f);
    EXPECT_EQ(layer->GetFrontFlyers()->GetMinimumInterval(), 1.0f);
    EXPECT_EQ(ZUIMainMenuFlyers::m_spriteNamesScales.size(), 17u);

    // The spawn times of the back flyers over a minute.
    std::vector<float> spawns;
    // Children present before the loop are not counted as spawns; a rise in the count from one
    // frame to the next marks one.
    std::size_t seen = back->getChildrenCount();
    float now = 0.0f;
    Scena::Sprite* first = nullptr;
    float left = -1.0f;
    for (int frame = 0; frame < 3600; ++frame) {
        runFrames(1, kFrame);
        now += kFrame;
        // The sprite is retained when found, so its parent can still be read after the field has
        // removed it, and the first frame without a parent is the end of its flight.
        if (first != nullptr && left < 0.0f && first->getParent() == nullptr) {
            left = now;
        }
        if (back->getChildrenCount() > seen) {
            spawns.push_back(now);
            if (first == nullptr) {
                // The newest child is the last one, so this is the flyer that has just raised the
                // count.
                first = static_cast<Scena::Sprite*>(back->getChildren().back());
                first->retain();
                const float width = first->getContentSize().width;
                EXPECT_NEAR(first->getPosition().x, width + 2560.0f, 1.0f)
                    << "beyond the right edge by its unscaled width";
                EXPECT_EQ(first->getOpacity(), 50);
            }
        }
        seen = back->getChildrenCount();
    }
    // With at most 4 s between spawns a minute holds about 15, so 10 is a loose lower bound that
    // random intervals cannot miss.
    ASSERT_GE(spawns.size(), 10u);
    EXPECT_GE(spawns.front(), 2.0f - kFrame);
    EXPECT_LE(spawns.front(), 4.0f + kFrame);
    // Spawns are noticed at the end of a frame, so a measured interval can differ from the drawn
    // one by a frame or so; the limits are widened to allow for that.
    for (std::size_t i = 1; i < spawns.size(); ++i) {
        EXPECT_GE(spawns[i] - spawns[i - 1], 2.0f - kFrame) << "spawn " << i;
        EXPECT_LE(spawns[i] - spawns[i - 1], 4.0f + 2 * kFrame) << "spawn " << i;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_GE(left - spawns.front(), 6.0f) << "it leaves after its 6 to 12 s flight";
    EXPECT_LE(left - spawns.front(), 12.0f + 2 * kFrame);
    // The position is still that of the flight's last step, because the retained sprite was taken
    // out of the field without being moved again.
    EXPECT_NEAR(first->getPosition().x, -first->getContentSize().width, 1.0f)
        << "beyond the left edge by its unscaled width";
    first->release();

    // A Play in between restarts the count with a fresh interval.
    runFor(1.0f, kFrame);
    // The restart sets the elapsed time to 0 and draws a new interval from 2 up to but not
    // including 4, so the second already run does not shorten the next wait.
    back->Play(2.0f, 4.0f);
    EXPECT_EQ(back->GetElapsed(), 0.0f);
    EXPECT_GE(back->GetNext(), 2.0f);
    EXPECT_LT(back->GetNext(), 4.0f);
}

TEST_F(ZUIMainMenuLayerTest, TheMenuMusicStartsWhenTheSceneHasEnteredAndStopsWhenItLeaves) {
    // Another screen's loop, started beforehand, so that the menu has some music to stop on
    // entering.
    const int32_t old = AudioEngineEx::Get().PlayMusicLoop("sound/music/lobby.mp3", 1.0f, 1.0f);
    takeSounds();
    ZUIMainMenuLayer* layer = Open(ZUIMainMenuScene::Menu);
    const std::vector<std::string> entered = PlaysAndStops();
    // Exactly two lines, in this order: if the menu's music began before the general stop, it
    // would be silenced with the rest.
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[0], "stop " + std::to_string(old)) << "all music stops first";
    EXPECT_TRUE(entered[1].starts_with("play sound/music/main_menu.mp3 volume=0.40")) << entered[1];
    EXPECT_NE(layer->GetMusicId(), -1);
    EXPECT_TRUE(AudioEngineEx::Get().MusicExists(layer->GetMusicId()));

    const int32_t music = layer->GetMusicId();
    director().replaceScene(Scena::Scene::create());
    runFrames(1, kFrame);
    const std::vector<std::string> left = PlaysAndStops();
    ASSERT_FALSE(left.empty());
    EXPECT_TRUE(left.front().starts_with("stop ")) << left.front();
    EXPECT_FALSE(AudioEngineEx::Get().MusicExists(music));
}

TEST_F(ZUIMainMenuLayerTest, SettingsOpenOncePanelAndClosingBuildsAFreshMainMenu) {
    ZUIMainMenuLayer* layer = Open(ZUIMainMenuScene::Menu);
    ZUIMainMenu* before = layer->GetMainMenu();
    // Kept alive, so that a new menu cannot take its address.
    before->retain();
    TapNode(*layer->GetSettingsButton());
    ZUISettingsMenu* settings = layer->GetSettingsPanel();
    ASSERT_NE(settings, nullptr);
    // The settings button remains in place with the panel open, so a second tap must find the
    // existing panel and not add another.
    TapNode(*layer->GetSettingsButton());
    EXPECT_EQ(layer->GetSettingsPanel(), settings) << "one panel";
    EXPECT_EQ(layer->GetMainMenu(), nullptr);
    // A reference to the live list, used again after the panel closes to see that the panel has
    // left the container.
    const auto& children = layer->GetContainer()->getChildren();
    EXPECT_EQ(std::count(children.begin(), children.end(), before), 0);
    EXPECT_EQ(settings->getPosition(), Vec2(0, 0));
    EXPECT_EQ(settings->GetBackButton()->getPosition(),
              layer->GetSettingsButton()->getPosition() -
                  Vec2(layer->GetSettingsButton()->getContentSize().width + 50, 0));
    ASSERT_NE(settings->GetEffectSlider(), nullptr);
    EXPECT_EQ(settings->GetEffectSlider()->getParent(), settings);
    runFrames(1, kFrame);
    DrawAndKeep("settings-menu");

    TapNode(*settings->GetBackButton());
    runFrames(1, kFrame);
    EXPECT_EQ(layer->GetSettingsPanel(), nullptr);
    ASSERT_NE(layer->GetMainMenu(), nullptr);
    EXPECT_NE(layer->GetMainMenu(), before);
    EXPECT_EQ(layer->GetMainMenu()->getPosition(), Vec2(0, -125));
    // The panel was not retained, so its address is merely compared here.
    EXPECT_EQ(std::count(children.begin(), children.end(), settings), 0);
    before->release();
}

TEST_F(ZUIMainMenuLayerTest, TheCreditsButtonFadesToTheCreditsInOneSecond) {
    ZUIMainMenuLayer* layer = Open(ZUIMainMenuScene::Menu);
    TapNode(*layer->GetCreditsButton());
    runFrames(1, kFrame);
    auto* fade = dynamic_cast<Scena::TransitionFade*>(Running());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getDuration(), 1.0f);
    // Runs past the one-second fade, after which the credits are the running scene and no longer
    // the transition.
    runFor(1.1f, kFrame);
    EXPECT_EQ(DescribeScreen(*Running()), "ZUICreditsScene");
}

TEST_F(ZUIMainMenuLayerTest, ExitStopsTheFramesAndTheApplicationsEndWritesTheSettings) {
    // The end handler counts here instead of ending the process, and it holds this variable by
    // reference.
    int stops = 0;
    GameApplication::SetEndHandler([&stops] { ++stops; });
    CreateGameApplication([] { return ZUIMainMenuScene::create(ZUIMainMenuScene::Menu); });
    ASSERT_TRUE(g_gameApplication->run());
    runFrames(1, kFrame);
    auto* scene = dynamic_cast<ZUIMainMenuScene*>(Running());
    ASSERT_NE(scene, nullptr);
    // A settings file left from the start-up would hide the difference checked below: absent after
    // the button, present after the application is destroyed.
    std::filesystem::remove(writable() / "settings.ini");
    TapNode(*scene->GetLayer()->GetExitButton());
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(fileExists("settings.ini")) << "nothing is saved by the button itself";
    DestroyGameApplication();
    EXPECT_TRUE(fileExists("settings.ini"));
}

TEST_F(ZUIMainMenuLayerTest, EachScreenShowsAtOnceOrSlidesAndTintsToTheSameState) {
    // Each row pairs the immediate and the animated way to one screen with the state both must
    // reach. The container moves against the panel's place: the story panel lies at x = -2560, so
    // the container goes to +2560 to bring it to 0.
    const struct {
        const char* name;
        void (ZUIMainMenuLayer::*show)();
        void (ZUIMainMenuLayer::*play)();
        Screen screen;
        Vec2 container;
        Scena::Color3B circle;
        Scena::Color3B background;
    } rows[] = {
        {"main menu",
         &ZUIMainMenuLayer::ShowMainMenu,
         &ZUIMainMenuLayer::PlayMainMenu,
         Screen::MainMenu,
         {0, 0},
         {251, 224, 197},
         {241, 198, 153}},
        {"story",
         &ZUIMainMenuLayer::ShowSinglePlayer,
         &ZUIMainMenuLayer::PlaySinglePlayer,
         Screen::Story,
         {2560, 0},
         {155, 219, 235},
         {0, 170, 212}},
        {"multiplayer",
         &ZUIMainMenuLayer::ShowMultiplayer,
         &ZUIMainMenuLayer::PlayMultiplayer,
         Screen::Multiplayer,
         {-2560, 0},
         {238, 198, 199},
         {193, 104, 162}},
        {"arcade",
         &ZUIMainMenuLayer::ShowArcade,
         &ZUIMainMenuLayer::PlayArcade,
         Screen::Arcade,
         {0, 1440},
         {192, 236, 187},
         {125, 188, 95}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ZUIMainMenuLayer* shown = Open(ZUIMainMenuScene::Menu);
        if (row.screen != Screen::MainMenu) {
            // A slide under way is stopped. (The main menu is shown only on a new scene.)
            shown->PlayArcade();
            runFor(0.1f, kFrame);
        }
        (shown->*row.show)();
        EXPECT_EQ(shown->GetContainer()->getPosition(), row.container) << "at once";
        EXPECT_EQ(shown->GetCircle()->getPosition(), shown->GetCircleMenuPosition());
        // ShowMainMenu is not checked for its colours here; the main menu's are checked below,
        // after PlayMainMenu.
        if (row.screen != Screen::MainMenu) {
            EXPECT_EQ(shown->GetCircle()->getColor(), row.circle);
            EXPECT_EQ(shown->GetBackground()->getColor(), row.background);
        }
        director().end();

        ZUIMainMenuLayer* played = Open(ZUIMainMenuScene::Menu);
        (played->*row.play)();
        // Halfway through the 0.4 s slide. The following steps reach 0.45 s, when the slide is
        // over, and 0.65 s, when the 0.6 s tint is too. The main menu is already in place, so it
        // has no movement to catch.
        runFor(0.2f, kFrame);
        if (row.screen != Screen::MainMenu) {
            EXPECT_NE(played->GetContainer()->getPosition(), row.container) << "sliding";
        }
        runFor(0.25f, kFrame);
        EXPECT_EQ(played->GetContainer()->getPosition(), row.container) << "after 0.4 s";
        runFor(0.2f, kFrame);
        EXPECT_EQ(played->GetCircle()->getColor(), row.circle) << "after 0.6 s";
        EXPECT_EQ(played->GetBackground()->getColor(), row.background);
        EXPECT_EQ(played->GetScreen(), row.screen);
        const Scena::Image frame =
            DrawAndKeep(std::string("screen-") + Scena::Testing::testNameOf(row.name));
        EXPECT_TRUE(Scena::Testing::near(
            ColourAt(frame, 600, 560), {row.background.r, row.background.g, row.background.b, 255}))
            << "the background above the circle";
        // Ends the scene, since the next round opens new ones through runWithScene.
        director().end();
    }
}

TEST_F(ZUIMainMenuLayerTest, APanelSentBackRemovesItselfAfterItsSlideAndAReopeningBuildsAnother) {
    ZUIMainMenuLayer* layer = Open(ZUIMainMenuScene::Menu);
    TapNode(*layer->GetMainMenu()->GetStoryButton());
    runFor(0.5f, kFrame);
    ZUIStoryPanelEx* first = layer->GetStoryPanel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPosition(), Vec2(-2560, 0));
    // Keeps the first panel alive, both to read its parent after its removal and so that the
    // second panel cannot get the same address.
    first->retain();
    TapNode(*first->GetBackButton());
    EXPECT_EQ(layer->GetStoryPanel(), nullptr) << "cleared at once";
    EXPECT_EQ(layer->GetScreen(), Screen::MainMenu);
    // Reopens in the middle of the 0.4 s slide, while the old panel is still in the container. The
    // layer has already forgotten it, so its later removal must not clear the pointer to the new
    // one. Another 0.25 s makes 0.45 s and passes the end of its delay.
    runFor(0.2f, kFrame);
    layer->PlaySinglePlayer();
    ZUIStoryPanelEx* second = layer->GetStoryPanel();
    EXPECT_NE(second, first);
    EXPECT_NE(first->getParent(), nullptr) << "still sliding out";
    runFor(0.25f, kFrame);
    EXPECT_EQ(first->getParent(), nullptr) << "gone when its delay ended";
    EXPECT_EQ(layer->GetStoryPanel(), second);
    first->release();
}

// The platform's account system stands in for the services' queued results.
class CountingAccountSystem : public ThirdParty::AccountSystem {
public:
    void Init() override {}
    void Shutdown() override {}
    void RestartAppThroughSystem() override {}
    std::string GetSystemName() const override { return "counting"; }
    // Counts the calls and adds up their seconds, so a test can check both how often the scene
    // ticks and that it passes on the frame's own time.
    void Update(float seconds) override {
        ++updates;
        time += seconds;
    }
    int updates = 0;
    float time = 0.0f;
};

TEST_F(ZUIMainMenuLayerTest, TheSceneTicksTheAccountSystemWhileItRunsAndSkipsAMissingOne) {
    Open(ZUIMainMenuScene::Menu);
    // No account system is set during these frames, so the scene has to get through them without
    // calling one.
    runFrames(3, kFrame);
    CountingAccountSystem account;
    g_tpAccountSystem = &account;
    runFrames(10, kFrame);
    // The global points to a local object, so it is cleared before any frame that should not count
    // and before the test returns.
    g_tpAccountSystem = nullptr;
    EXPECT_EQ(account.updates, 10);
    EXPECT_NEAR(account.time, 10 * kFrame, 1e-5f);
    director().replaceScene(Scena::Scene::create());
    runFrames(1, kFrame);
    // Set again with an empty scene running: the count staying at 10 shows that the menu scene was
    // the one doing the ticking.
    g_tpAccountSystem = &account;
    runFrames(5, kFrame);
    g_tpAccountSystem = nullptr;
    EXPECT_EQ(account.updates, 10) << "not once the scene has gone";
}

TEST_F(ZUIMainMenuLayerTest, TheCornersHoldAtEveryScreenShape) {
    const struct {
        const char* shape;
        int width;
        int height;
    } shapes[] = {{"16:9", 1024, 576}, {"4:3", 1024, 768}, {"21:9", 2520, 1080}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.shape);
        // The window is changed before the scene is created, as the layer takes its visible size
        // and places its corners for the shape it opens in.
        UseWindow(shape.width, shape.height);
        ZUIMainMenuLayer* layer = Open(ZUIMainMenuScene::Splash);
        const Scena::Size visible = RLM::GetStandardScaledVisibleSize();
        const float halfW = visible.width / 2;
        const float halfH = visible.height / 2;
        EXPECT_EQ(layer->GetVisibleSize(), visible);

        const Scena::Rect version = layer->GetVersionLabel()->getBoundingBox();
        // With the origin at the centre the right edge is halfW and the lower one -halfH, so the
        // label keeps 10 from both in each shape.
        EXPECT_NEAR(version.maxX(), halfW - 10, 0.01f);
        EXPECT_NEAR(version.minY(), -halfH + 10, 0.01f);

        const Scena::Rect exit = layer->GetExitButton()->getBoundingBox();
        const Scena::Rect credits = layer->GetCreditsButton()->getBoundingBox();
        const Scena::Rect settings = layer->GetSettingsButton()->getBoundingBox();
        // The row is built from the right: exit 50 from the corner's two edges, then credits, then
        // settings, each 50 left of the one before and measured between edges, so the buttons'
        // widths do not matter.
        EXPECT_NEAR(exit.maxX(), halfW - 50, 0.01f);
        EXPECT_NEAR(exit.maxY(), halfH - 50, 0.01f);
        EXPECT_NEAR(exit.minX() - credits.maxX(), 50, 0.01f);
        EXPECT_NEAR(credits.minX() - settings.maxX(), 50, 0.01f);
        EXPECT_EQ(settings.maxY(), exit.maxY());

        const float scale = RLM::GetStandardScaleRatio(1.0f);
        // For a ratio below the design's, the splash is scaled down and lifted by half the height
        // it leaves free. A scale of 0.75 and a visible height of 1920, say, give 0.25 * 1920 *
        // 0.5 = 240. Other shapes get no lift.
        const float dy = RLM::GetScreenRatio() < RLM::GetScreenDesignRatio()
                             ? (1 - scale) * visible.height * 0.5f
                             : 0.0f;
        // On a wider screen half the design width is used in place of half the visible one, which
        // keeps the splash centred with free space on both sides instead of starting it at the far
        // left edge.
        const float x = RLM::IsScreenWiderThanDesignRatio()
                            ? RLM::GetStandardScaleDesignResolution().width / 2
                            : halfW;
        ASSERT_NE(layer->GetSplash(), nullptr);
        EXPECT_EQ(layer->GetSplash()->getPosition(), Vec2(-x, halfH + dy));
        EXPECT_EQ(layer->GetSplash()->getScale(), scale);
        // One visible height down, whatever the shape; the 1440 of the earlier tests is this value
        // for 16:9.
        EXPECT_EQ(layer->GetContainer()->getPosition(), Vec2(0, -visible.height));
        director().end();
    }
}

} // namespace
} // namespace ScreensTesting
