// The opening cutscene played end to end over its four parts: the sounds of each part at
// their times, the end action, the skip, the part states at the points where the story
// turns, the layout and the pictures drawn offscreen.
#include "story/cutscenes/OpeningCutscene.h"

#include "engine/assets/TextureCache.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "foundation/utilities/EasyRandom.h"
#include "story/cutscenes/CutSceneDizzyFace.h"
#include "story/cutscenes/CutSceneGameShop.h"
#include "story/cutscenes/CutScenePoleHit.h"
#include "story/cutscenes/CutSceneShopWindow.h"
#include "story/cutscenes/CutSceneVizLarge.h"
#include "story/cutscenes/VivavSadWalk.h"
#include "story/cutscenes/VivavWalk.h"
#include "story/cutscenes/VivavWindowLean.h"
#include "story/tests/CutscenePlayTest.h"
#include "ui/layout/RLM.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Scena::Vec2;

// One sound heard: when, what and how.
struct Heard {
    float at;
    std::string line;
};

class OpeningCutsceneTest : public CutscenePlayTest {
protected:
    // The cutscene shown and played; its end action counts and fades to an empty scene.
    OpeningCutscene* Show() {
        OpeningCutscene* scene = OpeningCutscene::create();
        EXPECT_NE(scene, nullptr);
        director().replaceScene(scene);
        scene->Play([this] {
            ++m_ended;
            m_endedAt = m_time;
            director().replaceScene(Scena::TransitionFade::create(1.0f, Scena::Scene::create()));
        });
        PlaysAndStops();
        return scene;
    }
    // Frames until `until` seconds since the first frame of Show, each sound with its time;
    // a stop names the file its id played.
    void RunUntil(float until) {
        while (m_time < until) {
            runFrames(1, kFrame);
            m_time += kFrame;
            for (const std::string& line : PlaysAndStops()) {
                std::istringstream words(line);
                std::string verb, file;
                words >> verb >> file;
                if (verb == "play") {
                    const std::size_t id = line.find(" id=");
                    if (id != std::string::npos) {
                        m_files[line.substr(id + 4)] = file;
                    }
                    m_heard.push_back({m_time, line});
                } else if (verb == "stop") {
                    m_heard.push_back({m_time, "stop " + m_files[file]});
                }
            }
        }
    }
    // The times of the lines that start with `start`.
    std::vector<float> TimesOf(const std::string& start) const {
        std::vector<float> times;
        for (const Heard& heard : m_heard) {
            if (heard.line.rfind(start, 0) == 0) {
                times.push_back(heard.at);
            }
        }
        return times;
    }

    float m_time = 0.0f;
    float m_endedAt = 0.0f;
    std::vector<Heard> m_heard;
    std::map<std::string, std::string> m_files;
};

void ExpectTimes(const std::vector<float>& heard, const std::vector<float>& expected, float from,
                 const char* what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_NEAR(heard[i] - from, expected[i], 0.05f) << i;
    }
}

TEST_F(OpeningCutsceneTest, EachPartPlaysItsSoundsOnTimeAndTheEndActionRunsOnceAtTheEnd) {
    OpeningCutscene* scene = Show();
    ASSERT_NE(scene, nullptr);
    RunUntil(0.5f);
    ASSERT_TRUE(scene->HasStartedChain());
    const std::vector<float> outdoor = TimesOf("play sound/cutscene/outdoor1.mp3");
    ASSERT_EQ(outdoor.size(), 1u);
    // The outdoor sound starts as the chain is built, at the chain's first frame.
    const float start = outdoor[0] - kFrame;
    RunUntil(50.0f);

    EXPECT_EQ(m_heard.front().line.find("volume=0.30") != std::string::npos, true)
        << m_heard.front().line;
    ExpectTimes(TimesOf("play sound/cutscene/bubble.mp3"),
                {0.25f, 0.75f, 19.39f, 19.54f, 19.89f, 20.04f, 20.39f, 20.54f}, start,
                "the labels' and the thought bubbles' pops");
    ExpectTimes(TimesOf("play sound/cutscene/alert.mp3"), {4.0f}, start, "the exclamation");
    ExpectTimes(TimesOf("play sound/cutscene/whoosh.mp3"), {6.5f}, start, "the dash");
    ExpectTimes(TimesOf("stop sound/cutscene/outdoor1.mp3"), {7.05f}, start, "the shop's end");

    const float window = start + 7.05f + 1.0f;
    ExpectTimes(TimesOf("play sound/cutscene/squeak.mp3"), {0.0f}, window, "the lean");
    ExpectTimes(TimesOf("play sound/cutscene/twinkle.mp3"), {0.8f, 2.44f, 28.61f}, window,
                "the window's twinkles and the dizzy stars");
    ExpectTimes(TimesOf("play sound/cutscene/duck.mp3"), {5.04f}, window, "the duck");

    const float pole = window + 13.0f * 0.15f / 14.0f + 7.2f + 2.0f;
    ExpectTimes(TimesOf("play sound/cutscene/outdoor2.mp3 loop"), {0.0f}, pole, "the street");
    ExpectTimes(TimesOf("play sound/cutscene/hit"), {4.35f, 4.85f, 5.35f}, pole, "the crosses");
    ExpectTimes(TimesOf("play sound/cutscene/pole_hit.mp3"), {9.0f}, pole, "the crash");

    const float dizzy = pole + 9.766f + 1.5f;
    ExpectTimes(TimesOf("play sound/cutscene/spring.mp3"), {0.0f}, dizzy, "the wobble");
    ExpectTimes(TimesOf("play sound/cutscene/chaching.mp3"), {9.85f}, dizzy, "the dollars");
    ExpectTimes(TimesOf("play sound/cutscene/run_whoosh.mp3"), {13.35f}, dizzy, "the run off");

    EXPECT_EQ(m_ended, 1);
    EXPECT_NEAR(m_endedAt - start, 46.0f, 0.1f);
    // The exit transition stops the street.
    ExpectTimes(TimesOf("stop sound/cutscene/outdoor2.mp3"), {46.0f}, start, "leaving");
}

TEST_F(OpeningCutsceneTest, ASkipMidChainEndsOnceAndTheLastStepNeverRuns) {
    OpeningCutscene* scene = Show();
    ASSERT_NE(scene, nullptr);
    RunUntil(20.0f);
    ASSERT_NE(scene->GetPoleHit(), nullptr);
    ASSERT_NE(scene->GetPoleHit()->GetStreetMusicId(), -1) << "the street plays";
    PressKey();
    EXPECT_EQ(m_ended, 0) << "the first press shows the prompt";
    PressKey();
    EXPECT_EQ(m_ended, 1);
    RunUntil(60.0f);
    EXPECT_EQ(m_ended, 1) << "the chain's own end never runs";
    EXPECT_EQ(TimesOf("stop sound/cutscene/outdoor2.mp3").size(), 1u)
        << "the street stops as the exit transition starts";
    EXPECT_TRUE(TimesOf("play sound/cutscene/pole_hit.mp3").empty());
}

TEST_F(OpeningCutsceneTest, BeforeEveryPartHasLoadedOnlyTheLoadingTextShows) {
    cache().setHoldReplies(true);
    OpeningCutscene* scene = Show();
    ASSERT_NE(scene, nullptr);
    RunUntil(2.0f);
    EXPECT_FALSE(scene->IsLoaded());
    EXPECT_FALSE(scene->HasStartedChain());
    for (Scena::Node* part :
         std::vector<Scena::Node*>{scene->GetGameShop(), scene->GetShopWindow(),
                                   scene->GetPoleHit(), scene->GetDizzyFace()}) {
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(part->isVisible());
    }
    EXPECT_NE(scene->GetLoadingLabel(), nullptr);
    EXPECT_TRUE(m_heard.empty()) << "no sound before the chain";
    const Scena::Image frame = DrawAndKeep("opening-loading");
    int lit = 0;
    for (int x = 0; x < 1024; x += 2) {
        const Scena::Color4B at = ColourAt(frame, x, 288);
        lit += at.r + at.g + at.b > 600 ? 1 : 0;
    }
    EXPECT_GT(lit, 5) << "the loading text in the middle";
    EXPECT_EQ(ColourAt(frame, 100, 100), (Scena::Color4B{0, 0, 0, 255})) << "nothing else";
}

// What each part leaves where the story turns.
TEST_F(OpeningCutsceneTest, ThePartsLeaveTheirStatesWhereTheStoryTurns) {
    OpeningCutscene* scene = Show();
    ASSERT_NE(scene, nullptr);
    RunUntil(0.2f);
    CutSceneShopWindow* window = Keep(scene->GetShopWindow());
    CutScenePoleHit* pole = scene->GetPoleHit();
    CutSceneDizzyFace* dizzy = Keep(scene->GetDizzyFace());
    const std::size_t windowNodes = window->GetContainer()->getChildrenCount();
    const float start = TimesOf("play sound/cutscene/outdoor1.mp3").at(0) - kFrame;
    const float poleStart = start + 8.05f + 13.0f * 0.15f / 14.0f + 9.2f;
    EXPECT_EQ(windowNodes, 6u + 18u) << "the wall, window, Vivav, Viz, lights, display, stars";

    RunUntil(start + 7.7f);
    EXPECT_EQ(scene->GetGameShop(), nullptr) << "forgotten as it leaves";
    RunUntil(poleStart + 0.1f);
    EXPECT_EQ(scene->GetShopWindow(), nullptr);
    EXPECT_EQ(window->GetContainer()->getChildrenCount(), 6u) << "every star has gone";

    RunUntil(poleStart + 9.1f);
    VivavSadWalk* vivav = pole->GetVivav();
    EXPECT_EQ(vivav->getParent(), pole->GetPole()) << "wrapped about the pole";
    EXPECT_EQ(vivav->getLocalZOrder(), -1);
    ASSERT_NE(vivav->GetFrontPicture(), nullptr);
    EXPECT_EQ(vivav->GetFrontPicture()->getParent(), pole->GetPole());
    EXPECT_NE(director().getRunningScene()->getPositionX(), 0.0f) << "the screen shakes";
    EXPECT_FALSE(pole->GetViz()->isVisible());
    EXPECT_TRUE(pole->GetOops()->isVisible());
    EXPECT_EQ(pole->GetBubbles(), nullptr) << "the bubbles have spun away";

    const float dizzyStart = poleStart + 9.766f + 1.5f;
    const float flyerY = dizzy->GetFlyer()->getPositionY();
    RunUntil(dizzyStart + 12.9f);
    EXPECT_NEAR(dizzy->GetFlyer()->getPositionY() - flyerY, 2100.0f, 0.5f);
    EXPECT_FLOAT_EQ(dizzy->GetFlyer()->getScale(), 1.15f);
    EXPECT_EQ(dizzy->GetFlyer()->getOpacity(), 0);
    EXPECT_EQ(dizzy->getChildrenCount(), 5u) << "face, eyes, glasses, mouth, flyer; no star";

    RunUntil(dizzyStart + 13.4f);
    EXPECT_EQ(scene->GetDizzyFace(), nullptr);
    EXPECT_EQ(vivav->getParent(), pole->GetContainer()) << "off the pole again";
    EXPECT_EQ(vivav->getLocalZOrder(), 0);
    EXPECT_EQ(vivav->GetFrontPicture(), nullptr);
    EXPECT_TRUE(pole->GetViz()->isVisible());
    EXPECT_FALSE(pole->GetOops()->isVisible());
    EXPECT_EQ(pole->getOpacity(), 255);
}

TEST_F(OpeningCutsceneTest, TheStarsDrawTheirTurnsAndScalesOncePerShowingFromTheSeed) {
    std::vector<std::vector<float>> draws;
    for (const uint32_t seed : {3u, 4u, 3u}) {
        Zavediduver::EasyRandom::Seed(seed);
        OpeningCutscene* scene = Show();
        ASSERT_NE(scene, nullptr);
        m_time = 0.0f;
        RunUntil(0.2f);
        ASSERT_TRUE(scene->HasStartedChain());
        RunUntil(9.5f);
        // Mid-burst: each sparkle's turn so far follows its own drawn angle.
        std::vector<float> showing;
        CutSceneShopWindow* window = scene->GetShopWindow();
        ASSERT_NE(window, nullptr);
        for (const Scena::Node* child : window->GetContainer()->getChildren()) {
            if (child->getLocalZOrder() == 0 && child->getContentSize().width <= 120.0f) {
                showing.push_back(child->getRotation());
            }
        }
        EXPECT_EQ(showing.size(), 14u);
        draws.push_back(showing);
        director().replaceScene(Scena::Scene::create());
        runFrames(2, kFrame);
    }
    EXPECT_NE(draws[0], draws[1]) << "another seed, other turns";
    EXPECT_EQ(draws[0], draws[2]) << "the same seed, the same turns";
}

TEST_F(OpeningCutsceneTest, PartsFollowTheScreensShape) {
    struct Row {
        const char* name;
        int width;
        int height;
        bool bars;
    };
    const std::vector<Row> rows = {
        {"16:9", 1024, 576, false}, {"21:9", 1344, 576, false}, {"4:3", 1024, 768, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseWindow(row.width, row.height);
        OpeningCutscene* scene = Show();
        ASSERT_NE(scene, nullptr);
        const Scena::Size visible = director().getVisibleSize();
        const CutSceneGameShop* shop = scene->GetGameShop();
        EXPECT_FLOAT_EQ(shop->getScale(), RLM::GetStandardAssetScale());
        const float extra = visible.width - RLM::GetDesignResolution().width;
        EXPECT_NEAR(shop->getPositionX(), extra > 0.5f ? extra / 2.0f : 0.0f, 0.01f);
        // The parts fill the design ratio; the bars cover what is left above and below.
        const float partHeight = 1440.0f * shop->getScale();
        EXPECT_NEAR(shop->getPositionY(), (visible.height - partHeight) / 2.0f, 0.5f);
        m_time = 0.0f;
        RunUntil(2.0f);
        const Scena::Image frame = DrawAndKeep(std::string("opening-shape-") + row.name);
        const Scena::Color4B top = ColourAt(frame, row.width / 2, row.height - 3);
        EXPECT_EQ(top == (Scena::Color4B{0, 0, 0, 255}), row.bars);
        director().replaceScene(Scena::Scene::create());
        runFrames(2, kFrame);
    }
}

TEST_F(OpeningCutsceneTest, ThePartsAreDrawnAtTheirBeats) {
    struct Row {
        const char* name;
        float at;
    };
    const std::vector<Row> rows = {{"game-shop", 3.0f},      {"shop-window", 12.0f},
                                   {"pole-walk", 21.0f},     {"pole-crash", 26.8f},
                                   {"dizzy-dollars", 39.5f}, {"run-off", 44.0f}};
    OpeningCutscene* scene = Show();
    ASSERT_NE(scene, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunUntil(row.at);
        const Scena::Image frame = DrawAndKeep(std::string("opening-") + row.name);
        int black = 0;
        for (int y = 0; y < 576; y += 8) {
            for (int x = 0; x < 1024; x += 8) {
                const Scena::Color4B at = ColourAt(frame, x, y);
                black += (at.r + at.g + at.b < 30) ? 1 : 0;
            }
        }
        EXPECT_LT(black, 128 * 72 * 9 / 10) << "the part's pictures show";
    }
}

} // namespace
