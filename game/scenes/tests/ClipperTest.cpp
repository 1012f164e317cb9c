#include "app/GameApplication.h"
#include "app/PositionAudioEngineImpl.h"
#include "core/session/local/SinglePlayerZaro.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "game/scenes/ingame/KivoInGameScene.h"
#include "game/scenes/nodes/KivoNodeMediator.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "testsupport/engine/SceneTestFixture.h"
#include "content/floors/DemoFloor.h"
#include "ui/layout/RLM.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The engine in-game scene over map bytes of the builder's, with its camera hook open to the
// test, on a local game that never starts: the clipper follows what the camera is told.
class BuiltMapScene final : public KivoInGameScene {
public:
    BuiltMapScene(Zaro::NodeMediator* root, Scena::Scene* scene, Zaro::ZaroClientInterface* client,
                  std::string bytes)
        : KivoInGameScene(root, scene, client, "built.map"), m_bytes(std::move(bytes)) {}

    // The camera at a map point, as a frame moves it there.
    void MoveCamera(const GeometryLib::FPoint& mapPoint, const GeometryLib::FPoint& cameraPoint) {
        GetProgrammedCamera()->LookAt(mapPoint);
        std::vector<const GeometryLib::Rect*> regions;
        PopulateVisibleCameraRegiosn(regions);
        UpdateCamera(cameraPoint, regions);
    }

protected:
    void DoLoadMapFile() override {
        m_stream = std::make_unique<std::istringstream>(m_bytes);
        SetMapStream(m_stream.get());
    }

private:
    std::string m_bytes;
    std::unique_ptr<std::istringstream> m_stream;
};

class Clipper : public Scena::Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RLM::ClearLayoutable();
        PositionAudioEngineImpl::GetDefault();
        // The scene writes the achievement counters when it goes.
        m_writable = std::make_unique<Scena::Testing::ScratchFolder>(
            "velmora-clipper", Scena::Testing::ScratchFolder::Role::WritableFolder);
        // The level's presentations draw from the launch's sprite sheets.
        Scena::FileUtils& files = Scena::FileUtils::getInstance();
        m_oldAssetRoot = files.getAssetRoot();
        files.setAssetRoot(VELMORA_ASSET_ROOT);
        for (const char* sheet : GameApplication::SpriteSheets) {
            ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet));
        }
    }
    void TearDown() override {
        m_play.reset();
        m_root.reset();
        SceneTest::TearDown();
        RLM::ClearLayoutable();
        m_writable.reset();
        Scena::FileUtils::getInstance().setAssetRoot(m_oldAssetRoot);
    }

    BuiltMapScene& Build(const Zaro::MapBuilder& builder) {
        Scena::Scene* scene = runScene();
        m_root = std::make_unique<KivoNodeMediator>(scene);
        const Zavediduver::Buffer bytes = builder.BuildBytes();
        m_play = std::make_unique<BuiltMapScene>(m_root.get(), scene, &m_game,
                                                 std::string(bytes.begin(), bytes.end()));
        m_play->Init();
        return *m_play;
    }

    Zaro::SinglePlayerZaro m_game;
    std::unique_ptr<KivoNodeMediator> m_root;
    std::unique_ptr<BuiltMapScene> m_play;
    std::unique_ptr<Scena::Testing::ScratchFolder> m_writable;
    std::string m_oldAssetRoot;
};

// Inside a region the stencil is drawn once, on entry, while the overlay follows the map
// node on every move; a full view forgets the lit region, so coming back lights it again.
TEST_F(Clipper, TheStencilIsDrawnOnEntryAndTheOverlayFollowsEveryMove) {
    BuiltMapScene& play = Build(Zaro::BuildDemoMap());
    play.MoveCamera({40.0f, 40.0f}, {-10.0f, -20.0f});
    EXPECT_EQ(play.GetLastLitRegion(), 0);
    EXPECT_EQ(play.GetRegionStencilDraws(), 1u);
    EXPECT_FALSE(play.GetStencil()->getTriangles().empty());
    for (const float x : {50.0f, 60.0f, 70.0f}) {
        play.MoveCamera({x, 40.0f}, {-x, -30.0f});
        EXPECT_EQ(play.GetClipper()->getPosition(), play.GetMapNode()->getPosition());
        EXPECT_EQ(play.GetMapNode()->getPosition(), Scena::Vec2(-x, -30.0f));
    }
    EXPECT_EQ(play.GetRegionStencilDraws(), 1u) << "moves inside the region draw nothing";

    play.SetFullViewMapClipper({});
    EXPECT_EQ(play.GetLastLitRegion(), KivoInGameScene::kNoRegion);
    play.MoveCamera({80.0f, 40.0f}, {-80.0f, -30.0f});
    EXPECT_EQ(play.GetRegionStencilDraws(), 2u) << "the same region is lit again";
    EXPECT_EQ(play.GetLastLitRegion(), 0);
}

// A map without camera regions is never darkened: every camera move lights the whole screen.
TEST_F(Clipper, AMapWithoutRegionsIsLitWhole) {
    Zaro::MapBuilder builder = Zaro::BuildDemoMap();
    builder.SetSectionWriter(Zaro::MapSection::CameraRegions,
                             [](Zavediduver::BinaryStream& stream) {
                                 // A section of four bytes: no regions.
                                 stream.WriteValue(static_cast<uint32_t>(4));
                                 stream.WriteValue(static_cast<uint32_t>(0));
                             });
    BuiltMapScene& play = Build(builder);
    for (const float x : {40.0f, 90.0f}) {
        play.MoveCamera({x, 40.0f}, {-x, -30.0f});
        EXPECT_EQ(play.GetLastLitRegion(), KivoInGameScene::kNoRegion);
        EXPECT_EQ(play.GetRegionStencilDraws(), 0u);
        // The whole visible screen, in the clipper's space of this move.
        const Scena::Vec2 corner = play.GetClipper()->convertToNodeSpace(Scena::Vec2(0.0f, 0.0f));
        bool covers = false;
        for (const Scena::DrawNode::Vertex& vertex : play.GetStencil()->getTriangles()) {
            covers = covers || (std::abs(vertex.position.x - corner.x) < 0.01f &&
                                std::abs(vertex.position.y - corner.y) < 0.01f);
        }
        EXPECT_TRUE(covers) << x;
    }
}

} // namespace
