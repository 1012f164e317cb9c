// The desktop program's start, headless: from nothing to its first frame drawn (the window,
// the launch with its 20 sprite sheets, the first floor's scene, one frame waited for), and
// in the same run the 20 sheets' pictures read and decoded one after another on one thread,
// which is what the start cost when it decoded them in turn. The counters give both times
// and their ratio.
#include "bench/GameLaunch.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/assets/TextureCache.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds to read and decode every picture in turn; throws when one cannot be read.
double decodeInTurn(const std::vector<std::string>& pictures) {
    Scena::FileUtils& files = Scena::FileUtils::getInstance();
    const std::string oldRoot = files.getAssetRoot();
    files.setAssetRoot(VELMORA_ASSET_ROOT);
    const Clock::time_point start = Clock::now();
    for (const std::string& picture : pictures) {
        const Scena::DecodedPicture decoded = Scena::PictureDecoder::decode(
            files.getDataFromFile(picture, Scena::TextureCache::kMaxFileBytes));
        if (!decoded.error.empty()) {
            throw std::runtime_error(picture + ": " + decoded.error);
        }
        benchmark::DoNotOptimize(decoded.image.pixels.data());
    }
    const double seconds = secondsSince(start);
    files.setAssetRoot(oldRoot);
    return seconds;
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
    double launches = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        GameLaunch launch("p1/p1_Lobby.map");
        launch.runFrame();
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        launches += seconds;
    }
    const std::vector<std::string> pictures = GameLaunch::SheetPictures();
    double decodes = 0.0;
    for (int64_t i = 0; i < state.iterations(); ++i) {
        decodes += decodeInTurn(pictures);
    }
    const auto runs = double(state.iterations());
    state.counters["sheets"] = double(pictures.size());
    state.counters["launch_s"] = launches / runs;
    state.counters["decode_in_turn_s"] = decodes / runs;
    state.counters["launch_per_decode"] = launches / decodes;
}

} // namespace

BENCHMARK(BM_LaunchToFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
