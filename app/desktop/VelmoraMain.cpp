// velmora: the game on the desktop, in a window with sound, or headless on SDL's offscreen
// video driver (SDL_VIDEODRIVER=offscreen), where it runs a fixed number of frames.
#include "app/GameApplicationEntry.h"
#include "app/ZUISettings.h"
#include "app/desktop/DesktopFirstScene.h"
#include "app/desktop/DesktopUrlOpener.h"
#include "app/desktop/FloorNameScene.h"
#include "app/desktop/ScriptedPlay.h"
#include "core/session/saves/SaveFolder.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PngWriter.h"
#include "engine/audio/AudioBackend.h"
#include "engine/render/FrameLoop.h"
#include "engine/scenes/Application.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/WindowView.h"
#include "foundation/utilities/SteppedClock.h"
#include "foundation/utilities/TextConversions.h"
#include "frontend/screens/mainmenu/ZUIPreloadIntro.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "game/scenes/online/KivoOnlineSceneDirector.h"
#include "game/scenes/story/PlayTestSceneNode.h"
#include "online/ConnectionHelpers.h"
#include "story/SPIntermission.h"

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
                        folder: a path below it (p1/p1_Lobby.map with --inputs
                        alone), or an absolute path into it
  --save-folder FOLDER  settings, save files and logs ("velmora" under $XDG_DATA_HOME,
                        or else under ~/.local/share, by default; made when missing,
                        and refused before the game when it cannot be written in)
  --assets FOLDER       the asset root (the build's generated assets by default)
  --frames N            how many frames to run; headless 120 by default, in a window
                        until the window is closed
  --snapshot FILE       writes the last frame as a PNG file
  --inputs INPUT_FILE   plays the floor with the input file of the play tool (see
                        play --help) in lockstep on the local game, and writes the
                        frames of the start, each death, each door that opens, each
                        hit on a boss and the exit's medal panel as PNG files into the
                        --pictures FOLDER
                        (made when missing), each named with its tick as it is written
  --seed N              the seed of the floor's random draws, 0 to 4294967295 (1 with
                        --inputs)

With --inputs it exits with 0 once the floor is won, 1 when the run ends otherwise (the
time is up, or the game-over panel of the limited lives); a bad option, map, input file or
save folder ends it with 2 before the game.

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

// The exit status of outside input refused before the game.
constexpr int kRefused = 2;

int Fail(const std::string& message, int status = 1) {
    std::cerr << "velmora: " << message << "\n";
    return status;
}

bool ParseFrames(std::string_view text, int& frames) {
    return Zavediduver::ParseWhole(text, frames) && frames >= 0;
}

bool Refuse(const std::string& why) {
    std::cerr << "velmora: " << why << "\n";
    return false;
}

// False, having said why, when the arguments are not usable.
bool Parse(int argc, char** argv, Arguments& arguments) {
    std::filesystem::path floor;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool takesValue = option == "--floor" || option == "--save-folder" ||
                                option == "--assets" || option == "--frames" ||
                                option == "--snapshot" || option == "--inputs" ||
                                option == "--pictures" || option == "--seed";
        if (!takesValue) {
            std::cerr << "velmora: unknown option " << option << "\n" << kUsage;
            return false;
        }
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            return Refuse(std::string(option) + " needs a value");
        }
        const std::string_view value = argv[++i];
        if (option == "--floor") {
            floor = value;
        } else if (option == "--save-folder") {
            arguments.saves = std::filesystem::path(value);
        } else if (option == "--assets") {
            arguments.assets = value;
        } else if (option == "--frames") {
            int frames = 0;
            if (!ParseFrames(value, frames)) {
                return Refuse("--frames takes a whole number of 0 or more");
            }
            arguments.frames = frames;
        } else if (option == "--snapshot") {
            arguments.snapshot = value;
        } else if (option == "--inputs") {
            arguments.inputs = value;
        } else if (option == "--pictures") {
            arguments.pictures = value;
        } else {
            uint32_t seed = 0;
            if (!Zavediduver::ParseWhole(value, seed)) {
                return Refuse("--seed takes a whole number from 0 to 4294967295");
            }
            arguments.seed = seed;
        }
    }
    if (arguments.inputs.empty() != arguments.pictures.empty()) {
        return Refuse("--inputs and --pictures go together");
    }
    if (!arguments.inputs.empty() && !arguments.seed) {
        arguments.seed = 1;
    }
    arguments.playFloor = !floor.empty() || !arguments.inputs.empty();
    if (floor.empty()) {
        floor = std::filesystem::path("p1") / "p1_Lobby.map";
    }
    // A floor is named below the maps folder, as the game's scenes name their maps.
    arguments.floor = floor.is_absolute() ? floor : arguments.assets / "maps" / floor;
    if (!arguments.saves) {
        arguments.saves = Zaro::SaveFolder::FromEnvironment();
    }
    if (!arguments.saves) {
        return Refuse("no data folder (neither XDG_DATA_HOME nor HOME is set); give one with "
                      "--save-folder");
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
    if (!headless) {
        // The credits' links open in the desktop's browser; headless they are only logged.
        Scena::Platform::setOpenUrlHandler(OpenUrlOnDesktop);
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
    // The play scenes return to the menus by the screens' road; the main menu's exit button
    // stops the frames, and the application's end follows as at any other end.
    ZUISceneCreator::InstallSceneRoad();
    // The play scenes' next floors and endings go through the story's intermissions.
    SPIntermission::Install();
    // The lobby screens reach the engine through it for the whole run; before it goes, the
    // connect threads are joined and the lobby client, which posts to it, is gone.
    KivoOnlineSceneDirector online;
    struct CloseLobby {
        ~CloseLobby() {
            g_lobbyClientIOServiceThread.join();
            g_gameClientIOServiceThread.join();
            g_lobbyClient.reset();
        }
    } closeLobby;
    GameApplication::SetEndHandler([&loop] { loop.stop(); });
    // The handler goes before the loop it stops.
    struct ForgetEndHandler {
        ~ForgetEndHandler() { GameApplication::SetEndHandler(nullptr); }
    } forgetEndHandler;
    // A played floor counts as story floor 0 of the saved progression.
    GameApplication& application = CreateGameApplication([&]() -> Scena::Scene* {
        if (!arguments.playFloor) {
            return ZUIPreloadIntro::create();
        }
        return CreateDesktopFirstScene(mapName, scripted ? &clock : nullptr, std::cout);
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
        std::cout << "ran " << ran << " frames" << (play.Won() ? ", the floor was won" : "")
                  << "; pictures in " << arguments.pictures.string() << "\n";
        return play.Won() ? 0 : Fail("the floor was not won");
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
        return kRefused;
    }
    // Outside input is refused with 2 before anything is made or written, as the play tool
    // refuses it.
    try {
        FloorNameScene::ReadFloorName(arguments.floor);
    } catch (const std::exception& error) {
        return Fail(arguments.floor.string() + ": " + error.what(), kRefused);
    }
    const std::string mapName = MapName(arguments);
    if (mapName.empty()) {
        return Fail(arguments.floor.string() + ": a floor to play must lie under " +
                        (arguments.assets / "maps").string(),
                    kRefused);
    }
    Scena::FileUtils& files = Scena::FileUtils::getInstance();
    files.setAssetRoot(arguments.assets.string());
    files.setWritablePath(arguments.saves->string());

    std::vector<Zaro::ScriptedInput> inputs;
    if (!arguments.inputs.empty()) {
        std::ifstream file(arguments.inputs);
        if (!file) {
            return Fail("cannot read " + arguments.inputs.string(), kRefused);
        }
        try {
            inputs = Zaro::InputScript::Read(file);
        } catch (const std::exception& error) {
            return Fail(arguments.inputs.string() + ": " + error.what(), kRefused);
        }
    }
    try {
        Zaro::SaveFolder::MakeWritable(*arguments.saves, ZUISettings::FileName);
    } catch (const std::exception& error) {
        return Fail("cannot use the save folder " + arguments.saves->string() + ": " + error.what(),
                    kRefused);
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
