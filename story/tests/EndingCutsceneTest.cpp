// The two endings played end to end: who is in the jars, the credits music, how the gallery
// hands over to the roll, the skip; each part's end state on its own; and the pictures drawn
// offscreen.
#include "story/cutscenes/EndingCutscene.h"

#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/setpieces/NewPARTKivo2D.h"
#include "game/bosses/setpieces/PeopleJar.h"
#include "story/cutscenes/CutSceneAssets.h"
#include "story/cutscenes/CutSceneJarGallery.h"
#include "story/cutscenes/CutSceneMoneyGrab.h"
#include "story/cutscenes/CutSceneVizHurt.h"
#include "story/cutscenes/CutsceneCredits.h"
#include "story/cutscenes/CutsceneEndingPartJars.h"
#include "story/cutscenes/CutsceneMoves.h"
#include "story/cutscenes/FrontJar.h"
#include "story/tests/CutscenePlayTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Scena::Vec2;

constexpr float kStep = 1.0f / 30.0f;

std::string FrameOf(const Scena::Node* node) {
    const auto* sprite = dynamic_cast<const Scena::Sprite*>(node);
    return sprite != nullptr && sprite->getSpriteFrame() != nullptr
               ? sprite->getSpriteFrame()->getName()
               : std::string();
}

class EndingCutsceneTest : public CutscenePlayTest {
protected:
    EndingCutscene* Show(int type) {
        EndingCutscene* scene = EndingCutscene::create(static_cast<EndingCutSceneType>(type));
        EXPECT_NE(scene, nullptr);
        director().replaceScene(scene);
        scene->Play([this] {
            ++m_ended;
            director().replaceScene(Scena::TransitionFade::create(1.0f, Scena::Scene::create()));
        });
        PlaysAndStops();
        return scene;
    }
    // Lines of the credits music since the last call.
    int MusicLines(const char* verb) {
        int count = 0;
        for (const std::string& line : PlaysAndStops()) {
            if (line.rfind(verb, 0) == 0 &&
                (line.find("credits.mp3") != std::string::npos ||
                 line.find("id=" + std::to_string(m_musicId)) != std::string::npos ||
                 line == std::string("stop ") + std::to_string(m_musicId))) {
                ++count;
            }
        }
        return count;
    }
    // A part on a scene of its own, loaded.
    template <typename Part> Part* Loaded(Part* part) {
        Scena::Scene* scene = Scena::Scene::create();
        scene->addChild(part);
        director().replaceScene(scene);
        runFrames(3, kFrame);
        if constexpr (std::is_base_of_v<CutScenePart, Part>) {
            EXPECT_TRUE(part->IsLoaded());
        }
        return part;
    }

    int32_t m_musicId = -1;
};

TEST_F(EndingCutsceneTest, EachTypePlaysItsOpeningWithItsJarsAndHandsOverToTheRoll) {
    struct Row {
        int type;
        bool vizHurt;
    };
    for (const Row& row : {Row{0, false}, Row{1, true}, Row{2, false}, Row{3, true}}) {
        SCOPED_TRACE(row.type);
        m_ended = 0;
        EndingCutscene* scene = Show(row.type);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->GetMoneyGrab() == nullptr, row.vizHurt);
        EXPECT_EQ(scene->GetVizHurt() != nullptr, row.vizHurt);
        const std::string jarFigure = row.vizHurt ? "vivav_float.png" : "viz_float.png";
        EXPECT_EQ(FrameOf(scene->GetJarMachine()->GetArmJar()->GetContent()), jarFigure);
        CutSceneJarGallery* gallery = Keep(scene->GetJarGallery());
        CutsceneCredits* credits = scene->GetCredits();
        runFrames(3, kStep);
        ASSERT_TRUE(scene->HasStartedChain());
        m_musicId = scene->GetMusicId();
        EXPECT_NE(m_musicId, -1);
        EXPECT_EQ(MusicLines("play "), 1) << "the credits music starts with the chain";
        EXPECT_EQ(FrameOf(gallery->GetFrontJar()->GetContent()),
                  std::string("2D/cutscenes/jar_gallery/") +
                      (row.vizHurt ? "sc_jar_vivav.png" : "sc_jar_viz.png"));

        // The gallery starts after the opening, its wait and fade, the jars and their fade.
        const float galleryStart = (row.vizHurt ? 6.2f : 4.0f) + 2.5f + 9.5f + 1.5f;
        runFor(galleryStart + 1.0f, kStep);
        EXPECT_EQ(scene->GetJarMachine(), nullptr) << "forgotten as it leaves";
        EXPECT_TRUE(gallery->isVisible());
        // Find where the gallery starts to fade and what the credits do meanwhile.
        float fadeStartedAt = -1.0f;
        bool creditsShownWhileFading = false;
        for (float t = 0.0f; t < 14.0f && scene->GetJarGallery() != nullptr; t += kStep) {
            runFrames(1, kStep);
            if (gallery->getOpacity() < 255 && gallery->getOpacity() > 0) {
                if (fadeStartedAt < 0.0f) {
                    fadeStartedAt = galleryStart + 1.0f + t;
                }
                creditsShownWhileFading = creditsShownWhileFading || credits->isVisible();
            }
        }
        EXPECT_EQ(scene->GetJarGallery(), nullptr) << "the gallery has gone";
        EXPECT_GE(fadeStartedAt, galleryStart + 6.0f - 0.1f);
        EXPECT_LE(fadeStartedAt, galleryStart + 12.0f + 0.1f);
        EXPECT_EQ(creditsShownWhileFading, row.vizHurt)
            << "the Viz-hurt ending shows the credits beneath the fading gallery";
        EXPECT_TRUE(credits->isVisible());
        runFor(40.0f, 0.1f);
        EXPECT_FLOAT_EQ(credits->GetContent()->getPositionY(), 720.0f - credits->GetCursor())
            << "the roll has ended on the thanks";
        EXPECT_EQ(m_ended, 0) << "the ending waits for the skip";
        EXPECT_EQ(MusicLines("play "), 0) << "the music started once";
        PressKey();
        PressKey();
        EXPECT_EQ(m_ended, 1);
        runFrames(2, kFrame);
        EXPECT_EQ(MusicLines("stop "), 1) << "leaving stops the music";
        runFor(1.1f, kFrame);
    }
}

TEST_F(EndingCutsceneTest, LoadingWaitsForTheOpeningAndTheGalleryOnlyAndASkipThenStartsNoMusic) {
    cache().setHoldReplies(true);
    EndingCutscene* scene = Show(1);
    ASSERT_NE(scene, nullptr);
    runFrames(3, kFrame);
    EXPECT_FALSE(scene->IsLoaded());
    for (const std::string& file : CutSceneAssets::g_cutsceneVizHurtAssets) {
        cache().releaseReplies("2D/cutscenes/viz_hurt/" + file);
    }
    runFrames(3, kFrame);
    EXPECT_FALSE(scene->IsLoaded()) << "the gallery still loads";
    EXPECT_TRUE(scene->GetVizHurt()->IsLoaded());
    PressKey();
    PressKey();
    EXPECT_EQ(m_ended, 1);
    EXPECT_EQ(scene->GetMusicId(), -1);
    runFor(1.2f, kFrame);
    for (const std::string& line : PlaysAndStops()) {
        EXPECT_EQ(line.find("credits.mp3"), std::string::npos) << line;
    }
}

TEST_F(EndingCutsceneTest, TheGalleryLoadsLastAndTheChainThenStarts) {
    cache().setHoldReplies(true);
    EndingCutscene* scene = Show(0);
    ASSERT_NE(scene, nullptr);
    for (const std::string& file : CutSceneAssets::g_cutsceneMoneyGrabAssets) {
        cache().releaseReplies("2D/cutscenes/money_grab/" + file);
    }
    runFrames(3, kFrame);
    EXPECT_FALSE(scene->IsLoaded());
    for (const std::string& file : CutSceneAssets::g_cutsceneJarGalleryAssets) {
        cache().releaseReplies("2D/cutscenes/jar_gallery/" + file);
    }
    runFrames(4, kFrame);
    EXPECT_TRUE(scene->IsLoaded());
    EXPECT_TRUE(scene->HasStartedChain());
}

TEST_F(EndingCutsceneTest, EachPartEndsWhereItsBeatsSay) {
    {
        SCOPED_TRACE("money grab");
        CutSceneMoneyGrab* grab = CutSceneMoneyGrab::create();
        grab->Set1();
        Loaded(grab);
        grab->Set1();
        EXPECT_EQ(grab->GetContainer()->getPosition(), Vec2(-1700.0f, 0.0f));
        grab->runAction(grab->Play0To1());
        runFor(4.05f, kStep);
        EXPECT_NEAR(grab->GetContainer()->getPositionX(), 0.0f, 0.01f);
        EXPECT_FLOAT_EQ(grab->GetMoneyBag()->getScale(), 0.5f);
        EXPECT_EQ(grab->GetCloud()->getOpacity(), 255);
    }
    {
        SCOPED_TRACE("Viz hurt");
        CutSceneVizHurt* hurt = Loaded(CutSceneVizHurt::create());
        std::vector<Vec2> built;
        for (const Scena::Node* panel :
             {hurt->GetLeftPanel(), hurt->GetTopRightPanel(), hurt->GetGlassPanel()}) {
            built.push_back(panel->getPosition());
        }
        hurt->Set2();
        Scena::FiniteTimeAction* beats = hurt->Play0To1();
        for (const Scena::Node* panel :
             {hurt->GetLeftPanel(), hurt->GetTopRightPanel(), hurt->GetGlassPanel()}) {
            EXPECT_EQ(panel->getOpacity(), 0) << "transparent once the beats are built";
        }
        hurt->runAction(beats);
        runFor(6.25f, kStep);
        std::size_t i = 0;
        for (const Scena::Node* panel :
             {hurt->GetLeftPanel(), hurt->GetTopRightPanel(), hurt->GetGlassPanel()}) {
            EXPECT_NEAR(panel->getPositionX(), built[i].x, 0.01f);
            EXPECT_NEAR(panel->getPositionY(), built[i].y, 0.01f);
            EXPECT_EQ(panel->getOpacity(), 255);
            ++i;
        }
    }
    {
        SCOPED_TRACE("jar machine");
        CutsceneEndingPartJars* jars = CutsceneEndingPartJars::create();
        ASSERT_NE(jars, nullptr);
        int tiles = 0;
        std::multiset<int> jarZ;
        for (const Scena::Node* child : jars->GetContainer()->getChildren()) {
            if (dynamic_cast<const PeopleJar*>(child) != nullptr) {
                jarZ.insert(child->getLocalZOrder());
            } else if (child != jars->GetPART() && child != jars->GetArm()) {
                ++tiles;
                EXPECT_EQ(std::fmod(child->getRotation(), 90.0f), 0.0f);
            }
        }
        EXPECT_EQ(tiles, 250);
        EXPECT_EQ(jarZ.size(), 36u);
        for (const int z : {1, 2, 4, 5}) {
            EXPECT_EQ(jarZ.count(z), 9u) << z;
        }
        EXPECT_EQ(jars->GetPART()->getLocalZOrder(), 3);
        EXPECT_EQ(jars->GetArm()->getLocalZOrder(), 3);
        Loaded(jars);
        const Vec2 container = jars->GetContainer()->getPosition();
        const float arm = jars->GetArm()->getPositionX();
        const float part = jars->GetPART()->getPositionX();
        jars->runAction(jars->Play());
        runFor(9.05f, kStep);
        EXPECT_NEAR(jars->GetContainer()->getPositionX() - container.x, -1000.0f, 0.01f);
        EXPECT_NEAR(jars->GetArm()->getPositionX() - arm, 2000.0f, 0.01f);
        EXPECT_NEAR(jars->GetPART()->getPositionX() - part, 2200.0f, 0.01f);
    }
    {
        SCOPED_TRACE("jar gallery");
        CutSceneJarGallery* gallery = Loaded(CutSceneJarGallery::create());
        FrontJar* front = gallery->GetFrontJar();
        const Vec2 landing = CutsceneMoves::PlacedAt(*front, Vec2(823.059f, 0.0f));
        EXPECT_EQ(front->getPosition(), landing);
        gallery->Set2();
        EXPECT_EQ(gallery->GetCentreLight()->getOpacity(), 0);
        Scena::FiniteTimeAction* beats = gallery->Play0To1();
        EXPECT_GE(beats->getDuration(), 6.0f);
        EXPECT_LT(beats->getDuration(), 12.0f);
        gallery->runAction(beats);
        runFor(beats->getDuration() + 0.05f, kStep);
        EXPECT_NEAR(front->getPositionX(), landing.x, 0.01f);
        EXPECT_NEAR(front->getPositionY(), landing.y, 0.01f);
        EXPECT_EQ(gallery->GetCentreLight()->getOpacity(), 255);
        EXPECT_EQ(front->GetGlow()->getOpacity(), 255);
    }
}

TEST_F(EndingCutsceneTest, TheRandomTurnsAndTilesDifferBetweenSeedsAndHoldForASeed) {
    std::vector<std::vector<float>> turns;
    for (const uint32_t seed : {5u, 6u, 5u}) {
        Zavediduver::EasyRandom::Seed(seed);
        CutsceneEndingPartJars* jars = CutsceneEndingPartJars::create();
        ASSERT_NE(jars, nullptr);
        std::vector<float> showing;
        for (const Scena::Node* child : jars->GetContainer()->getChildren()) {
            if (const auto* jar = dynamic_cast<const PeopleJar*>(child)) {
                showing.push_back(jar->GetContent()->getRotation());
            } else {
                showing.push_back(child->getRotation());
            }
        }
        turns.push_back(showing);
    }
    EXPECT_NE(turns[0], turns[1]);
    EXPECT_EQ(turns[0], turns[2]);
}

TEST_F(EndingCutsceneTest, TheEndingsAreDrawnAtTheirBeats) {
    struct Shot {
        const char* name;
        int type;
        float at;
    };
    for (const int type : {0, 1}) {
        EndingCutscene* scene = Show(type);
        ASSERT_NE(scene, nullptr);
        const std::vector<Shot> shots = {
            {type == 0 ? "ending-money-grab" : "ending-viz-hurt", type, 3.9f},
            {type == 0 ? "ending-jars-viz" : "ending-jars-vivav", type, 11.0f},
            {type == 0 ? "ending-gallery-viz" : "ending-gallery-vivav", type, 22.0f},
            {type == 0 ? "ending-credits-0" : "ending-credits-1", type, 40.0f}};
        float now = 0.0f;
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name);
            runFor(shot.at - now, kStep);
            now = shot.at;
            const Scena::Image frame = DrawAndKeep(shot.name);
            int lit = 0;
            for (int y = 0; y < 576; y += 8) {
                for (int x = 0; x < 1024; x += 8) {
                    const Scena::Color4B at = ColourAt(frame, x, y);
                    lit += (at.r + at.g + at.b > 30) ? 1 : 0;
                }
            }
            EXPECT_GT(lit, 128 * 72 / 10) << "the part's pictures show";
        }
        director().replaceScene(Scena::Scene::create());
        runFrames(2, kFrame);
    }
}

} // namespace
