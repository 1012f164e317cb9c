// The story between floors as the level select starts it: the hops of each load, the
// one-shot flags in the settings and the floor's play scene, with a texture cache whose
// replies the test releases.
#include "story/SPIntermission.h"

#include "app/PositionAudioEngineImpl.h"
#include "app/SceneRoad.h"
#include "app/StoryFloorSetup.h"
#include "app/ZUISettings.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "game/scenes/story/PlayTestSceneNode.h"
#include "story/cutscenes/EndingCutscene.h"
#include "story/cutscenes/OpeningCutscene.h"
#include "testsupport/app/RecordingSceneRoad.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Tests drive the flow in the same way: LoadLevel or a sibling returns an action, calling it
// requests a hop, and one frame later the director runs a transition whose length and incoming
// scene tell which step was chosen.
class SPIntermissionTest : public ScreensTesting::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Zaro::g_lvManager = Zaro::LevelProgressionManager();
        StoryFloorSetup::Prepare(Zaro::g_lvManager, 0);
        // The play scenes play their sounds through the default positional engine.
        PositionAudioEngineImpl::GetDefault();
        // The director needs a running scene before any load: hops replace it, and the delayed
        // load counts its time on it. The frame that follows puts the scene in place.
        director().runWithScene(Scena::Scene::create());
        runFrames(1, kFrame);
    }
    void TearDown() override {
        // The texture cache outlives the test, so a hold left on would starve the next one of its
        // replies. Outstanding replies are dropped before the base tears down the scenes.
        Scena::TextureCache::getInstance().setHoldReplies(false);
        Scena::TextureCache::getInstance().cancelAllReplies();
        ScreensTest::TearDown();
    }
    static SPIntermission& flow() { return *SPIntermission::GetInstance(); }

    // The flags as the settings file holds them.
    static ZUISettings Stored(const std::string& bytes) {
        // Parsing into a fresh object checks what reached the file; GlobalSettings would show the
        // flags cleared even if nothing had been saved.
        ZUISettings stored;
        std::istringstream in(bytes);
        stored.ReadSettings(in);
        return stored;
    }

    // The running transition's length and incoming scene, after a frame; null when none.
    Scena::TransitionScene* Hop() {
        runFrames(1, kFrame);
        return dynamic_cast<Scena::TransitionScene*>(Running());
    }
    // The picture of the splash scene's one sprite.
    static std::string SplashPicture(Scena::Scene* scene) {
        // Anything other than a scene whose first child is a sprite with a frame gives an empty
        // string, so a wrong scene fails the comparison instead of crashing the test.
        if (scene == nullptr || scene->getChildren().empty()) {
            return "";
        }
        auto* sprite = dynamic_cast<Scena::Sprite*>(scene->getChildren().front());
        return sprite == nullptr || sprite->getSpriteFrame() == nullptr
                   ? ""
                   : sprite->getSpriteFrame()->getTextureName();
    }
    static bool Shipped(int floor) {
        // Looking on disk lets the expectations follow whichever maps the build holds.
        return std::filesystem::exists(std::filesystem::path(VELMORA_ASSET_ROOT) / "maps" /
                                       SPIntermission::MapFileOf(floor));
    }
};

TEST_F(SPIntermissionTest, FloorZeroFirstPlaysTheCutsceneThenThePhaseSplashThenTheFloor) {
    // The hold lasts until TearDown, so the skip, the splash and the hop to the floor all have to
    // work while the cache's replies are outstanding.
    Scena::TextureCache::getInstance().setHoldReplies(true);
    StoryFlow::Action load = flow().LoadLevel(0);
    ASSERT_TRUE(load);
    // LoadLevel clears and saves the flags itself, before the returned action has run. Floor 0
    // uses up the intro and phase 1 flags together and leaves phase 2 alone.
    const ZUISettings stored = Stored(readFile("settings.ini"));
    EXPECT_FALSE(stored.cutscenePlayIntro);
    EXPECT_FALSE(stored.playP1Splash);
    EXPECT_TRUE(stored.playP2Splash);
    load();

    Scena::TransitionScene* hop = Hop();
    ASSERT_NE(hop, nullptr);
    EXPECT_FLOAT_EQ(hop->getDuration(), 1.0f);
    auto* cutscene = dynamic_cast<OpeningCutscene*>(hop->getIncomingScene());
    ASSERT_NE(cutscene, nullptr);
    PressKey(); // dropped while the fade runs
    // 1.1 s outlasts the 1 s fade, so the cutscene itself is now running. The missing prompt
    // proves that the earlier key was not kept for later.
    runFor(1.1f, kFrame);
    ASSERT_EQ(Running(), cutscene);
    EXPECT_EQ(cutscene->GetSkipPrompt(), nullptr);
    // The first accepted key only brings up the prompt and the second ends the cutscene. The third
    // comes after the end and must not disturb the hop already requested.
    PressKey();
    EXPECT_NE(cutscene->GetSkipPrompt(), nullptr);
    PressKey();
    EXPECT_TRUE(cutscene->HasEnded());
    PressKey();

    hop = Hop();
    ASSERT_NE(hop, nullptr);
    EXPECT_FLOAT_EQ(hop->getDuration(), 1.0f);
    EXPECT_EQ(SplashPicture(hop->getIncomingScene()), "2D/splash/phase1.png");
    Scena::Scene* splash = hop->getIncomingScene();
    runFor(3.85f, kFrame);
    EXPECT_EQ(Running(), splash) << "the splash shows 4 s from the start of its fade";
    // 3.85 s and 0.2 s make 4.05 s, just past the splash's 4 s but well inside the floor's 0.5 s
    // fade, so the running scene is still the transition and no extra frame is needed.
    runFor(0.2f, kFrame);
    hop = dynamic_cast<Scena::TransitionScene*>(Running());
    ASSERT_NE(hop, nullptr);
    EXPECT_FLOAT_EQ(hop->getDuration(), 0.5f);
    auto* floor = dynamic_cast<PlayTestSceneNode*>(hop->getIncomingScene());
    ASSERT_NE(floor, nullptr) << PlayTestSceneNode::LastFailure();
    EXPECT_EQ(floor->GetMapFile(), Zaro::BestScoreEntries()[0].mapPath + ".map");
    EXPECT_TRUE(fileExists("singleplayer.bin"));
}

// Each load of a floor through the flow: which scenes come, the flags left in the settings
// file and whether it was written.
TEST_F(SPIntermissionTest, LoadLevelPlaysWhatTheFlagsStillAllow) {
    // Names what the first hop must lead to. The later hops of a chain aren't followed here; the
    // floor 0 test above walks through them.
    enum class Shows { Floor, SplashThenFloor, CutsceneThenSplash };
    struct Row {
        const char* name;
        int floor;
        bool intro;
        bool p1;
        bool p2;
        Shows shows;
        bool written;
    };
    // Either pending flag alone makes floor 0 play both the cutscene and the splash. Floor 25
    // looks at the phase 2 flag only, and floor 3 goes straight to play and saves nothing even
    // with all three flags set.
    const std::vector<Row> rows = {
        {"floor 0 again", 0, false, false, true, Shows::Floor, false},
        {"floor 0, only the intro pending", 0, true, false, true, Shows::CutsceneThenSplash, true},
        {"floor 0, only the splash pending", 0, false, true, true, Shows::CutsceneThenSplash, true},
        {"floor 25 the first time", 25, false, false, true, Shows::SplashThenFloor, true},
        {"floor 25 again", 25, false, false, false, Shows::Floor, false},
        {"floor 3", 3, true, true, true, Shows::Floor, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // With the file gone, its existence after the load shows whether this row wrote it and not
        // an earlier one.
        std::filesystem::remove(writable() / "settings.ini");
        GlobalSettings.cutscenePlayIntro = row.intro;
        GlobalSettings.playP1Splash = row.p1;
        GlobalSettings.playP2Splash = row.p2;
        StoryFloorSetup::Prepare(Zaro::g_lvManager, static_cast<uint32_t>(row.floor));
        flow().LoadLevel(row.floor)();
        EXPECT_EQ(fileExists("settings.ini"), row.written);
        // Both flags must be down whichever of them was pending, so a later load of floor 0 goes
        // straight to the floor.
        if (row.floor == 0) {
            EXPECT_FALSE(GlobalSettings.cutscenePlayIntro);
            EXPECT_FALSE(GlobalSettings.playP1Splash);
        }
        if (row.floor == 25) {
            EXPECT_FALSE(GlobalSettings.playP2Splash);
        }
        Scena::TransitionScene* hop = Hop();
        ASSERT_NE(hop, nullptr);
        switch (row.shows) {
        case Shows::Floor:
            // A floor not shipped yet comes back to the level select by the same fade.
            EXPECT_FLOAT_EQ(hop->getDuration(), 0.5f);
            EXPECT_EQ(dynamic_cast<PlayTestSceneNode*>(hop->getIncomingScene()) != nullptr,
                      Shipped(row.floor));
            break;
        case Shows::SplashThenFloor:
            EXPECT_FLOAT_EQ(hop->getDuration(), 1.0f);
            EXPECT_EQ(SplashPicture(hop->getIncomingScene()), "2D/splash/phase2.png");
            break;
        case Shows::CutsceneThenSplash:
            EXPECT_FLOAT_EQ(hop->getDuration(), 1.0f);
            EXPECT_NE(dynamic_cast<OpeningCutscene*>(hop->getIncomingScene()), nullptr);
            break;
        }
        // 1.2 s outlasts the longest fade of 1 s, so the next row's Hop() can't pick up this row's
        // transition. It also stays below the splash's 4 s, so no floor load starts in between.
        runFor(1.2f, kFrame);
    }
}

// The phase 1 splash fills the middle of the screen with its picture over black.
TEST_F(SPIntermissionTest, ThePhaseSplashShowsItsPictureInTheMiddle) {
    Scena::Scene* splash = flow().CreateSplashScene("2D/splash/phase1.png");
    ASSERT_NE(splash, nullptr);
    director().replaceScene(splash);
    // The replacement takes effect on a frame, so the scene needs to be stepped before it is
    // drawn.
    runFrames(2, kFrame);
    const Scena::Image frame = DrawAndKeep("phase1-splash");
    // The backdrop is black, so any other colour at the centre must come from the picture.
    EXPECT_NE(ColourAt(frame, m_width / 2, m_height / 2), (Scena::Color4B{0, 0, 0, 255}));
}

TEST_F(SPIntermissionTest, FloorsPastTheTableLoadTheBlankRoom) {
    // Valid floors run from 0 to 100: 101 and -1 lie just outside and fall back to the blank room,
    // while 100 still takes its path from the table.
    EXPECT_EQ(SPIntermission::MapFileOf(101), "BlankRoom.map");
    EXPECT_EQ(SPIntermission::MapFileOf(-1), "BlankRoom.map");
    EXPECT_EQ(SPIntermission::MapFileOf(100), Zaro::BestScoreEntries()[100].mapPath + ".map");
}

TEST_F(SPIntermissionTest, AFloorWhoseMapIsMissingComesBackToTheLevelSelect) {
    int missing = -1;
    // Stops at the lowest floor without a map; missing stays -1 when there is none, and the test
    // is then skipped.
    for (int floor = 0; floor <= 100 && missing < 0; ++floor) {
        if (!Shipped(floor)) {
            missing = floor;
        }
    }
    if (missing < 0) {
        GTEST_SKIP() << "every story floor is shipped";
    }
    // Stands in for the global scene road until the end of the test, so the request for the level
    // select is counted here. It must exist before the load's action runs.
    AppTesting::RecordingSceneRoad road;
    StoryFloorSetup::Prepare(Zaro::g_lvManager, static_cast<uint32_t>(missing));
    flow().LoadLevel(missing)();
    runFrames(1, kFrame);
    EXPECT_EQ(road.Count(SceneRoad::Destination::LevelSelect), 1);
    EXPECT_NE(PlayTestSceneNode::LastFailure().find(SPIntermission::MapFileOf(missing)),
              std::string::npos);
}

TEST_F(SPIntermissionTest, TheDelayedLoadRunsNextOnTheRunningSceneAfterItsDelay) {
    int ran = 0;
    StoryFlow::Action load = flow().LoadLevel(
        5, [&ran] { ++ran; }, 2.0f);
    load();
    // The check at 1.9 s falls short of the 2 s delay and the one at 2.1 s is past it. The count
    // also shows that next ran once, not on every frame after the delay.
    runFor(1.9f, kFrame);
    EXPECT_EQ(ran, 0);
    runFor(0.2f, kFrame);
    EXPECT_EQ(ran, 1);
}

TEST_F(SPIntermissionTest, AReplayPlaysTheFloorsScenesWhateverTheFlags) {
    // With both flags down, LoadLevel(0) would go straight to the floor, so scenes seen here come
    // from the replay alone.
    GlobalSettings.cutscenePlayIntro = false;
    GlobalSettings.playP1Splash = false;
    int ran = 0;
    flow().LoadIntemrissionCutscene(0, [&ran] { ++ran; })();
    Scena::TransitionScene* hop = Hop();
    ASSERT_NE(hop, nullptr);
    auto* cutscene = dynamic_cast<OpeningCutscene*>(hop->getIncomingScene());
    ASSERT_NE(cutscene, nullptr);
    // Keys are dropped during the fade, so it has to finish before the two presses that show the
    // prompt and end the cutscene.
    runFor(1.1f, kFrame);
    PressKey();
    PressKey();
    hop = Hop();
    ASSERT_NE(hop, nullptr);
    EXPECT_EQ(SplashPicture(hop->getIncomingScene()), "2D/splash/phase1.png");
    // Once the splash's 4 s are over, the replay runs next where a normal load would hop to the
    // floor. Flags and settings file stay untouched, so a replay never uses up a first showing.
    runFor(4.1f, kFrame);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(GlobalSettings.cutscenePlayIntro);
    EXPECT_FALSE(GlobalSettings.playP1Splash);
    EXPECT_FALSE(fileExists("settings.ini"));

    bool called = false;
    StoryFlow::Action next = [&called] { called = true; };
    StoryFlow::Action same = flow().LoadIntemrissionCutscene(7, next);
    ASSERT_TRUE(same);
    same();
    EXPECT_TRUE(called) << "a floor without scenes returns next itself";
}

TEST_F(SPIntermissionTest, EndingsTakeTheLowestBitAndOnlyCutsceneZeroExists) {
    // Types 0 and 2 have a lowest bit of 0 and give MoneyGrab; 1 and 3 have it set and give
    // VizHurt.
    for (const int type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        flow().GetEndingCutScene(type, [] {})();
        Scena::TransitionScene* hop = Hop();
        ASSERT_NE(hop, nullptr);
        EXPECT_FLOAT_EQ(hop->getDuration(), 1.0f);
        auto* ending = dynamic_cast<EndingCutscene*>(hop->getIncomingScene());
        ASSERT_NE(ending, nullptr);
        EXPECT_EQ(ending->GetType(), type % 2 == 0 ? MoneyGrab : VizHurt);
        // Already true while the fade is still running, one frame after the request.
        EXPECT_TRUE(ending->IsPlayed());
        runFor(1.1f, kFrame);
    }
    // The inner catch checks the message and throws again, because EXPECT_THROW sees only the type
    // and needs the exception to reach it.
    EXPECT_THROW(
        {
            try {
                flow().CreateCutsceneScene(1);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "no such cutscene");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(SPIntermissionTest, TheReplayListHoldsTheUnlockedSplashFloorsOfEveryCall) {
    EXPECT_EQ(flow().GetIntermissionLevels(), (std::vector<int>{0}));
    // Floor 25 joins the list once the last unlocked level reaches it, as 30 does. Floor 0 appears
    // once in the second result, so entries of the first call aren't carried over.
    Zaro::g_lvManager.SetLastUnlockedLevel(30);
    EXPECT_EQ(flow().GetIntermissionLevels(), (std::vector<int>{0, 25}));
}

} // namespace
