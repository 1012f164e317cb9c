// sceneview: the renderer's sample scene, in a desktop window or headless.
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/sample/SampleAssets.h"
#include "engine/render/sample/SampleScene.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kUsage =
    R"(usage: sceneview [--snapshot FILE] [--script FILE] [--frames N]

Shows the renderer's sample scene (1024 x 576).
  no options       in a desktop window with vsync, until the window is closed
  --snapshot FILE  headless: runs 60 frames of 1/60 s and writes the last as a PNG file
  --script FILE    headless: replays an input script of the headless runner, whose
                   "N snapshot FILE" lines write frame N as a PNG file; the transcript is
                   printed
  --frames N       how many frames a headless run lasts (60 by default)
)";

// Prints the message and gives the exit status for a failed run, so that main can return the call
// directly. Wrong usage exits with 2 instead.
int fail(const std::string& message) {
    std::cerr << "sceneview: " << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace Scena;
    std::string snapshot, script;
    int frames = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // An option given last without its value matches none of the branches that need one, so it
        // ends in the usage text and status 2.
        const bool hasValue = i + 1 < argc;
        if (option == "--help" || option == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (option == "--snapshot" && hasValue) {
            snapshot = argv[++i];
        } else if (option == "--script" && hasValue) {
            script = argv[++i];
        } else if (option == "--frames" && hasValue) {
            frames = std::atoi(argv[++i]);
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    // The sample pictures are made afresh in a scratch asset root for each run.
    const std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("sceneview-" + std::to_string(::getpid()));
    // Removes the scratch folder on every return from here on. It is declared before the assets
    // are written, so a folder left half filled by an error goes too, and outside the try block,
    // so the loop or the offscreen renderer is destroyed before it runs. The director is ended
    // while the files still exist, and the error code keeps remove_all from throwing in a
    // destructor.
    struct Cleanup {
        std::filesystem::path folder;
        ~Cleanup() {
            Director::getInstance().end();
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } cleanup{assets};
    if (const std::string error = Sample::SampleAssets::write(assets); !error.empty()) {
        return fail(error);
    }
    // The asset root comes first, because the sheet's path is relative to it.
    FileUtils::getInstance().setAssetRoot(assets.string());
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(Sample::SampleAssets::kSheet);
    try {
        if (snapshot.empty() && script.empty()) {
            FrameLoop::Options options;
            options.window.title = "Velmora scene viewer";
            FrameLoop loop(options);
            Director::getInstance().runWithScene(Sample::makeSampleScene());
            loop.run();
            return 0;
        }
        // The drawable has the size the sample scene is laid out for, 1024 x 576.
        OffscreenRenderer offscreen(1024, 576);
        HeadlessRunner runner;
        runner.setSnapshotWriter(offscreen.snapshotWriter());
        // A script takes precedence: when both options are given, the snapshot file is not used.
        if (!script.empty()) {
            runner.loadScriptFile(script);
        } else {
            // Frames count from 0, so the last of 60 is 59 and the one-line script reads "59
            // snapshot FILE".
            runner.loadScript(std::to_string(frames - 1) + " snapshot " + snapshot + "\n");
        }
        // The runner gets the function that makes the scene, not a finished scene.
        const std::string transcript = runner.run(Sample::makeSampleScene, frames);
        std::cout << transcript;
        // A failure during the run is known only from the transcript, so this text has to match
        // the wording used there. The transcript is printed in both cases.
        return transcript.find(" failed: ") == std::string::npos ? 0 : 1;
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
