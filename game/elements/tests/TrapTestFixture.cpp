#include "game/elements/tests/TrapTestFixture.h"

#include "app/PositionAudioEngineImpl.h"
#include "core/elements/traps/BaseIntervalTrap.h"
#include "core/elements/traps/scheduled/ScheduledTrapBase.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Scene.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "testsupport/elements/TrapRecords.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace TrapTesting {

void TrapTest::SetUp() {
    AppTest::SetUp();
    useGeneratedAssets();
    for (const char* sheet : {"2D/artupdate.plist", "2D/artupdate_tiled.plist", "2D/boss.plist"}) {
        ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
    }
    m_scene = runScene();
    m_map = MediatedSprite::create();
    m_scene->addChild(m_map);
    PositionAudioEngineImpl& positional = PositionAudioEngineImpl::GetDefault();
    positional.SetMapNode(m_map);
    PositionAudioEngine::m_default = &positional;
    // As the in-game scene does after each frame's updates.
    m_map->schedule([](float dt) { PositionAudioEngineImpl::GetDefault().Update(dt); }, 0.0f,
                    "positional audio");
}

void TrapTest::TearDown() {
    m_map->removeAllChildren();
    m_factory.reset();
    PositionAudioEngineImpl::GetDefault().SetMapNode(nullptr);
    Scena::SpriteFrameCache::getInstance().removeSpriteFrames();
    AppTest::TearDown();
    m_zOrders.reset();
    m_world.reset();
}

void TrapTest::Load(const Zavediduver::Buffer& mapBytes,
                    Zaro::Testing::ElementWorld::Side side) {
    // The presentations of a level go before its traps do.
    m_map->removeAllChildren();
    m_factory.reset();
    m_zOrders.reset();
    m_world = std::make_unique<Zaro::Testing::ElementWorld>(mapBytes, side);
    m_zOrders = std::make_unique<Zaro::ZOrderCalculator>(m_world->GetWorld().GetGrid());
    m_factory = std::make_unique<KivoTrap2DFactory>(
        m_world->GetTrapFactory(), m_world->GetWorld().GetGrid(), m_tracker, *m_zOrders, nullptr);
    m_factory->SetGridMapMediator(m_map->GetMediator());
}

Scena::Node* TrapTest::Place(unsigned int trapNumber) {
    Zaro::NodeMediator* node = m_factory->Create(&m_world->TrapByNumber(trapNumber));
    m_map->GetMediator()->AddChild(node);
    auto* engineSide = dynamic_cast<KivoNodeBase*>(node);
    if (engineSide == nullptr) {
        throw std::runtime_error("trap node of another engine");
    }
    return engineSide->GetNode();
}

Scena::Node* TrapTest::LoadOne(std::unique_ptr<Zaro::TrapElement> record) {
    record->trapNumber = 1;
    Zaro::MapBuilder map = Zaro::Testing::CellMap(8, 8);
    map.AddTrap(std::move(record));
    Load(map.BuildBytes());
    Scena::Node* node = Place(1);
    runFrames(1, 0.005f);
    playedFiles();
    return node;
}

void TrapTest::SetIntervalState(unsigned int trapNumber, uint8_t state) {
    Zaro::Trap& trap = m_world->TrapByNumber(trapNumber);
    auto* record = dynamic_cast<Zaro::IntervalTrapState*>(trap.GetState());
    if (record == nullptr) {
        throw std::runtime_error("not an interval-family trap state");
    }
    record->state = static_cast<Zaro::EIntervalTrapState>(state);
}

std::vector<std::string> TrapTest::playedFiles() {
    std::vector<std::string> files;
    for (const std::string& line : takeSounds()) {
        const auto at = line.find("play ");
        if (at != std::string::npos) {
            const auto start = at + 5;
            files.push_back(line.substr(start, line.find(' ', start) - start));
        }
    }
    return files;
}

float Timeline::TimeOf(const std::string& what, float after) const {
    for (const Event& event : events) {
        if (event.what == what && event.time >= after - 1e-4f) {
            return event.time;
        }
    }
    return -1.0f;
}

std::vector<std::string> Timeline::All(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const Event& event : events) {
        if (event.what.rfind(prefix, 0) == 0) {
            found.push_back(event.what.substr(prefix.size()));
        }
    }
    return found;
}

Timeline TrapTest::Record(Scena::Sprite* watched, float seconds, float dt) {
    Timeline timeline;
    playedFiles();
    const auto frameOf = [watched]() -> std::string {
        if (watched == nullptr || watched->getSpriteFrame() == nullptr) {
            return "";
        }
        return watched->getSpriteFrame()->getName();
    };
    std::string shown = frameOf();
    const int steps = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 1; i <= steps; ++i) {
        runFrames(1, dt);
        const float now = static_cast<float>(i) * dt;
        for (const std::string& file : playedFiles()) {
            timeline.events.push_back({now, "sound " + file});
        }
        const std::string frame = frameOf();
        if (frame != shown) {
            timeline.events.push_back({now, "frame " + frame});
            shown = frame;
        }
    }
    return timeline;
}

Scena::Sprite* TrapTest::Stage() {
    Scena::Sprite* sprite = Scena::Sprite::createWithSpriteFrameName("blank.png");
    sprite->setPosition(Scena::Vec2(512.0f, 288.0f));
    m_map->addChild(sprite);
    return sprite;
}

} // namespace TrapTesting
