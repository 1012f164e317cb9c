// Headless games replay: the same map, input file and seed give the same event log and the
// same final game state, in one process and in another.
#include "content/floors/DemoFloor.h"
#include "core/session/local/InputScript.h"
#include "testsupport/level/BossFloor.h"
#include "tools/HeadlessGame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Zaro {
namespace {

constexpr const char* kChildOutput = "VELMORA_REPLAY_OUT";
constexpr int kFilesPerFloor = 20;

struct Replay {
    std::string log;
    std::string finalState;
};

struct Case {
    std::string name;
    const std::string* map;
    std::string inputs;
    uint32_t seed;
};

std::string Bytes(const MapBuilder& builder) {
    const auto bytes = builder.BuildBytes();
    return std::string(bytes.begin(), bytes.end());
}

struct Spot {
    int x;
    int y;
};

struct Floor {
    int width;
    int height;
    // Where the floor's triggers, traps and pick-ups are, in pixels.
    std::vector<Spot> spots;
};

// A random input file over a floor: taps anywhere on it or near one of its spots, steps held
// and let go, pages of dialogue, a few ticks to over a second apart.
std::string RandomInputFile(uint32_t seed, const Floor& floor) {
    std::mt19937 random(seed);
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const char* directions[] = {"up", "down", "left", "right"};
    std::ostringstream file;
    file << "# random input file " << seed << "\n";
    int tick = 0;
    for (int count = draw(10, 30); count > 0; --count) {
        tick += draw(2, 40);
        const int kind = draw(0, 9);
        file << tick << " ";
        if (kind < 3) {
            file << "tap " << draw(16, floor.width - 16) << " " << draw(16, floor.height - 16)
                 << "\n";
        } else if (kind < 6) {
            const Spot& spot = floor.spots[static_cast<std::size_t>(
                draw(0, static_cast<int>(floor.spots.size()) - 1))];
            file << "tap " << spot.x + draw(-24, 24) << " " << spot.y + draw(-24, 24) << "\n";
        } else if (kind < 8) {
            file << "press " << directions[draw(0, 3)] << "\n";
        } else if (kind < 9) {
            file << "release " << directions[draw(0, 3)] << "\n";
        } else {
            file << "dialog\n";
        }
    }
    return file.str();
}

const std::vector<Case>& Cases() {
    static const std::string demo = Bytes(BuildDemoMap());
    static const std::string boss = Bytes(BossFloor::Build());
    static const std::vector<Case> cases = [] {
        // The greeting, the kill tile, the lever, the door, the coin, the sign and the exit.
        const Floor demoFloor{
            14 * 64,
            9 * 64,
            {{160, 160}, {224, 224}, {160, 416}, {480, 416}, {640, 128}, {736, 224}, {800, 224}}};
        // The small spawner's area, the cannon beam, the arms' holes and the hit cells.
        const Floor bossFloor{BossFloor::Columns * BossFloor::TileSize,
                              BossFloor::Rows * BossFloor::TileSize,
                              {{320, 224}, {80, 272}, {176, 112}, {464, 112}, {560, 368}}};
        std::vector<Case> all;
        for (int i = 0; i < kFilesPerFloor; ++i) {
            const auto seed = static_cast<uint32_t>(1000 + i);
            all.push_back(
                {"demo " + std::to_string(i), &demo, RandomInputFile(seed, demoFloor), seed});
        }
        for (int i = 0; i < kFilesPerFloor; ++i) {
            const auto seed = static_cast<uint32_t>(2000 + i);
            all.push_back(
                {"boss " + std::to_string(i), &boss, RandomInputFile(seed, bossFloor), seed});
        }
        return all;
    }();
    return cases;
}

Replay Play(const Case& game) {
    std::istringstream inputText(game.inputs);
    const auto inputs = InputScript::Read(inputText);
    std::ostringstream log;
    HeadlessGameOptions options;
    options.seed = game.seed;
    options.framesAfterLastInput = 4 * HeadlessGame::FramesPerSecond;
    HeadlessGame headless(log, options);
    std::istringstream map(*game.map);
    const HeadlessGameResult result = headless.Play(map, inputs);
    return {log.str(), std::string(result.finalState.begin(), result.finalState.end())};
}

// Each case as its name, the sizes of its log and state, then their bytes.
void WriteReplays(std::ostream& out) {
    for (const Case& game : Cases()) {
        const Replay replay = Play(game);
        out << game.name << "\n"
            << replay.log.size() << " " << replay.finalState.size() << "\n"
            << replay.log << replay.finalState;
    }
}

std::map<std::string, Replay> ReadReplays(std::istream& in) {
    std::map<std::string, Replay> replays;
    std::string name;
    while (std::getline(in, name)) {
        std::size_t logSize = 0;
        std::size_t stateSize = 0;
        in >> logSize >> stateSize;
        in.ignore(1);
        Replay replay;
        replay.log.resize(logSize);
        replay.finalState.resize(stateSize);
        in.read(replay.log.data(), static_cast<std::streamsize>(logSize));
        in.read(replay.finalState.data(), static_cast<std::streamsize>(stateSize));
        replays[name] = std::move(replay);
    }
    return replays;
}

// Runs this test program again, as the second process, and reads what it played.
std::map<std::string, Replay> PlayInASecondProcess() {
    const std::string output = ::testing::TempDir() + "velmora-replay-" +
                               std::to_string(static_cast<long>(getpid())) + ".bin";
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=ReplayTest.DISABLED_PlaysEveryCaseForTheFirstProcess";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* arguments[] = {program.data(), filter.data(), disabled.data(), nullptr};
    std::vector<std::string> variables{std::string(kChildOutput) + "=" + output};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()) !=
        0) {
        ADD_FAILURE() << "cannot start the second process";
        return {};
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "second process status " << status;
    std::ifstream in(output, std::ios::binary);
    auto replays = ReadReplays(in);
    std::remove(output.c_str());
    return replays;
}

// Random input files on the demo floor and on the boss floor, each played twice here and
// once in a second process: the event logs, ticks and all, and the final game states are the
// same bytes.
TEST(ReplayTest, SeededRandomInputFilesPlayTheSameInEveryRunAndProcess) {
    const auto second = PlayInASecondProcess();
    ASSERT_EQ(second.size(), Cases().size());
    std::size_t deaths = 0;
    for (const Case& game : Cases()) {
        SCOPED_TRACE(game.name + ", input file:\n" + game.inputs);
        const Replay first = Play(game);
        const Replay again = Play(game);
        EXPECT_EQ(again.log, first.log);
        EXPECT_EQ(again.finalState, first.finalState);
        const auto other = second.find(game.name);
        ASSERT_NE(other, second.end());
        EXPECT_EQ(other->second.log, first.log);
        EXPECT_EQ(other->second.finalState, first.finalState);
        EXPECT_GT(first.finalState.size(), 0u);
        if (first.log.find(" died of ") != std::string::npos) {
            ++deaths;
        }
    }
    // The games did play: random walks on these floors run into their traps.
    EXPECT_GT(deaths, 0u);
}

TEST(ReplayTest, DISABLED_PlaysEveryCaseForTheFirstProcess) {
    const char* output = std::getenv(kChildOutput);
    if (output == nullptr) {
        GTEST_SKIP() << "run by the replay test only";
    }
    std::ofstream out(output, std::ios::binary);
    WriteReplays(out);
    ASSERT_TRUE(out.good());
}

} // namespace
} // namespace Zaro
