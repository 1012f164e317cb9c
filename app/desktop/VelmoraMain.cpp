// velmora: the game on the desktop, in a window with sound, or headless on SDL's offscreen
// video driver (SDL_VIDEODRIVER=offscreen), where it runs a fixed number of frames.
#include "app/GameApplicationEntry.h"
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "app/desktop/FloorNameScene.h"
#include "app/desktop/ScriptedPlay.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/saves/SaveFolder.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PngWriter.h"
#include "engine/audio/AudioBackend.h"
#include "engine/render/FrameLoop.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/WindowView.h"
#include "foundation/utilities/SteppedClock.h"
#include "frontend/screens/mainmenu/ZUIPreloadIntro.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "game/scenes/story/PlayTestSceneNode.h"

#include <charconv>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage =
    R"(usage: velmora [--floor MAP_FILE] [--save-folder FOLDER] [--assets FOLDER]
               [--frames N] [--snapshot FILE]
               [--inputs INPUT_FILE --pictures FOLDER [--seed N]]

Starts the game at 1024 x 576: the launch (platform services, settings, save files,
sprite sheets), then the first scene: the intro, the title splash (any key or a click
goes on) and the main menu, whose exit button ends the game. With --floor or --inputs
the first scene plays the floor as story floor 0 on the local game instead: arrow keys
or WASD walk, a click or tap walks to that point, Space, J or Enter turn a dialogue's
page, Escape pauses, R restarts the floor.
  --floor MAP_FILE      the floor to play, a map file under the asset root's maps/
                        folder (maps/p1/p1_Lobby.map with --inputs)
  --save-folder FOLDER  settings, save files and logs ("velmora" under $XDG_DATA_HOME,
                        or else under ~/.local/share, by default; made when missing)
  --assets FOLDER       the asset root (the build's generated assets by default)
  --frames N            how many frames to run; headless 120 by default, in a window
                        until the window is closed
  --snapshot FILE       writes the last frame as a PNG file
  --inputs INPUT_FILE   plays the floor with the input file of the play tool (see
                        play --help) in lockstep on the local game, and writes the
                        frames of the start, each death, each door that opens and the
                        exit's medal panel as PNG files into the --pictures FOLDER
                        (made when missing), each named with its tick as it is written
  --seed N              the seed of the floor's random draws (1 with --inputs)

In a window the sound plays through SDL2_mixer, unless SCENA_AUDIO names another back
end. Headless (SDL_VIDEODRIVER=offscreen) every frame is 1/60 s and nothing is heard.
)";

constexpr int kHeadlessFrames = 120;

struct Arguments {
    std::filesystem::path floor;
    std::filesystem::path assets = VELMORA_ASSET_ROOT;
    std::optional<std::filesystem::path> saves;
    std::optional<int> frames;
    std::string snapshot;
    std::filesystem::path inputs;
    std::filesystem::path pictures;
    std::optional<uint32_t> seed;
    // A floor was asked for (--floor or --inputs): it is the first scene, not the intro.
    bool playFloor = false;
};

int Fail(const std::string& message) {
    std::cerr << "velmora: " << message << "\n";
    return 1;
}

bool ParseFrames(std::string_view text, int& frames) {
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, frames);
    return !text.empty() && parsed.ec == std::errc() && parsed.ptr == end && frames >= 0;
}

// False, having said why, when the arguments are not usable.
bool Parse(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--floor" && hasValue) {
            arguments.floor = argv[++i];
        } else if (option == "--save-folder" && hasValue) {
            arguments.saves = std::filesystem::path(argv[++i]);
        } else if (option == "--assets" && hasValue) {
            arguments.assets = argv[++i];
        } else if (option == "--frames" && hasValue) {
            int frames = 0;
            if (!ParseFrames(argv[++i], frames)) {
                std::cerr << "velmora: --frames takes a whole number of 0 or more\n";
                return false;
            }
            arguments.frames = frames;
        } else if (option == "--snapshot" && hasValue) {
            arguments.snapshot = argv[++i];
        } else if (option == "--inputs" && hasValue) {
            arguments.inputs = argv[++i];
        } else if (option == "--pictures" && hasValue) {
            arguments.pictures = argv[++i];
        } else if (option == "--seed" && hasValue) {
            int seed = 0;
            if (!ParseFrames(argv[++i], seed)) {
                std::cerr << "velmora: --seed takes a whole number of 0 or more\n";
                return false;
            }
            arguments.seed = static_cast<uint32_t>(seed);
        } else {
            std::cerr << kUsage;
            return false;
        }
    }
    if (arguments.inputs.empty() != arguments.pictures.empty()) {
        std::cerr << "velmora: --inputs and --pictures go together\n";
        return false;
    }
    if (!arguments.inputs.empty() && !arguments.seed) {
        arguments.seed = 1;
    }
    arguments.playFloor = !arguments.floor.empty() || !arguments.inputs.empty();
    if (arguments.floor.empty()) {
        arguments.floor = arguments.assets / "maps" / "p1" / "p1_Lobby.map";
    }
    if (!arguments.saves) {
        arguments.saves = Zaro::SaveFolder::FromEnvironment();
    }
    if (!arguments.saves) {
        std::cerr << "velmora: no data folder (neither XDG_DATA_HOME nor HOME is set); give "
                     "one with --save-folder\n";
        return false;
    }
    return true;
}

// The floor's name under the asset root's maps/ folder, or empty when it lies elsewhere.
std::string MapName(const Arguments& arguments) {
    std::error_code error;
    const std::filesystem::path maps =
        std::filesystem::weakly_canonical(arguments.assets / "maps", error);
    const std::filesystem::path floor = std::filesystem::weakly_canonical(arguments.floor, error);
    const std::filesystem::path relative = floor.lexically_relative(maps);
    if (error || relative.empty() || *relative.begin() == "..") {
        return {};
    }
    return relative.generic_string();
}

// The launch and the frames, over a window the frame loop has made; the exit status.
int Play(const Arguments& arguments, const std::string& mapName,
         std::vector<Zaro::ScriptedInput> inputs) {
    Scena::FrameLoop::Options options;
    options.window.title = GameApplication::WindowTitle;
    Scena::FrameLoop loop(options);
    const bool headless = loop.window().isHeadless();
    const char* audio = std::getenv("SCENA_AUDIO");
    if (!headless && (audio == nullptr || *audio == '\0')) {
        Scena::Audio::useBackend("sdl");
    }
    // On the desktop the platform makes the window view, of the window's size.
    Scena::Director& director = Scena::Director::getInstance();
    director.setOpenGLView(
        Scena::WindowView::create(GameApplication::WindowTitle, loop.window().getDrawableSize()));

    // A scripted play runs in lockstep on a stepped clock of the frames' rate.
    const bool scripted = !arguments.inputs.empty();
    // It outlives the scenes, which the director ends after Play returns.
    static Zavediduver::SteppedClock clock(ScriptedPlay::FramesPerSecond);
    PlayTestSceneNode::s_seed = arguments.seed;
    // The played floor counts as story floor 0 of the saved progression.
    // The play scenes return to the menus by the screens' road; the main menu's exit button
    // stops the frames, and the application's end follows as at any other end.
    ZUISceneCreator::InstallSceneRoad();
    GameApplication::SetEndHandler([&loop] { loop.stop(); });
    // The handler goes before the loop it stops.
    struct ForgetEndHandler {
        ~ForgetEndHandler() { GameApplication::SetEndHandler(nullptr); }
    } forgetEndHandler;
    GameApplication& application = CreateGameApplication([&]() -> Scena::Scene* {
        if (!arguments.playFloor) {
            return ZUIPreloadIntro::create();
        }
        SinglePlayerDataKivoFileProcessor::Load(Zaro::g_lvManager);
        Zaro::g_lvManager.SetLastPlayedLevel(0);
        return PlayTestSceneNode::create(mapName, &Zaro::g_lvManager, scripted ? &clock : nullptr);
    });
    if (!application.run()) {
        if (!PlayTestSceneNode::LastFailure().empty()) {
            return Fail(PlayTestSceneNode::LastFailure());
        }
        return Fail("the launch failed (see the log in " + arguments.saves->string() + ")");
    }
    if (scripted) {
        std::filesystem::create_directories(arguments.pictures);
        ScriptedPlay play(std::move(inputs), arguments.pictures, std::cout);
        const int ran = play.Run(loop);
        std::cout << "ran " << ran << " frames" << (play.Exited() ? ", the floor was won" : "")
                  << "; pictures in " << arguments.pictures.string() << "\n";
        return 0;
    }
    const int ran = loop.run(arguments.frames.value_or(headless ? kHeadlessFrames : -1));
    std::cout << "ran " << ran << " frames" << (headless ? " headless" : "") << "\n";
    if (!arguments.snapshot.empty()) {
        Scena::Scene* scene = director.getRunningScene();
        if (scene == nullptr) {
            return Fail("no scene to write");
        }
        Scena::Renderer& renderer = loop.renderer();
        renderer.render(*scene, Scena::Viewport::ofDirector(loop.window().getDrawableSize()));
        if (const std::string error =
                Scena::PngWriter::write(renderer.readPixels(), arguments.snapshot);
            !error.empty()) {
            return Fail(error);
        }
        std::cout << "snapshot " << arguments.snapshot << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (!Parse(argc, argv, arguments)) {
        return 2;
    }
    try {
        FloorNameScene::ReadFloorName(arguments.floor);
    } catch (const std::exception& error) {
        return Fail(arguments.floor.string() + ": " + error.what());
    }
    const std::string mapName = MapName(arguments);
    if (mapName.empty()) {
        return Fail(arguments.floor.string() + ": a floor to play must lie under " +
                    (arguments.assets / "maps").string());
    }
    std::error_code error;
    std::filesystem::create_directories(*arguments.saves, error);
    if (error) {
        return Fail("cannot make " + arguments.saves->string() + ": " + error.message());
    }
    Scena::FileUtils& files = Scena::FileUtils::getInstance();
    files.setAssetRoot(arguments.assets.string());
    files.setWritablePath(arguments.saves->string());

    std::vector<Zaro::ScriptedInput> inputs;
    if (!arguments.inputs.empty()) {
        std::ifstream file(arguments.inputs);
        if (!file) {
            return Fail("cannot read " + arguments.inputs.string());
        }
        try {
            inputs = Zaro::InputScript::Read(file);
        } catch (const std::exception& error) {
            return Fail(arguments.inputs.string() + ": " + error.what());
        }
    }
    int status = 1;
    try {
        status = Play(arguments, mapName, std::move(inputs));
    } catch (const std::exception& failure) {
        status = Fail(failure.what());
    }
    // The process ends here: the application object first (settings written, services shut
    // down, logging ended), then the scenes, then the sound device.
    DestroyGameApplication();
    Scena::Director::getInstance().end();
    Scena::Audio::setBackend(nullptr);
    return status;
}
