/*
 * Checks the credits screen: where its link buttons and their discs lie, which store buttons a
 * platform code brings, which page a tap opens and how its music starts and stops. Most tests go
 * through Show, which runs the scene for a frame, and then tap, draw or read recorded sounds.
 * Opened links are caught by a handler that SetUp installs and that writes through a global
 * pointer into the fixture's list. The last test needs no scene and checks the placing helper
 * alone.
 */
#include "frontend/screens/credits/ZUICreditsScene.h"

#include "app/AudioEngineEx.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Application.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "engine/widgets/Button.h"
#include "frontend/screens/credits/CreditsLinks.h"
#include "frontend/screens/credits/PlaceNextTo.h"
#include "frontend/screens/mainmenu/ZUIMainMenuLayer.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/road/ScreenRegistry.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/layout/RLM.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace ScreensTesting {
namespace {

using Scena::Vec2;
using ::testing::ElementsAre;

// The handler captures nothing, so it reaches the running fixture's m_opened through this pointer,
// which is set from SetUp to TearDown.
std::vector<std::string>* g_opened = nullptr;

class ZUICreditsSceneTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        g_opened = &m_opened;
        Scena::Platform::setOpenUrlHandler([](const std::string& url) {
            g_opened->push_back("open URL " + url);
            return true;
        });
    }
    void TearDown() override {
        // The handler goes before the pointer is cleared, since it dereferences g_opened on each
        // call.
        Scena::Platform::setOpenUrlHandler(nullptr);
        g_opened = nullptr;
        ScreensTest::TearDown();
    }
    // Uses EXPECT and returns null on failure, as ASSERT needs a void function; the callers assert
    // on the result.
    ZUICreditsScene* Show(Zaro::PlayerSystemPlatform platform = 5) {
        ZUICreditsScene* scene = ZUICreditsScene::create(platform);
        EXPECT_NE(scene, nullptr);
        if (scene != nullptr) {
            director().runWithScene(scene);
            runFrames(1, kFrame);
        }
        return scene;
    }

    std::vector<std::string> m_opened;
};

TEST_F(ZUICreditsSceneTest, ThisPlatformShowsSixLinkButtonsOverBlackDiscs) {
    ZUICreditsScene* scene = Show(5);
    ASSERT_NE(scene, nullptr);
    const std::vector<Scena::Button*> links = scene->GetLinkButtons();
    EXPECT_EQ(links.size(), 6u);
    EXPECT_EQ(scene->GetStoreButtonA(), nullptr);
    EXPECT_EQ(scene->GetStoreButtonC(), nullptr);
    // The horizontal places scale with r and the heights do not. 974 is 1024 - 50, so at r = 1 the
    // two columns lie equally far from the screen's edges, with slots 75 apart from 390 downwards.
    const float r = RLM::GetStandardScaleRatio(1.0f);
    const float d = 0.0f;
    struct Place {
        const char* name;
        Scena::Button* button;
        Vec2 position;
    };
    const std::vector<Place> places{
        {"website", scene->GetWebsiteButton(), {50 * r, 390}},
        {"android", scene->GetStoreButtonB(), {50 * r, 315}},
        {"twitter", scene->GetTwitterButton(), {d + 974 * r, 390}},
        {"facebook", scene->GetFacebookButton(), {d + 974 * r, 315}},
        {"discord", scene->GetDiscordButton(), {d + 974 * r, 240}},
        {"tumblr", scene->GetTumblrButton(), {d + 974 * r, 165}},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        ASSERT_NE(place.button, nullptr);
        EXPECT_EQ(place.button->getPosition(), place.position);
        EXPECT_EQ(place.button->getParent(), scene);
        // Hidden once its place is checked, so that the drawing below samples the disc and not the
        // picture on it.
        place.button->setVisible(false);
    }
    // Without the pictures over them, the discs show.
    Scena::Image frame = DrawAndKeep("credits-discs");
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        // Towards the screen's middle, where no other disc lies.
        const int inwards = place.position.x < 512 ? 1 : -1;
        const int x = static_cast<int>(place.position.x);
        const int y = static_cast<int>(place.position.y);
        // Samples 2 pixels either side of the 45 radius. For a centre at x = 50 these are 93,
        // inside the disc, and 97, outside it; for one at 974 they are 931 and 927. The limits of
        // 30 and 60 leave a gap, so a half-dark pixel passes neither.
        const Scena::Color4B disc = ColourAt(frame, x + 43 * inwards, y);
        EXPECT_LT(disc.r + disc.g + disc.b, 30) << "a black disc of radius 45";
        const Scena::Color4B beyond = ColourAt(frame, x + 47 * inwards, y);
        EXPECT_GT(beyond.r + beyond.g + beyond.b, 60) << "and no larger";
    }
    // Outside every disc the roll shows.
    const Scena::Color4B roll = ColourAt(frame, 512, 60);
    EXPECT_NE(roll, (Scena::Color4B{0, 0, 0, 255}));
    ZUICoreButton* back = scene->GetBackButton();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getScale(), 0.4f);
    // At scale 0.4 half the button is 0.2 of its content size, and 30 is the margin to the left
    // and top edges. A content width of 200, say, puts the centre at 40 + 30 = 70 and the left
    // edge at 30.
    EXPECT_EQ(back->getPosition(), Vec2(back->getContentSize().width * 0.2f + 30,
                                        576 - back->getContentSize().height * 0.2f - 30));
}

TEST_F(ZUICreditsSceneTest, ThePlatformCodeChoosesTheStoreButtons) {
    struct Case {
        const char* name;
        Zaro::PlayerSystemPlatform platform;
        // In the order StoreFramesOf returns, which is not the order on screen: android comes
        // before apple here but below it in the column.
        std::vector<std::string> stores;
        std::vector<float> leftSlots;
    };
    const std::vector<Case> cases{
        {"the apple platform", 4, {"apple.png"}, {390, 315}},
        {"platform 0", 0, {"steam.png", "android.png", "apple.png"}, {390, 315, 240, 165}},
        {"platform 1", 1, {"steam.png", "android.png", "apple.png"}, {390, 315, 240, 165}},
        {"platform 3", 3, {"steam.png", "android.png", "apple.png"}, {390, 315, 240, 165}},
        {"platform 6", 6, {"steam.png", "android.png", "apple.png"}, {390, 315, 240, 165}},
        {"an unknown platform", 9, {}, {390}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZUICreditsScene::StoreFramesOf(c.platform), c.stores);
        ZUICreditsScene* scene = ZUICreditsScene::create(c.platform);
        ASSERT_NE(scene, nullptr);
        // No director runs this scene, so the test holds it itself until the release at the end of
        // the round.
        scene->retain();
        // The five are the website and the four links of the right column, present whatever the
        // platform. Three stores make eight buttons, and an unknown platform leaves five.
        EXPECT_EQ(scene->GetLinkButtons().size(), c.stores.size() + 5);
        // The site first, then steam, apple and android of those made.
        std::vector<float> left;
        // Visits the buttons from top to bottom, so comparing heights also checks the order. With
        // apple alone its button takes 315, the slot steam has when all three are made: the column
        // closes up without gaps.
        for (Scena::Button* button : {scene->GetWebsiteButton(), scene->GetStoreButtonA(),
                                      scene->GetStoreButtonC(), scene->GetStoreButtonB()}) {
            if (button != nullptr) {
                left.push_back(button->getPositionY());
            }
        }
        EXPECT_EQ(left, c.leftSlots);
        scene->release();
    }
}

TEST_F(ZUICreditsSceneTest, EachLinkOpensItsPageThroughThePlatform) {
    // Platform 1 brings all three stores, so every kind of link can be tapped in one scene.
    ZUICreditsScene* scene = Show(1);
    ASSERT_NE(scene, nullptr);
    const std::vector<std::pair<Scena::Button*, const char*>> buttons{
        {scene->GetStoreButtonA(), "steam.png"},    {scene->GetStoreButtonB(), "android.png"},
        {scene->GetStoreButtonC(), "apple.png"},    {scene->GetWebsiteButton(), "website.png"},
        {scene->GetTwitterButton(), "twitter.png"}, {scene->GetFacebookButton(), "facebook.png"},
        {scene->GetDiscordButton(), "discord.png"}, {scene->GetTumblrButton(), "tumblr.png"},
    };
    std::vector<std::string> expected;
    for (const auto& [button, frame] : buttons) {
        ASSERT_NE(button, nullptr) << frame;
        Tap(button->getPosition());
        expected.push_back("open URL " + std::string(CreditsLinkOf(frame)));
    }
    EXPECT_EQ(m_opened, expected);
    EXPECT_EQ(m_opened.size(), 8u);
    // Walks the table itself rather than the buttons, so an entry is checked even if no button was
    // tapped for it.
    for (const CreditsLink& link : g_creditsLinks) {
        EXPECT_TRUE(link.address.starts_with("https://")) << link.frame;
    }
}

TEST_F(ZUICreditsSceneTest, WithoutAHandlerALinkIsRefused) {
    // Undoes what SetUp installed, before the tap, so the refusal shows in the log and m_opened
    // stays empty.
    Scena::Platform::setOpenUrlHandler(nullptr);
    ZUICreditsScene* scene = Show(5);
    ASSERT_NE(scene, nullptr);
    Tap(scene->GetWebsiteButton()->getPosition());
    EXPECT_TRUE(m_opened.empty());
    EXPECT_THAT(m_log, ::testing::Contains(::testing::HasSubstr("no browser here for https://")));
}

TEST_F(ZUICreditsSceneTest, TheRaceMusicPlaysAndBackStopsItOnTheWayToTheMainMenu) {
    struct Case {
        const char* name;
        // Seconds the sound clock is moved on. The intro is set to last 1.0 s, so 0.2 stays within
        // it and 1.5 passes its end and brings in the loop.
        float shownFor;
        std::vector<std::string> played;
    };
    // The recording back end's sounds end when its clock is moved on.
    audio().setDuration(ZUICreditsScene::kIntroMusic, 1.0f);
    const std::vector<Case> cases{
        {"during the intro", 0.2f, {"play sound/music/race_intro.mp3 volume=0.40"}},
        {"in the loop",
         1.5f,
         {"play sound/music/race_intro.mp3 volume=0.40",
          "play sound/music/race.mp3 loop volume=0.40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The main menu of the case before ended without leaving, its music still on.
        AudioEngineEx::Get().StopAllMusic();
        // Drops the lines recorded so far, including the stops just caused, so that they are not
        // counted for this case.
        takeSounds();
        ZUICreditsScene* scene = Show(5);
        ASSERT_NE(scene, nullptr);
        audio().update(c.shownFor);
        runFrames(1, kFrame);
        std::vector<std::string> played;
        for (const std::string& line : PlaysAndStops()) {
            if (line.starts_with("play sound/music/")) {
                played.push_back(line);
            }
        }
        ASSERT_EQ(played.size(), c.played.size()) << ::testing::PrintToString(played);
        for (std::size_t i = 0; i < played.size(); ++i) {
            EXPECT_TRUE(played[i].starts_with(c.played[i])) << played[i];
        }
        // Read before leaving, while the scene still exists; the id is looked up again once the
        // menu has replaced it.
        const int32_t music = scene->GetMusicId();
        EXPECT_NE(music, -1);
        TapNode(*scene->GetBackButton());
        runFrames(1, kFrame);
        auto* move = dynamic_cast<Scena::TransitionMoveInB*>(Running());
        ASSERT_NE(move, nullptr) << "in from the bottom";
        EXPECT_FLOAT_EQ(move->getDuration(), 0.35f);
        const std::vector<std::string> left = PlaysAndStops();
        const auto stops = std::count_if(left.begin(), left.end(), [](const std::string& line) {
            return line.starts_with("stop ");
        });
        // In the loop case the intro has already ended by itself, so there too a single stop is
        // expected.
        EXPECT_EQ(stops, 1) << "the part now playing stops";
        // Past the intro's end: no later part of the chain starts.
        audio().update(1.5f);
        // Longer than the 0.35 s move, so the menu is the running scene by then and no longer the
        // transition.
        runFor(0.5f, kFrame);
        EXPECT_EQ(DescribeScreen(*Running()), "ZUIMainMenuScene:MainMenu") << "without the splash";
        EXPECT_FALSE(AudioEngineEx::Get().MusicExists(music));
        for (const std::string& line : PlaysAndStops()) {
            // Both the intro's and the loop's file names contain "race", so one search covers the
            // whole chain.
            EXPECT_EQ(line.find("race"), std::string::npos) << line;
        }
        director().end();
        runFrames(1, kFrame);
    }
}

TEST_F(ZUICreditsSceneTest, PlaceNextToPutsANodeJustRightOfItsAnchor) {
    Scena::Node* anchor = Scena::Node::create();
    Scena::Node* node = Scena::Node::create();
    anchor->setContentSize({100, 40});
    anchor->setAnchorPoint({0.5f, 0.5f});
    anchor->setPosition(200, 50);
    node->setContentSize({60, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setScale(2.0f);
    PlaceNextTo(node, anchor, 10);
    // From the anchor's centre at 200: half its width, 50, then the gap of 10, then half the
    // node's scaled width, 60 * 2 / 2 = 60, give 320. The node's left edge is then 260 and the
    // anchor's right edge 250. Using the unscaled width would make them overlap.
    EXPECT_EQ(node->getPosition(), Vec2(200 + 60 + 50 + 10, 50));
    EXPECT_FLOAT_EQ(node->getBoundingBox().minX() - anchor->getBoundingBox().maxX(), 10);
}

} // namespace
} // namespace ScreensTesting
