#pragma once

#include "app/PositionAudioEngineImpl.h"
#include "core/elements/NumberedElementManager.h"
#include "core/level/grid/GridMap.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/assets/Image.h"
#include "engine/assets/PngWriter.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Node.h"
#include "engine/scenes/Scene.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/elements/factory/ElementPlayerSprites.h"
#include "game/elements/factory/MapElementKivo2DFactory.h"
#include "testsupport/app/AppTestFixture.h"
#include "testsupport/engine/RenderTestFixture.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace SetPieceTesting {

// The players as a set piece sees them: at most one sprite, wherever the test puts it.
class TestPlayerSprites final : public ElementPlayerSprites {
public:
    Scena::Node* GetCharacterNode(uint32_t) override { return player; }
    Scena::Node* GetClosestCharacterNode(const Scena::Vec2&) override { return player; }
    Zaro::SteerableXDManager& GetSteerableXDManager() override {
        throw std::logic_error("no character manager in a set-piece test");
    }
    Scena::Node* player = nullptr;
};

// The set pieces as a floor shows them: the application shell's fresh launch state with the
// build's generated assets, the three sheets the set pieces draw from in the frame cache, a
// running scene with a map node that the positional audio engine follows, and the
// process's generator seeded, so every random choice of a test is the same on every run.
// Frames are stepped by hand, 1/60 s each unless a test says otherwise.
class SetPieceTest : public AppTesting::AppTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        AppTest::SetUp();
        useGeneratedAssets();
        Scena::SpriteFrameCache& frames = Scena::SpriteFrameCache::getInstance();
        for (const char* sheet : {"2D/part.plist", "2D/p4_assets.plist", "2D/artupdate.plist"}) {
            ASSERT_TRUE(frames.addSpriteFramesWithFile(sheet)) << sheet;
        }
        Zavediduver::EasyRandom::Seed(46);
        m_factory.SetSpeakerNodes(&m_speakers);
        m_scene = runScene();
        m_map = Scena::Node::create();
        m_scene->addChild(m_map);
        PositionAudioEngineImpl::GetDefault().SetMapNode(m_map);
    }

    void TearDown() override {
        PositionAudioEngineImpl::GetDefault().SetMapNode(nullptr);
        if (m_drew) {
            director().end();
            Scena::TextureCache::getInstance().removeAllTextures();
            Scena::Testing::sharedOffscreen(m_width, m_height).renderer().releaseUnusedTextures();
        }
        AppTest::TearDown();
    }

    // The running scene drawn offscreen at width x height pixels, one unit a pixel.
    Scena::Image Draw(int width, int height) {
        m_drew = true;
        m_width = width;
        m_height = height;
        director().setFrameSize(Scena::Size(float(width), float(height)));
        director().setDesignResolutionSize(float(width), float(height),
                                           Scena::ResolutionPolicy::NoBorder);
        return Scena::Testing::sharedOffscreen(width, height).draw(*m_scene);
    }

    // Writes a frame where a person can look at it: the temporary folder, or
    // VELMORA_PICTURES when it is set.
    static void Keep(const Scena::Image& image, const std::string& name) {
        const char* folder = std::getenv("VELMORA_PICTURES");
        const std::filesystem::path path =
            std::filesystem::path(
                folder != nullptr ? folder : std::filesystem::temp_directory_path().string()) /
            (name + ".png");
        EXPECT_EQ(Scena::PngWriter::write(image, path.string()), "");
    }

    // Every node under `root`, itself included.
    static int CountNodes(const Scena::Node* root) {
        int count = 1;
        for (const Scena::Node* child : root->getChildren()) {
            count += CountNodes(child);
        }
        return count;
    }

    Scena::Scene* m_scene = nullptr;
    Scena::Node* m_map = nullptr;
    // The element factory of an empty level that lends the creators its services, with the
    // scene's speakers.
    Zaro::GridMap m_grid;
    Zaro::ZOrderCalculator m_zOrders{m_grid};
    Zaro::NodeGridTracker m_tracker;
    Zaro::NumberedElementManager m_elements;
    TestPlayerSprites m_players;
    MapElementKivo2DFactory m_factory{m_grid, m_zOrders, m_tracker, m_elements, m_players};
    MapElementKivo2DFactory::SpeakerNodes m_speakers;

private:
    bool m_drew = false;
    int m_width = 0;
    int m_height = 0;
};

} // namespace SetPieceTesting
