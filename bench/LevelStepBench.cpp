// One server step of a whole level, in the server's order: units, traps, elements, triggers,
// the secondary units' cell index and the commands the step queued. The level is 128 x 128
// cells with 200 spike traps, 100 interactive elements (conveyors, levers opening doors,
// checkpoints, coins, plaques) and 20 secondary units (wandering and scripted), played by 16
// units pushed in fixed directions. Time is per step and per unit-step; "allocs/step" counts
// heap allocations during the measured steps.
#include "bench/AllocationCount.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/elements/EventRecords.h"
#include "testsupport/elements/TrapRecords.h"
#include "content/floors/ElementRecord.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using namespace Zaro;

// Cells run from 0 to 127 on both axes; the outermost ring is wall, which leaves 1 to 126 for
// everything placed below.
constexpr int kSide = 128;
constexpr int kPlayers = 16;
// Steps run before counting starts, so that allocations made while the level gets going stay out
// of "allocs/step".
constexpr int kWarmUpSteps = 100;

Point Cell(int x, int y) {
    return Point(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// Centre of a 16-pixel cell: cell (40, 10) gives (648, 168). The largest cell, 127, gives 2040,
// well within int16_t.
Point Pixel(int x, int y) {
    return Point(static_cast<int16_t>(x * 16 + 8), static_cast<int16_t>(y * 16 + 8));
}

// Builds the level as map file bytes, so the world loads it the way it loads a map. Numbers tie
// the parts together: traps take 1 to 200, numbered elements count up from 1001, and events and
// levers refer to their targets by these numbers.
Zavediduver::Buffer LevelBytes() {
    MapBuilder map = Testing::CellMap(kSide, kSide);
    for (uint32_t i = 0; i < kSide; ++i) {
        map.Block(i, 0).Block(i, kSide - 1).Block(0, i).Block(kSide - 1, i);
    }
    map.SetSpawnPoint({40, 40});
    // 200 spikes on a grid of their own, up half of each 2 s cycle, switched on at the start.
    std::vector<uint32_t> trapNumbers;
    // Twenty columns by ten rows: x runs from 6 to 120 in steps of 6, y from 6 to 114 in steps of
    // 12. Trap 199 lands on (120, 114), still inside the wall.
    for (int i = 0; i < 200; ++i) {
        const int x = 6 + (i % 20) * 6;
        const int y = 6 + (i / 20) * 12;
        // The first of the three times cycles through 0.0 to 0.6 by i % 7, so the traps do not all
        // share one timing.
        map.AddTrap(Testing::MakeTrapRecord(10022, static_cast<uint32_t>(i + 1), Cell(x, y),
                                            {static_cast<float>(i % 7) * 0.1f, 1.0f, 0.1f}));
        trapNumbers.push_back(static_cast<uint32_t>(i + 1));
    }
    // One event carries the full list of trap numbers, so a single action reaches all 200.
    map.AddMapEvent(
        Testing::MakeEvent(1, Testing::TimerTrigger(0.0f, 1),
                           Testing::MakeActions(Testing::NumbersAction(31, trapNumbers))));
    // 100 elements: 20 conveyors, 20 levers each opening one of 20 doors, 20 checkpoints,
    // 10 coins and 10 plaques.
    uint32_t number = 1000;
    // Each round fills one row, from 10 to 105 in steps of 5, with a conveyor at column 20, a
    // lever at 40, a door at 60 and a checkpoint at 80.
    for (int i = 0; i < 20; ++i) {
        const int row = 10 + i * 5;
        auto conveyor = std::make_unique<WholeTileMapElement>();
        // Cycles through four ids, 20002 to 20005, giving five conveyors of each.
        conveyor->mapElementID = 20002 + static_cast<uint32_t>(i % 4);
        conveyor->gridPosition = Cell(20, row);
        map.AddMapElement(std::move(conveyor));

        // Taken before the lever is built because both of the lever's actions need it. The first
        // round numbers door 1001, lever 1002 and checkpoint 1003; the next door is 1004.
        const uint32_t doorNumber = ++number;
        auto door = std::make_unique<DoorElement>();
        door->mapElementID = 20008;
        door->elementNumber = doorNumber;
        // A door is placed by its cell's corner and sized to one cell, unlike the lever, which
        // sits at a cell centre. Row 10 gives (960, 160).
        door->position = Point(static_cast<int16_t>(60 * 16), static_cast<int16_t>(row * 16));
        door->width = 16;
        door->height = 16;
        door->closed = 1;
        map.AddMapElement(AsElement(std::move(door)));

        auto lever = std::make_unique<SwitchElement>();
        lever->mapElementID = 20006;
        lever->elementNumber = ++number;
        lever->position = Pixel(40, row);
        lever->onActions = Testing::MakeActions(Testing::NumberAction(10, doorNumber));
        lever->offActions = Testing::MakeActions(Testing::NumberAction(11, doorNumber));
        map.AddMapElement(std::move(lever));

        auto checkpoint = std::make_unique<TileNumberedMapElement>();
        checkpoint->mapElementID = 20011;
        checkpoint->elementNumber = ++number;
        checkpoint->gridPosition = Cell(80, row);
        map.AddMapElement(std::move(checkpoint));
    }
    for (int i = 0; i < 10; ++i) {
        auto coin = std::make_unique<CoinElement>();
        coin->mapElementID = 30178;
        coin->elementNumber = ++number;
        coin->position = Pixel(100, 10 + i * 10);
        coin->value = 1;
        map.AddMapElement(AsElement(std::move(coin)));

        auto plaque = std::make_unique<AchievementPlaqueElement>();
        plaque->mapElementID = 1000002;
        plaque->elementNumber = ++number;
        plaque->position = Pixel(110, 10 + i * 10);
        // Names the same cell as the pixel position above; the two must be changed together.
        plaque->triggerGrid = Cell(110, 10 + i * 10);
        map.AddMapElement(std::move(plaque));
    }
    // 20 secondary units: 10 wanderers and 10 scripted units walking a loop.
    for (int i = 0; i < 20; ++i) {
        auto unit = std::make_unique<ScriptedSteerableElement>();
        unit->mapElementID = i < 10 ? 30130 : 30131;
        unit->elementNumber = ++number;
        // Ten units to a row, 9 cells apart from column 30 to 111: wanderers in row 64, scripted
        // units in row 84.
        unit->position = Pixel(30 + (i % 10) * 9, 64 + (i / 10) * 20);
        unit->SetRadius(12.0f);
        // The path goes 64 pixels (4 cells) along x, then 64 along y, then straight back to the
        // start, so each repeat begins where the last one ended. The first scripted unit, at (488,
        // 1352), visits (552, 1352), (552, 1416) and (488, 1352).
        if (i >= 10) {
            const float x = static_cast<float>(unit->position.x);
            const float y = static_cast<float>(unit->position.y);
            unit->loop = 1;
            unit->scriptActions = Testing::MakeActions(
                std::make_unique<PositionsActionData<FPoint>>(
                    33, std::vector<FPoint>{FPoint(x + 64.0f, y), FPoint(x + 64.0f, y + 64.0f),
                                            FPoint(x, y)}),
                std::make_unique<FloatActionData>(36, 0.5f));
        }
        map.AddMapElement(AsElement(std::move(unit)));
    }
    return map.BuildBytes();
}

// Google Benchmark may call this several times while it settles on an iteration count; each call
// builds a new world and warms it up, so runs do not inherit state from one another.
void BM_LevelServerStep(benchmark::State& state) {
    Testing::ElementWorld world(LevelBytes());
    for (int i = 0; i < kPlayers; ++i) {
        // Four by four start cells, 28 apart, at 8, 36, 64 and 92 on each axis.
        const int x = 8 + (i % 4) * 28;
        const int y = 8 + (i / 4) * 28;
        SteerableUnit& unit =
            world.AddUnit(static_cast<unsigned int>(i + 1), world.GetWorld().CellCentre(x, y));
        // Angles are 0.7 radians apart, from 0 to 10.5; past a full turn they still give different
        // directions. The joystick is set once and not touched again, and the vector has length 1,
        // so the units are pushed equally hard.
        const float angle = static_cast<float>(i) * 0.7f;
        unit.steerer.GetJoystick().Move(FPoint(std::cos(angle), std::sin(angle)));
    }
    world.Step(kWarmUpSteps);
    const uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        world.Step();
    }
    // Read before the counters below are filled in, since inserting them allocates too.
    const uint64_t allocations = AllocationCount() - allocationsBefore;
    const auto steps = static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(steps));
    // Rate and invert together give seconds per unit-step: 1,000 steps in 0.8 s are 16,000
    // unit-steps, so 50 microseconds each.
    state.counters["per-unit-step"] = benchmark::Counter(
        steps * kPlayers, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/step"] = static_cast<double>(allocations) / steps;
}

BENCHMARK(BM_LevelServerStep);

} // namespace
