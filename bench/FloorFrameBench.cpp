// Floors of the game drawn offscreen as velmora draws them headless, through the play scene
// on the local game.
// - A long run: 10,000 frames of a floor; the counters give the resident memory after the
//   first 300 frames and what it grew by over the other 9,700, in MB.
// - A busy floor: the dance floor, every trap door row opening and closing, 600 frames, each
//   waited for on the GPU. The counters give the median frame's time beside the time the
//   same frame spent in the scene layer (the director's frame: scheduler, actions and the
//   game's updates, and the draw list built from the tree); the rest, the renderer's share,
//   is drawing the list and submitting it.
#include "bench/GameLaunch.h"
#include "engine/nodes/DrawList.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kLongRunFloors[] = {"BlankRoom.map", "p1/p1_BossSinglePhase.map"};

constexpr int kSettlingFrames = 300;
constexpr int kLongRunFrames = 10000;
constexpr int kBusyFrames = 600;
constexpr double kMegabyte = 1024.0 * 1024.0;

void BM_LongRunMemory(benchmark::State& state) {
    const std::string floor = kLongRunFloors[state.range(0)];
    state.SetLabel(floor);
    for (auto _ : state) {
        GameLaunch launch(floor);
        for (int i = 0; i < kSettlingFrames; ++i) {
            launch.loop().runFrame(1.0f / 60.0f);
        }
        const std::size_t settled = GameLaunch::ResidentBytes();
        for (int i = kSettlingFrames; i < kLongRunFrames; ++i) {
            launch.loop().runFrame(1.0f / 60.0f);
        }
        const std::size_t end = GameLaunch::ResidentBytes();
        state.counters["rss_at_300_mb"] = double(settled) / kMegabyte;
        state.counters["growth_mb"] = (double(end) - double(settled)) / kMegabyte;
    }
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_BusyFloorFrame(benchmark::State& state) {
    struct Frame {
        double whole = 0.0;
        double sceneLayer = 0.0;
    };
    for (auto _ : state) {
        GameLaunch launch("arcade/russian_dance.map");
        Scena::Director& director = Scena::Director::getInstance();
        Scena::FrameLoop& loop = launch.loop();
        const Scena::Viewport viewport =
            Scena::Viewport::ofDirector(loop.window().getDrawableSize());
        // The first frames upload the sheets the floor draws.
        for (int i = 0; i < 10; ++i) {
            launch.runFrame();
        }
        std::vector<Frame> frames;
        frames.reserve(kBusyFrames);
        Scena::DrawList list;
        for (int i = 0; i < kBusyFrames; ++i) {
            const Clock::time_point start = Clock::now();
            director.mainLoop(1.0f / 60.0f);
            Scena::Scene* scene = director.getRunningScene();
            if (scene == nullptr) {
                state.SkipWithError("no running scene");
                return;
            }
            Scena::buildDrawList(*scene, list);
            const Clock::time_point built = Clock::now();
            loop.renderer().render(list, viewport);
            loop.window().swap();
            glFinish();
            const Clock::time_point end = Clock::now();
            frames.push_back({millisecondsBetween(start, end), millisecondsBetween(start, built)});
        }
        std::nth_element(frames.begin(), frames.begin() + kBusyFrames / 2, frames.end(),
                         [](const Frame& a, const Frame& b) { return a.whole < b.whole; });
        const Frame median = frames[kBusyFrames / 2];
        state.counters["frame_ms"] = median.whole;
        state.counters["scene_layer_ms"] = median.sceneLayer;
        state.counters["renderer_share"] = 1.0 - median.sceneLayer / median.whole;
        const Scena::FrameStats& stats = loop.renderer().getFrameStats();
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["vertices"] = double(stats.vertices);
    }
}

} // namespace

BENCHMARK(BM_LongRunMemory)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_BusyFloorFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
