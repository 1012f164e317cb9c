#pragma once

#include "app/PositionAudioEngine.h"
#include "app/PositionAudioEngineImpl.h"
#include "core/view/units/SteerableXDManager.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Scene.h"
#include "game/elements/factory/ElementPlayerSprites.h"
#include "testsupport/app/AppTestFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace ElementTesting {

// A level's z-order calculator that a test may build late and hold in a std::optional.
struct LevelZOrders final : Zaro::ZOrderCalculator {
    using ZOrderCalculator::ZOrderCalculator;
};

// The player sprites as the character library answers for them: sprites by client id, the
// closest one by world distance, and the core manager behind them (none unless a test gives
// one; asking for it then fails the test).
class FakePlayerSprites final : public ElementPlayerSprites {
public:
    Scena::Node* GetCharacterNode(uint32_t clientId) override {
        const auto found = sprites.find(clientId);
        return found == sprites.end() ? nullptr : found->second;
    }
    Scena::Node* GetClosestCharacterNode(const Scena::Vec2& world) override {
        Scena::Node* closest = nullptr;
        float best = 0.0f;
        for (const auto& [id, sprite] : sprites) {
            const Scena::Vec2 d = sprite->convertToWorldSpaceAR({0, 0}) - world;
            const float distance = std::sqrt(d.x * d.x + d.y * d.y);
            if (closest == nullptr || distance < best) {
                closest = sprite;
                best = distance;
            }
        }
        return closest;
    }
    Zaro::SteerableXDManager& GetSteerableXDManager() override {
        EXPECT_NE(manager, nullptr) << "no unit presentations were given";
        return *manager;
    }

    std::map<uint32_t, Scena::Node*> sprites;
    Zaro::SteerableXDManager* manager = nullptr;
};

// The element presentations on the scene layer as a level shows them: the generated sprite
// sheets that hold the element frames in the frame cache, a running scene with a map node in
// it, the positional audio engine published and following that map node, and the recording
// audio back end, whose played clips a test reads.
class ElementTest : public AppTesting::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        useGeneratedAssets();
        for (const char* sheet :
             {"2D/artupdate.plist", "2D/artupdate_tiled.plist", "2D/collectables.plist",
              "2D/p4_assets.plist", "2D/window_scenes.plist", "2D/dareva.plist", "2D/hats.plist"}) {
            ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet))
                << sheet;
        }
        m_scene = runScene();
        m_map = Scena::Node::create();
        m_scene->addChild(m_map);
        PositionAudioEngineImpl::GetDefault().SetMapNode(m_map);
        takeSounds();
    }
    void TearDown() override {
        PositionAudioEngineImpl::GetDefault().SetMapNode(nullptr);
        AppTest::TearDown();
    }

    // The files of the sounds played since the last call, in order.
    std::vector<std::string> playedClips() {
        std::vector<std::string> clips;
        for (const std::string& line : takeSounds()) {
            const auto at = line.find("sound/");
            if (line.find("play") != std::string::npos && at != std::string::npos) {
                clips.push_back(line.substr(at, line.find(' ', at) - at));
            }
        }
        return clips;
    }

    // The same with the volume each was played at, as "file volume=0.50".
    std::vector<std::string> playedClipsWithVolumes() {
        std::vector<std::string> clips;
        for (const std::string& line : takeSounds()) {
            const auto at = line.find("sound/");
            const auto volume = line.find("volume=");
            if (line.find("play") != std::string::npos && at != std::string::npos &&
                volume != std::string::npos) {
                clips.push_back(line.substr(at, line.find(' ', at) - at) + " " +
                                line.substr(volume, 11));
            }
        }
        return clips;
    }
    // A sprite of the frame on the map node at the screen's centre, where sounds play at full
    // volume.
    Scena::Sprite* CentredSprite(const std::string& frame) {
        Scena::Sprite* sprite = Scena::Sprite::createWithSpriteFrameName(frame);
        EXPECT_NE(sprite, nullptr) << frame;
        sprite->setPosition(512.0f, 288.0f);
        m_map->addChild(sprite);
        return sprite;
    }

    Scena::Scene* m_scene = nullptr;
    Scena::Node* m_map = nullptr;
    FakePlayerSprites m_players;
};

} // namespace ElementTesting
