#pragma once

#include "engine/render/FrameLoop.h"

#include <filesystem>
#include <memory>
#include <string>

// The desktop program's start for benchmarks, as velmora runs headless: an offscreen frame
// loop at 1024 x 576, the application's launch over the build's generated assets (settings,
// save files and logs in a scratch folder), then a floor under the assets' maps/ folder
// played as story floor 0 on the steady clock. The end takes it all down again (the
// application, the scenes, the caches), so the next launch in the process starts afresh.
class GameLaunch {
public:
    // Throws std::runtime_error when the launch fails.
    explicit GameLaunch(const std::string& floor);
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    Scena::FrameLoop& loop() { return *m_loop; }
    // One frame as the frame loop runs it, waiting until the GPU has drawn it.
    void runFrame();

    // The pictures of the 20 sheets the launch loads, as named in their frame lists.
    static std::vector<std::string> SheetPictures();
    // The process's resident memory now, in bytes.
    static std::size_t ResidentBytes();

private:
    std::filesystem::path m_saves;
    std::string m_oldAssetRoot;
    std::unique_ptr<Scena::FrameLoop> m_loop;
};
