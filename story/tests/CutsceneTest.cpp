// The cutscene base over the stand-in cutscene, its part's loading pattern and the picture
// lists, with a texture cache whose replies the test releases.
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "frontend/screens/tests/ScreensTestFixture.h"
#include "story/cutscenes/CutSceneAssets.h"
#include "story/tests/StandInCutscene.h"
#include "story/tests/StandInCutscenePart.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using CutSceneAssets::g_cutsceneGameShopAssets;

const std::string kGameShop = "2D/cutscenes/game_shop/";
const Scena::Color4B kGround{128, 128, 128, 255};

class CutsceneTest : public ScreensTesting::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        cache().setHoldReplies(true);
    }
    void TearDown() override {
        cache().cancelAllReplies();
        cache().setHoldReplies(false);
        ScreensTest::TearDown();
    }
    static Scena::TextureCache& cache() { return Scena::TextureCache::getInstance(); }
    static void ReleaseAll() {
        for (const std::string& file : g_cutsceneGameShopAssets) {
            cache().releaseReplies(kGameShop + file);
        }
    }
    StandInCutscene* Show() {
        StandInCutscene* scene = StandInCutscene::create("test cutscene");
        EXPECT_NE(scene, nullptr);
        director().replaceScene(scene);
        runFrames(1, kFrame);
        return scene;
    }
};

TEST_F(CutsceneTest, LoadingPulsesUntilTheLastReplyThenFadesAndThePartBuildsOnce) {
    StandInCutscene* scene = Show();
    ASSERT_NE(scene, nullptr);
    Scena::Label* loading = scene->GetLoadingLabel();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getString(), "Loading");
    EXPECT_FLOAT_EQ(loading->getScale(), 0.4f);
    runFor(0.25f, kFrame);
    EXPECT_GT(loading->getScale(), 0.85f) << "it pulses between 0.9 and 1.1";
    EXPECT_LT(loading->getScale(), 1.15f);
    // All but the last reply: the part and the scene still load.
    for (std::size_t i = 0; i + 1 < g_cutsceneGameShopAssets.size(); ++i) {
        cache().releaseReplies(kGameShop + g_cutsceneGameShopAssets[i]);
    }
    runFrames(3, kFrame);
    EXPECT_FALSE(scene->IsLoaded());
    EXPECT_NE(scene->GetPart()->GetLoadingLabel(), nullptr);
    EXPECT_EQ(scene->GetLoadingLabel(), loading);
    cache().releaseReplies(kGameShop + g_cutsceneGameShopAssets.back());
    // The reply, the part's update and then the scene's.
    runFrames(3, kFrame);
    EXPECT_TRUE(scene->IsLoaded());
    EXPECT_EQ(scene->GetPart()->GetLoadingLabel(), nullptr);
    EXPECT_EQ(scene->GetLoadingLabel(), nullptr);
    loading->retain();
    runFor(0.25f, kFrame);
    EXPECT_EQ(loading->getParent(), nullptr) << "faded out in 0.2 s and removed";
    loading->release();
    Scena::Sprite* background = scene->GetPart()->GetBackground();
    ASSERT_NE(background, nullptr);
    scene->GetPart()->CreateAllAssets();
    EXPECT_EQ(scene->GetPart()->GetBackground(), background) << "built once";
    EXPECT_FALSE(scene->HasStartedChain()) << "waits for Play";
}

TEST_F(CutsceneTest, TwoPressesSkipAndTheEndActionRunsOnce) {
    struct Row {
        const char* name;
        bool touch;
        bool loaded;
    };
    const std::vector<Row> rows = {
        {"keys during loading", false, false},
        {"touches during loading", true, false},
        {"keys while playing", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StandInCutscene* scene = Show();
        ASSERT_NE(scene, nullptr);
        int ended = 0;
        scene->Play([&ended] { ++ended; });
        if (row.loaded) {
            ReleaseAll();
            runFrames(3, kFrame);
            ASSERT_TRUE(scene->HasStartedChain());
        }
        auto press = [&] {
            if (row.touch) {
                Tap(Scena::Vec2(100.0f, 100.0f));
            } else {
                PressKey();
            }
        };
        press();
        ASSERT_NE(scene->GetSkipPrompt(), nullptr);
        EXPECT_EQ(scene->GetSkipPrompt()->getString(), "Anykey to skip");
        EXPECT_EQ(ended, 0);
        press();
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(scene->GetSkipPrompt(), nullptr);
        press();
        press();
        EXPECT_EQ(ended, 1) << "input after the end is ignored";
        cache().cancelAllReplies();
    }
}

TEST_F(CutsceneTest, CachedPicturesAnsweredDuringCreationLoadThePartAtItsFirstUpdate) {
    cache().setHoldReplies(false);
    for (const std::string& file : g_cutsceneGameShopAssets) {
        cache().addImage(kGameShop + file);
    }
    StandInCutscenePart* part = StandInCutscenePart::create();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->ArrivedCount(), g_cutsceneGameShopAssets.size());
    EXPECT_FALSE(part->IsLoaded());
    Scena::Scene* holder = Scena::Scene::create();
    holder->addChild(part);
    director().replaceScene(holder);
    // The holder enters, then the part's first update.
    runFrames(2, kFrame);
    EXPECT_TRUE(part->IsLoaded());
    EXPECT_EQ(part->GetLoadingLabel(), nullptr);
}

TEST_F(CutsceneTest, APartGoneWithRepliesOutstandingHearsNoneOfThem) {
    StandInCutscenePart* part = StandInCutscenePart::create();
    ASSERT_NE(part, nullptr);
    part->retain();
    EXPECT_EQ(cache().pendingReplies(), g_cutsceneGameShopAssets.size());
    part->release();
    ReleaseAll();
    cache().deliverReplies();
    EXPECT_EQ(cache().pendingReplies(), 0u);
}

TEST_F(CutsceneTest, APictureThatCannotBeReadLeavesAPlaceholderAndThePartLoads) {
    cache().setHoldReplies(false);
    cache().setLoader([](const std::string& path) {
        Scena::DecodedPicture decoded;
        if (path.find("sc_exclamation.png") != std::string::npos) {
            decoded.error = "not a picture";
        } else {
            decoded.image = Scena::Image(4, 4);
        }
        return decoded;
    });
    StandInCutscene* scene = Show();
    ASSERT_NE(scene, nullptr);
    runFrames(3, kFrame);
    EXPECT_TRUE(scene->IsLoaded());
    EXPECT_NE(cache().getTextureForKey(kGameShop + "sc_exclamation.png"), nullptr);
    cache().setLoader(nullptr);
}

TEST_F(CutsceneTest, BarsLetterboxOnlyScreensNarrowerThanTheDesign) {
    struct Row {
        const char* name;
        int width;
        int height;
        bool bars;
    };
    const std::vector<Row> rows = {
        {"4:3", 768, 576, true},
        {"16:9", 1024, 576, false},
        {"21:9", 1344, 576, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseWindow(row.width, row.height);
        StandInCutscene* scene = Show();
        ASSERT_NE(scene, nullptr);
        const Scena::Size visible = director().getVisibleSize();
        ASSERT_FLOAT_EQ(visible.height, 576.0f);
        // A grey ground under everything, so that the bars and the white text show on it.
        scene->addChild(Scena::LayerColor::create(kGround), -1);
        const Scena::Image frame =
            DrawAndKeep(std::string("cutscene-bars-") + std::to_string(row.width));
        if (row.bars) {
            // 72 of 576 units at each edge, scaled to the window's pixels.
            const float pixels = 72.0f * static_cast<float>(row.height) / visible.height;
            const int inside = static_cast<int>(pixels) - 3;
            const int outside = static_cast<int>(pixels) + 3;
            EXPECT_EQ(ColourAt(frame, row.width / 2, inside), (Scena::Color4B{0, 0, 0, 255}));
            EXPECT_EQ(ColourAt(frame, row.width / 2, row.height - inside),
                      (Scena::Color4B{0, 0, 0, 255}));
            EXPECT_FALSE(scene->GetBars()->getTriangles().empty());
            EXPECT_EQ(ColourAt(frame, row.width / 2, outside), kGround);
            EXPECT_EQ(ColourAt(frame, row.width / 2, row.height - outside), kGround);
        } else {
            EXPECT_TRUE(scene->GetBars()->getTriangles().empty());
            EXPECT_EQ(ColourAt(frame, row.width / 2, 2), kGround);
        }
        cache().cancelAllReplies();
    }
}

TEST(CutSceneAssetsTest, EachListHoldsItsPartsPictures) {
    struct Row {
        const char* name;
        const std::vector<std::string>& list;
        std::size_t count;
        const char* first;
    };
    const std::vector<Row> rows = {
        {"game shop", CutSceneAssets::g_cutsceneGameShopAssets, 14, "sc_vivav_label.png"},
        {"large face", CutSceneAssets::g_cutscenelargeFaceAssets, 10, "sc_large_face_blank.png"},
        {"pole hit", CutSceneAssets::g_cutscenePoleHitAssets, 23,
         "sc_vivav_running_with_flyer.png"},
        {"shop window", CutSceneAssets::g_cutsceneShopWindowAssets, 15,
         "sc_vivav_window_face_happy.png"},
        {"jar gallery", CutSceneAssets::g_cutsceneJarGalleryAssets, 10, "sc_center_jar_glow.png"},
        {"money grab", CutSceneAssets::g_cutsceneMoneyGrabAssets, 8, "sc_vivav_money_bag.png"},
        {"viz hurt", CutSceneAssets::g_cutsceneVizHurtAssets, 11, "sc_ambulance_instruments.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.list.size(), row.count);
        EXPECT_EQ(row.list.front(), row.first);
    }
}

// Every picture the parts load or show is one the art tool draws; the face Viz turns to look
// right with is shown by the game shop but loaded by none of the lists.
TEST_F(CutsceneTest, EveryPictureThePartsNameIsADrawnPicture) {
    cache().setHoldReplies(false);
    struct Row {
        const char* folder;
        const std::vector<std::string>& files;
    };
    const std::vector<std::string> extra = {"sc_viz_large_face_happy_speaking_right.png"};
    const std::vector<Row> rows = {
        {"2D/cutscenes/game_shop/", CutSceneAssets::g_cutsceneGameShopAssets},
        {"2D/cutscenes/game_shop/", extra},
        {"2D/cutscenes/large_face/", CutSceneAssets::g_cutscenelargeFaceAssets},
        {"2D/cutscenes/pole_hit/", CutSceneAssets::g_cutscenePoleHitAssets},
        {"2D/cutscenes/shop_window/", CutSceneAssets::g_cutsceneShopWindowAssets},
        {"2D/cutscenes/jar_gallery/", CutSceneAssets::g_cutsceneJarGalleryAssets},
        {"2D/cutscenes/money_grab/", CutSceneAssets::g_cutsceneMoneyGrabAssets},
        {"2D/cutscenes/viz_hurt/", CutSceneAssets::g_cutsceneVizHurtAssets},
    };
    for (const Row& row : rows) {
        for (const std::string& file : row.files) {
            const Scena::Texture2D* picture = cache().addImage(row.folder + file);
            ASSERT_NE(picture, nullptr);
            EXPECT_FALSE(picture->isPlaceholder()) << row.folder << file;
        }
    }
}

} // namespace
