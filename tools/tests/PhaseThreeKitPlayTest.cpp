// The third phase's floor kit played headless on small rooms: what each thing it places does
// to a player who walks the way the row's taps send them, won or dead.
#include "content/floors/PhaseThreeKit.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/session/local/InputScript.h"
#include "testsupport/elements/ElementWorld.h"
#include "tools/RouteFinder.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace Zaro {
namespace {

// The centre of a cell of 64-unit tiles, as a tap's point.
std::string At(uint32_t column, uint32_t row) {
    return std::to_string(column * 64 + 32) + " " + std::to_string(row * 64 + 32);
}

std::string Tap(uint32_t tick, uint32_t column, uint32_t row) {
    return std::to_string(tick) + " tap " + At(column, row) + "\n";
}

// 9 x 4 tiles: the spawn at (1, 1), the exit at (7, 1), two free rows between.
PhaseThreeFloor Room() {
    PhaseThreeFloor floor("kit", 9, 4);
    floor.Plan().Spawn({1, 1}).Exit({7, 1});
    return floor;
}

// 9 x 5 tiles: the spawn at (1, 1) beside the controller at (2, 1), notes on row 2 over the
// lane of row 1, and the exit at (7, 2) behind the door down column 6.
PhaseThreeFloor MusicRoom(const std::vector<std::vector<uint32_t>>& tunes) {
    PhaseThreeFloor floor("kit", 9, 5);
    floor.Plan().Spawn({1, 1}).Exit({7, 2});
    floor.NotePuzzle({2, 1}, {{4, 2}, {5, 2}}, tunes, 0.5f, {6, 1});
    return floor;
}

struct Row {
    const char* name;
    std::function<PhaseThreeFloor()> floor;
    std::string taps;
    bool won;
    uint32_t deaths;
};

TEST(PhaseThreeKitPlay, EachPieceSparesOrKillsThePlayerAsItShould) {
    const Row rows[] = {
        {"open trap doors kill whoever walks onto them",
         [] {
             PhaseThreeFloor floor = Room();
             floor.OpenTrapDoors({{4, 1}, {4, 2}});
             return floor;
         },
         Tap(12, 7, 1), false, 1},
        {"a lever closes the open trap doors it names",
         [] {
             PhaseThreeFloor floor = Room();
             floor.LeverToggling({2, 2}, floor.OpenTrapDoors({{4, 1}, {4, 2}}));
             return floor;
         },
         Tap(12, 2, 2) + Tap(40, 7, 1), true, 0},
        {"a second pull of the lever opens them again",
         [] {
             PhaseThreeFloor floor = Room();
             floor.LeverToggling({2, 2}, floor.OpenTrapDoors({{4, 1}, {4, 2}}));
             return floor;
         },
         Tap(12, 2, 2) + Tap(40, 2, 1) + Tap(60, 2, 2) + Tap(90, 7, 1), false, 1},
        {"trap doors that wake when approached rest closed until then",
         [] {
             PhaseThreeFloor floor = Room();
             floor.TrapDoorsWhenApproached({{4, 1}, {4, 2}}, {{6, 1}}, {0.0f, 5.0f, 0.02f});
             return floor;
         },
         Tap(12, 7, 1), true, 0},
        {"trap doors open once approached",
         [] {
             PhaseThreeFloor floor = Room();
             floor.TrapDoorsWhenApproached({{4, 1}, {4, 2}}, {{3, 1}}, {0.0f, 5.0f, 0.02f});
             return floor;
         },
         Tap(12, 7, 1), false, 1},
        {"a light that never turns green kills whoever moves under it",
         [] {
             PhaseThreeFloor floor = Room();
             floor.RedLight({{4, 1}, {4, 2}});
             return floor;
         },
         Tap(12, 7, 1), false, 1},
        {"walking under a red-green light while it is green is safe",
         [] {
             PhaseThreeFloor floor = Room();
             floor.RedGreenLight({{4, 1}, {4, 2}}, {10.0f, 1.0f, 1.0f});
             return floor;
         },
         Tap(12, 7, 1), true, 0},
        {"a spinning vortex pulls a player standing beside it into its centre",
         [] {
             PhaseThreeFloor floor = Room();
             floor.Vortex({4, 2}, {0.0f, 100.0f, 0.02f});
             return floor;
         },
         Tap(12, 4, 1), false, 1},
        {"playing the tune back opens the door to the exit", [] { return MusicRoom({{0}}); },
         Tap(12, 2, 1) + Tap(30, 4, 1) + Tap(90, 4, 2) + Tap(180, 7, 2), true, 0},
        {"the door stays shut while the tune is not played", [] { return MusicRoom({{0}}); },
         Tap(12, 2, 1) + Tap(30, 4, 1) + Tap(180, 7, 2), false, 0},
        {"a wrong note zaps whoever steps on it",
         [] {
             return MusicRoom({{1}, {0}});
         },
         Tap(12, 2, 1) + Tap(30, 4, 1) + Tap(90, 4, 2), false, 1},
    };
    for (const Row& row : rows) {
        std::istringstream taps(row.taps);
        const RouteResult result =
            PlayRoute(row.floor().Build().BuildBytes(), InputScript::Read(taps), std::nullopt, 1);
        EXPECT_EQ(result.won, row.won) << row.name;
        EXPECT_EQ(result.deaths, row.deaths) << row.name;
    }
}

// PART, the first element the kit numbers, wears its waiting face until a player reaches one of
// its cells, and its cheering face from then on, wherever the player goes.
TEST(PhaseThreeKitPlay, TheRobotCheersOnceAPlayerReachesItsCellsAndKeepsCheering) {
    constexpr uint32_t kSad = 22;
    constexpr uint32_t kHappy = 16;
    PhaseThreeFloor floor = Room();
    floor.Robot({5, 2}, kSad, {{4, 1}}, kHappy);
    Testing::ElementWorld world(floor.Build().BuildBytes());
    world.AddUnit(1, world.GetWorld().CellCentre(1, 1));
    const auto face = [&world] {
        return world.ElementByNumber<SteerableIME>(200).GetSecondaryUnitState().genericState;
    };
    world.Step(10);
    EXPECT_EQ(face(), kSad);
    world.PlaceUnit(1, 3, 1);
    world.Step(10);
    EXPECT_EQ(face(), kSad) << "the cell beside is not the robot's";
    world.PlaceUnit(1, 4, 1);
    world.Step(10);
    EXPECT_EQ(face(), kHappy);
    world.PlaceUnit(1, 1, 1);
    world.Step(10);
    EXPECT_EQ(face(), kHappy);
}

} // namespace
} // namespace Zaro
