// What the last phase's floor pieces do to a player, played headless: a player walks to one
// cell of a small room and stays there for five seconds. The roombas must kill on the cells
// their paths sweep and nowhere else, and the red-green lights and vortices the dressing adds
// must be set going by the floor's start.
#include "content/floors/FloorPlan.h"
#include "content/floors/PhaseFourKit.h"
#include "tools/HeadlessGame.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace Zaro {
namespace {

namespace K = ElementKind;

// 9 x 7 tiles, the spawn at (1, 3), the exit out of the way in a corner.
MapBuilder Room(const std::function<void(PhaseFourDressing&)>& dress) {
    FloorPlan plan("dressing", 9, 7, 4);
    plan.Spawn({1, 3}).Exit({7, 5});
    MapBuilder builder = plan.Build();
    PhaseFourDressing dressing(builder);
    dress(dressing);
    return builder;
}

uint32_t DeathsStandingOn(const MapBuilder& room, Spot cell) {
    const Zavediduver::Buffer bytes = room.BuildBytes();
    DiscardingStream quiet;
    HeadlessGameOptions options;
    options.framesAfterLastInput = 5 * HeadlessGame::FramesPerSecond;
    HeadlessGame game(quiet, options);
    const GeometryLib::FPoint centre{static_cast<float>(cell.column * FloorPlan::kTile + 32),
                                     static_cast<float>(cell.row * FloorPlan::kTile + 32)};
    const std::vector<ScriptedInput> inputs{{12, InputData(InputID::MoveTo, centre)}};
    std::istringstream map(std::string(bytes.begin(), bytes.end()));
    return game.Play(map, inputs).score.deathCount;
}

struct Case {
    const char* name;
    std::function<void(PhaseFourDressing&)> dress;
    Spot standOn;
    bool dies;
};

TEST(PhaseFourDressing, KillsOnlyWhereItsPiecesReach) {
    const auto lane = [](PhaseFourDressing& d) {
        d.Patrol(K::TurtleRoomba, {{4, 1}, {4, 5}}, 0.5f);
    };
    const auto ring = [](PhaseFourDressing& d) {
        d.Circuit(K::MonkeyRoomba, {{3, 2}, {5, 2}, {5, 4}, {3, 4}});
    };
    const auto lights = [](PhaseFourDressing& d) {
        d.RedGreenLights(Block({2, 2}, 5, 3), {0.0f, 1.0f, 1.0f});
    };
    const auto vortex = [](PhaseFourDressing& d) {
        d.Vortex({4, 3}, {0.0f, 2.0f, 1.0f}, 160.0f, 120.0f, 50.0f);
    };
    const auto people = [](PhaseFourDressing& d) {
        d.Figure(K::Grandma, {3, 3}).Figure(K::Man, {4, 3}).Figure(K::Turtle, {5, 3});
    };
    const Case cases[] = {
        {"a player in the lane a roomba sweeps dies", lane, {4, 3}, true},
        {"a player beside the lane lives", lane, {3, 3}, false},
        {"a player on the ring a roomba goes round dies", ring, {5, 3}, true},
        {"a player inside the ring lives", ring, {4, 3}, false},
        // Red from half a second to a second and a half: the walk there is still on the lights.
        {"a player who walks over red lights dies", lights, {7, 3}, true},
        {"a player beside the lights lives", lights, {1, 1}, false},
        {"a player next to a vortex is pulled in", vortex, {5, 3}, true},
        {"a player out of a vortex's reach lives", vortex, {1, 1}, false},
        {"people and animals on the floor are harmless", people, {4, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t deaths = DeathsStandingOn(Room(c.dress), c.standOn);
        if (c.dies) {
            EXPECT_GT(deaths, 0u);
        } else {
            EXPECT_EQ(deaths, 0u);
        }
    }
}

} // namespace
} // namespace Zaro
