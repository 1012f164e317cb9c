// Every floor we ship played headless with its committed route, as the play tool plays it: the
// result must be the one committed beside the route (so a change that costs a death shows even
// when the floor is still won), and a story floor's route wins it with no death within its gold
// time (a boss floor's within its bronze time). Then seeded random inputs on every floor: no
// throw, and no unit ever stands inside a wall cell.
#include "content/floors/ArcadeFloors.h"
#include "content/floors/FloorRegistry.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/level/format/MapComponents.h"
#include "core/level/format/MapComponentsImporter.h"
#include "core/session/local/SinglePlayerZaro.h"
#include "core/units/SteerableUnitManager.h"
#include "tools/HeadlessGame.h"
#include "tools/RouteFinder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>

namespace Zaro {
namespace {

// Builds without optimisation play every `VELMORA_FLOOR_SPREAD`th floor only.
#ifdef VELMORA_FLOOR_SPREAD
constexpr std::size_t kSpread = VELMORA_FLOOR_SPREAD;
#else
constexpr std::size_t kSpread = 1;
#endif
constexpr uint32_t kSeed = 1;
constexpr uint32_t kBossFloors[] = {24, 49, 74, 99};

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::filesystem::path RouteFile(const FloorEntry& floor, const char* extension) {
    return std::filesystem::path("assets/inputs") / (floor.Name() + extension);
}

bool IsBossFloor(uint32_t floor) {
    return std::find(std::begin(kBossFloors), std::end(kBossFloors), floor) !=
           std::end(kBossFloors);
}

std::vector<const FloorEntry*> FloorsToPlay() {
    std::vector<const FloorEntry*> floors;
    const auto& all = FloorRegistry();
    for (std::size_t i = 0; i < all.size(); i += kSpread) {
        floors.push_back(&all[i]);
    }
    return floors;
}

TEST(FloorRoutes, EveryRouteEarnsItsCommittedResultAndAStoryFloorsGoldTime) {
    for (const FloorEntry* floor : FloorsToPlay()) {
        SCOPED_TRACE(floor->path);
        std::ifstream inputFile(RouteFile(*floor, ".inputs"));
        ASSERT_TRUE(inputFile) << "no route " << RouteFile(*floor, ".inputs")
                               << "; find one with: routefinder " << floor->path
                               << " assets/inputs";
        const std::vector<ScriptedInput> inputs = InputScript::Read(inputFile);
        const RouteResult result =
            PlayRoute(floor->build().BuildBytes(), inputs, floor->storyFloor, kSeed);
        const std::string committed = FileText(RouteFile(*floor, ".result"));
        EXPECT_EQ(result.Text() + "\n", committed)
            << "the route no longer earns what " << RouteFile(*floor, ".result") << " says";
        if (IsEndlessClimb(floor->path)) {
            // An endless climb has no end: its route passes a good number of levels unhurt.
            EXPECT_EQ(result.deaths, 0u);
            EXPECT_GE(result.levels.value_or(0), kEndlessClimbLevels);
        } else {
            EXPECT_TRUE(result.won);
        }
        if (!floor->storyFloor) {
            continue;
        }
        const BestScoreEntry& targets = g_bestScoreEntries.at(*floor->storyFloor);
        EXPECT_EQ(result.deaths, 0u);
        const std::size_t medal = IsBossFloor(*floor->storyFloor) ? 2 : 0;
        EXPECT_LE(result.time, targets.timerThresholds[medal]) << "over the floor's target time";
    }
}

// A random input file: taps anywhere on the floor, steps held and let go, pages of dialogue,
// a few ticks to over a second apart.
std::vector<ScriptedInput> RandomInputs(uint32_t seed, float width, float height) {
    std::mt19937 random(seed);
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const InputID steps[] = {InputID::StepUp, InputID::StepDown, InputID::StepLeft,
                             InputID::StepRight};
    const InputID releases[] = {InputID::CancelStepUp, InputID::CancelStepDown,
                                InputID::CancelStepLeft, InputID::CancelStepRight};
    std::vector<ScriptedInput> inputs;
    uint32_t tick = 0;
    for (int count = draw(10, 40); count > 0; --count) {
        tick += static_cast<uint32_t>(draw(2, 40));
        const int kind = draw(0, 9);
        GeometryLib::FPoint point;
        InputID id = InputID::ContinueDialog;
        if (kind < 5) {
            id = InputID::MoveTo;
            point = {static_cast<float>(draw(0, static_cast<int>(width))),
                     static_cast<float>(draw(0, static_cast<int>(height)))};
        } else if (kind < 7) {
            id = steps[draw(0, 3)];
        } else if (kind < 9) {
            id = releases[draw(0, 3)];
        }
        inputs.push_back({tick, InputData(id, point)});
    }
    return inputs;
}

// The map's width and height in map units.
GeometryLib::FPoint MapSize(const Zavediduver::Buffer& map) {
    MapComponents components;
    MapComponentsImporter importer(components);
    Zavediduver::ByteReader in(map);
    importer.ImportFromStream(in);
    const MapProperties& properties = components.gridMapComponents.gridMap.GetProperties();
    return {static_cast<float>(properties.width), static_cast<float>(properties.height)};
}

// More runs per floor with VELMORA_RANDOM_INPUTS=N, for a long run outside CI.
TEST(FloorRoutes, RandomInputsThrowNothingAndLeaveNoUnitInAWall) {
    const char* asked = std::getenv("VELMORA_RANDOM_INPUTS");
    const uint32_t runs = asked != nullptr ? static_cast<uint32_t>(std::atoi(asked)) : 5;
    for (const FloorEntry* floor : FloorsToPlay()) {
        const Zavediduver::Buffer map = floor->build().BuildBytes();
        const GeometryLib::FPoint size = MapSize(map);
        for (uint32_t run = 0; run < runs; ++run) {
            SCOPED_TRACE(floor->path + ", random input file " + std::to_string(run));
            DiscardingStream quiet;
            HeadlessGameOptions options;
            options.seed = run + 1;
            options.framesAfterLastInput = 60;
            std::string inWall;
            options.onFrame = [&](const HeadlessFrame& frame) {
                auto& session = const_cast<SinglePlayerZaro&>(*frame.session);
                const GridMap& grid = session.GetMapComponents().gridMapComponents.gridMap;
                session.GetServerSteerableUnitManager().ForAllUnitsDo(
                    [&](unsigned int id, SteerableUnit& unit) {
                        const GeometryLib::FPoint at = unit.steerable.GetPosition();
                        if (inWall.empty() && !grid.IsUnoccupied(at)) {
                            inWall = "unit " + std::to_string(id) + " at (" + std::to_string(at.x) +
                                     ", " + std::to_string(at.y) + ") on tick " +
                                     std::to_string(frame.tick);
                        }
                    });
                return inWall.empty();
            };
            const std::vector<ScriptedInput> inputs =
                RandomInputs(run * 7919u + 17u, size.x, size.y);
            HeadlessGame game(quiet, options);
            std::istringstream bytes(std::string(map.begin(), map.end()));
            EXPECT_NO_THROW(game.Play(bytes, inputs));
            EXPECT_EQ(inWall, "") << "a unit stands inside a wall";
        }
    }
}

} // namespace
} // namespace Zaro
