#pragma once

#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "foundation/utilities/Buffer.h"
#include "game/elements/traps/KivoTrap2DFactory.h"
#include "testsupport/app/AppTestFixture.h"
#include "testsupport/elements/ElementWorld.h"

#include <memory>
#include <string>
#include <vector>

class MediatedSprite;

namespace Scena {
class Sprite;
}

namespace TrapTesting {

// What happened when, on a clock stepped by hand: "frame NAME" when a watched sprite shows
// another picture, "sound FILE" when a sound starts. Times are the seconds stepped when the
// frame that saw it ended.
struct Timeline {
    struct Event {
        float time;
        std::string what;
    };
    std::vector<Event> events;

    // The first time of `what` at or after `after`; -1 when it never happened.
    float TimeOf(const std::string& what, float after = 0.0f) const;
    bool Has(const std::string& what) const { return TimeOf(what) >= 0.0f; }
    // Every event of this kind ("frame " or "sound "), in order, without times.
    std::vector<std::string> All(const std::string& prefix) const;
};

// A floor of 64 x 8 cells of 16 pixels with one trap of every kind a map can hold, each
// with the record class the map format reads for it; a trap's number is its kind. The cycles
// last 2 s (1 s active, 1 s of transitions).
Zavediduver::Buffer EveryTrapKindMap();

// Traps on screen as the engine in-game scene puts them there: the generated sprite sheets
// in the frame cache, a map node (a mediated sprite) on the running scene with the positional
// audio engine published and following it, and a level alive in an element world (a client
// world by default, whose trap states the test sets by hand), with the trap factory over its
// grid, a node grid tracker and a z-order calculator. Frames are stepped by hand, so every
// action runs on the clock the test names; sounds go to the recording back end.
class TrapTest : public AppTesting::AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the level; the factory is made again over it.
    void Load(const Zavediduver::Buffer& mapBytes,
              Zaro::Testing::ElementWorld::Side side = Zaro::Testing::ElementWorld::Side::Client);
    // The trap's node, made by the factory and added to the map node.
    Scena::Node* Place(unsigned int trapNumber);
    // A level of 8 x 8 cells whose one trap is this record (numbered 1), placed, one frame
    // later and with its sounds so far taken.
    Scena::Node* LoadOne(std::unique_ptr<Zaro::TrapElement> record);
    Zaro::Trap& TrapNumber(unsigned int number) const { return m_world->TrapByNumber(number); }
    // Sets an interval-family trap's state byte.
    void SetIntervalState(unsigned int trapNumber, uint8_t state);
    // The files played since the last call, in order.
    std::vector<std::string> playedFiles();
    // Steps frames of `dt` for `seconds`, noting the pictures of `watched` (may be null) and
    // every sound.
    Timeline Record(Scena::Sprite* watched, float seconds, float dt = 0.005f);
    // A sprite on the map node, near the listener, for actions to run on.
    Scena::Sprite* Stage();

    Scena::Scene* m_scene = nullptr;
    MediatedSprite* m_map = nullptr;
    std::unique_ptr<Zaro::Testing::ElementWorld> m_world;
    Zaro::NodeGridTracker m_tracker;
    // Final, since the calculator's destructor is not virtual.
    struct LevelZOrders final : Zaro::ZOrderCalculator {
        using ZOrderCalculator::ZOrderCalculator;
    };
    std::unique_ptr<LevelZOrders> m_zOrders;
    std::unique_ptr<KivoTrap2DFactory> m_factory;
};

} // namespace TrapTesting
