/*
 * Builds the stage on which trap visuals are tested and drives it frame by frame. SetUp makes the
 * scene and the map node, Load puts a level, its z-order calculator and a trap factory over them,
 * and Place turns one trap of that level into a node under the map node, so the calls have to come
 * in that order. Record then steps frames and turns picture changes and sounds into a Timeline,
 * which tests query by exact text or by prefix. The sound log is shared state: reading it empties
 * it. EveryTrapKindMap stands apart and only produces map bytes.
 */
#include "game/elements/tests/TrapTestFixture.h"

#include "app/PositionAudioEngineImpl.h"
#include "core/elements/traps/BaseIntervalTrap.h"
#include "core/elements/traps/scheduled/ScheduledTrapBase.h"
#include "core/level/elements/BossElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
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
        // A failed assertion returns from SetUp at once, with m_map still null, which is why
        // TearDown tests it.
        ASSERT_TRUE(Scena::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
    }
    m_scene = runScene();
    m_map = MediatedSprite::create();
    m_scene->addChild(m_map);
    PositionAudioEngineImpl& positional = PositionAudioEngineImpl::GetDefault();
    positional.SetMapNode(m_map);
    // The element visuals look the engine up through this static pointer and throw while it is
    // null, so it is set before any trap is placed.
    PositionAudioEngine::m_default = &positional;
    // As the in-game scene does after each frame's updates.
    m_map->schedule([](float dt) { PositionAudioEngineImpl::GetDefault().Update(dt); }, 0.0f,
                    "positional audio");
}

void TrapTest::TearDown() {
    if (m_map != nullptr) {
        m_map->removeAllChildren();
    }
    // The factory was built from the z-order calculator and the world's grid, so it goes before
    // either of them.
    m_factory.reset();
    // The engine object is shared between tests and must not keep a pointer to this test's map
    // node.
    PositionAudioEngineImpl::GetDefault().SetMapNode(nullptr);
    Scena::SpriteFrameCache::getInstance().removeSpriteFrames();
    AppTest::TearDown();
    m_zOrders.reset();
    m_world.reset();
}

void TrapTest::Load(const Zavediduver::Buffer& mapBytes, Zaro::Testing::ElementWorld::Side side) {
    // The presentations of a level go before its traps do.
    m_map->removeAllChildren();
    m_factory.reset();
    m_zOrders.reset();
    // The new world is built before the assignment destroys the old one, so everything made from
    // the old world has to be gone by now.
    m_world = std::make_unique<Zaro::Testing::ElementWorld>(mapBytes, side);
    m_zOrders = std::make_unique<LevelZOrders>(m_world->GetWorld().GetGrid());
    m_factory = std::make_unique<KivoTrap2DFactory>(
        m_world->GetTrapFactory(), m_world->GetWorld().GetGrid(), m_tracker, *m_zOrders, nullptr);
    m_factory->SetGridMapMediator(m_map->GetMediator());
}

// Needs Load first, since there is no factory before it. The factory returns an engine-neutral
// mediator, and the cast to KivoNodeBase is how the test reaches the Scena node behind it.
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
    // Whatever number the record came with is replaced, so that Place(1) below finds it.
    record->trapNumber = 1;
    Zaro::MapBuilder map = Zaro::Testing::CellMap(8, 8);
    map.AddTrap(std::move(record));
    Load(map.BuildBytes());
    Scena::Node* node = Place(1);
    runFrames(1, 0.005f);
    // The result is dropped on purpose: the call empties the log of the sounds that placing the
    // trap started.
    playedFiles();
    return node;
}

// Writes straight into the trap's state record, with no level update in between. A trap whose
// state is of another class ends in an exception.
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
            // For the line "play a.mp3 x", start is 5 and the next space is at 10, so the five
            // characters "a.mp3" are kept. With no further space the length becomes huge and
            // substr stops at the end of the line.
            files.push_back(line.substr(start, line.find(' ', start) - start));
        }
    }
    return files;
}

float Timeline::TimeOf(const std::string& what, float after) const {
    for (const Event& event : events) {
        // The slack absorbs float rounding in times computed as step number times dt. Record
        // appends events in time order, so the first match is also the earliest.
        if (event.what == what && event.time >= after - 1e-4f) {
            return event.time;
        }
    }
    return -1.0f;
}

std::vector<std::string> Timeline::All(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const Event& event : events) {
        // Searching backwards from position 0 can only match at the very start, so this is a
        // starts-with test. With the prefix "sound ", the event "sound a.mp3" yields "a.mp3".
        if (event.what.rfind(prefix, 0) == 0) {
            found.push_back(event.what.substr(prefix.size()));
        }
    }
    return found;
}

Timeline TrapTest::Record(Scena::Sprite* watched, float seconds, float dt) {
    Timeline timeline;
    // Sounds from before the recording are thrown away, or they would be noted at the first step.
    playedFiles();
    const auto frameOf = [watched]() -> std::string {
        if (watched == nullptr || watched->getSpriteFrame() == nullptr) {
            // A null sprite gives the same empty name on every step, so the timeline then holds
            // sounds only.
            return "";
        }
        return watched->getSpriteFrame()->getName();
    };
    // The picture already showing is the baseline and makes no event; only a later change does.
    std::string shown = frameOf();
    // Adding a half rounds to the nearest step, as a quotient just under 200 would otherwise be
    // cut to 199.
    const int steps = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 1; i <= steps; ++i) {
        runFrames(1, dt);
        // Multiplying, rather than adding dt each time, keeps rounding errors from piling up over
        // a long recording.
        const float now = static_cast<float>(i) * dt;
        for (const std::string& file : playedFiles()) {
            timeline.events.push_back({now, "sound " + file});
        }
        const std::string frame = frameOf();
        // Pictures are compared once per step, after its sounds, so a picture shown and replaced
        // within one step goes unnoticed, and a sound precedes a picture change of the same time.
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

namespace {

using Zaro::Testing::MakeTrapRecord;

const Zaro::Testing::Cycle kCycle{0.0f, 1.0f, 1.0f};

} // namespace

// The kinds a map can hold, each with the record class the map format reads for it; a trap's
// number is its kind, its cell a column of its own.
Zavediduver::Buffer EveryTrapKindMap() {
    Zaro::MapBuilder map = Zaro::Testing::CellMap(64, 8);
    int16_t column = 0;
    // Columns run from 1 to 60 and then wrap to 1. The records below take 33 of them, so no two
    // traps share a cell.
    const auto cell = [&column]() { return GeometryLib::Point(column++ % 60 + 1, 2); };
    const auto add = [&map](auto record) { map.AddTrap(std::move(record)); };
    for (uint32_t kind : {10003u, 10004u, 10005u, 10015u, 10022u, 10024u, 10029u}) {
        add(MakeTrapRecord(kind, kind, cell(), kCycle));
    }
    for (uint32_t kind :
         {10006u, 10023u, 10027u, 10030u, 10052u, 10053u, 10054u, 10055u, 10056u, 10057u}) {
        add(MakeTrapRecord<Zaro::DelayedTrapElement>(kind, kind, cell(), kCycle));
    }
    auto rat = MakeTrapRecord<Zaro::RatTrapElement>(10009, 10009, cell(), kCycle);
    rat->coveredGrids.insert(GeometryLib::Point(rat->gridPosition.x + 1, 2));
    // Uses up the column the rat also covers: the rat stands in column 18 and reaches into 19, so
    // the vortex lands in 20.
    cell();
    add(std::move(rat));
    auto vortex = MakeTrapRecord<Zaro::RadialTrapElement>(10014, 10014, cell(), kCycle);
    vortex->radius = 40.0f;
    add(std::move(vortex));
    for (uint32_t kind : {10016u, 10017u}) {
        // Made without MakeTrapRecord, so the kind, number, cell and covered cells are filled in
        // by hand, as for the boss and multi-schedule records further down.
        auto scheduled = std::make_unique<Zaro::ScheduledTrapElement>();
        scheduled->mapElementID = kind;
        scheduled->trapNumber = kind;
        scheduled->gridPosition = cell();
        scheduled->coveredGrids = {scheduled->gridPosition};
        scheduled->transitionDuration = 0.2f;
        scheduled->entries = {{}, {}};
        scheduled->entries[1].time = 1.0f;
        scheduled->entries[1].state = 1;
        add(std::move(scheduled));
    }
    auto spawner = MakeTrapRecord<Zaro::TrapSpawningTrapElement>(10025, 10025, cell(), kCycle);
    spawner->spawnTrapDoors = 1;
    spawner->minTraps = 1;
    spawner->maxTraps = 1;
    add(std::move(spawner));
    for (uint32_t kind : {10026u, 10058u, 10059u, 10060u}) {
        auto line = MakeTrapRecord<Zaro::LineIntervalTrapElement>(kind, kind, cell(), kCycle);
        line->length = 1;
        add(std::move(line));
    }
    for (uint32_t kind : {10028u, 10049u, 10050u, 10051u}) {
        auto boss = std::make_unique<Zaro::BossElement>();
        boss->mapElementID = kind;
        boss->trapNumber = kind;
        boss->gridPosition = cell();
        boss->coveredGrids = {boss->gridPosition};
        add(std::move(boss));
    }
    add(MakeTrapRecord<Zaro::FourPanelTrapDoorElement>(10039, 10039, cell(), kCycle));
    auto multi = std::make_unique<Zaro::MultiScheduledTrapElement>();
    multi->mapElementID = 10061;
    multi->trapNumber = 10061;
    multi->gridPosition = cell();
    multi->coveredGrids = {multi->gridPosition};
    multi->schedules = {{{}}};
    add(std::move(multi));
    return map.BuildBytes();
}

} // namespace TrapTesting
