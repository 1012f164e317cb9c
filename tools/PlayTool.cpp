// Plays a map headless on the local single-player session with scripted inputs and prints
// what happens, down to the final score and medal.
#include "core/level/format/MapHeader.h"
#include "core/session/saves/SaveFolder.h"
#include "foundation/utilities/TextConversions.h"
#include "tools/HeadlessGame.h"
#include "tools/InputScript.h"
#include "tools/MapFile.h"
#include "tools/PlayProgress.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// The stream is a parameter because main prints this text to standard output for a lone help
// option and to standard error for a bad command line. The default seed and the input format are
// taken from the code that owns them and follow it by themselves; the exit codes and option names
// are plain text here and have to be changed together with main and ParseArguments.
void Usage(std::ostream& out) {
    out << "usage: play [--save-folder FOLDER] [--seed N] [--realtime] MAP_FILE INPUT_FILE\n"
           "Plays the map on the local single-player session (a server thread and a game\n"
           "client in this process) with no screen, in frames of 1/60 s, giving the inputs\n"
           "of the input file at their ticks, and prints each input given with where the\n"
           "player is at its tick, then what the client reports: players joining, deaths\n"
           "and their kinds, respawns, pick-ups, doors and levers, dialogues, the exit, and\n"
           "at the end the final score and medals. The game ends when the player reaches the\n"
           "exit, or 20 s after the tick of the last input. Exits with 0 once the player\n"
           "reached the exit, 1 when the time ran out first, 2 for a bad option, map, input\n"
           "file or save folder.\n\n"
           "The frames run on a stepped clock in lockstep with the server thread, as fast as\n"
           "the machine allows: the same map, input file and seed print the same lines every\n"
           "run. Every random draw of the game follows the seed N (0 to 4294967295, "
        << Zaro::HeadlessGameOptions::DefaultSeed
        << " when not\n"
           "given), which the first line shows. --realtime paces the frames to the wall clock\n"
           "instead, for a person watching.\n\n"
           "The map counts as story floor 0: a won run is recorded in \"singleplayer.bin\"\n"
           "under the save folder (created when missing, and refused before the game when\n"
           "it cannot be written in; by default velmora under $XDG_DATA_HOME, or else under\n"
           "~/.local/share), and the next run shows the floor's record before it starts.\n"
           "The coins and hats of a won run are kept beside it in \"collectables.bin\", as\n"
           "the game keeps them: a coin is paid once, and is gone from the floor in later\n"
           "runs.\n\n"
        << Zaro::InputScript::Format();
}

// An empty view means the option was not given: ParseArguments refuses an empty folder word, so
// the two cases cannot be confused. None comes back only when the environment yields no folder
// either.
std::optional<std::filesystem::path> SaveFolder(std::string_view given) {
    if (!given.empty()) {
        return std::filesystem::path(given);
    }
    // The full qualification is needed, since the bare name would find this function itself.
    return Zaro::SaveFolder::FromEnvironment();
}

// Callers must catch by reference: the cast looks at the exception's dynamic type, which a copy
// into the base class would lose. A NotAMapFile message is passed on without the prefix.
std::string MapRefusal(const std::exception& error) {
    if (dynamic_cast<const Zaro::NotAMapFile*>(&error) != nullptr) {
        return error.what();
    }
    return std::string("bad map file: ") + error.what();
}

// The view and both pointers refer to argv's own strings and own nothing. The file pointers stay
// null until ParseArguments returns true.
struct Arguments {
    std::string_view saveFolder;
    Zaro::HeadlessGameOptions game;
    const char* map = nullptr;
    const char* inputs = nullptr;
};

// False for anything but the options, each at most once, and the two files.
bool ParseArguments(int argc, char** argv, Arguments& arguments) {
    // These flags make a repeated option fail its own branch and fall through to the refusal of
    // unknown options. With "--seed 5 --seed 7" the second "--seed" finds seedGiven set, reaches
    // the "--" test and ends the parse with false. An option whose value is missing or unusable
    // takes the same path.
    bool folderGiven = false;
    bool seedGiven = false;
    bool realtimeGiven = false;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--save-folder" && !folderGiven && i + 1 < argc && argv[i + 1][0] != '\0') {
            folderGiven = true;
            arguments.saveFolder = argv[++i];
        } else if (word == "--seed" && !seedGiven && i + 1 < argc &&
                   Zavediduver::ParseWhole(argv[i + 1], arguments.game.seed)) {
            seedGiven = true;
            // Steps over the value, which would otherwise be counted as one of the two files.
            ++i;
        } else if (word == "--realtime" && !realtimeGiven) {
            realtimeGiven = true;
            arguments.game.pacing = Zaro::HeadlessPacing::WallClock;
        } else if (word.starts_with("--")) {
            // A file whose name begins with two dashes has to be given with a path in front, such
            // as "./--name".
            return false;
        } else {
            files.push_back(argv[i]);
        }
    }
    if (files.size() != 2) {
        return false;
    }
    arguments.map = files[0];
    arguments.inputs = files[1];
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Help is recognised only as the sole argument. Beside other words "--help" is refused as an
    // unknown option, and "-h" counts as a file name.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        Usage(std::cout);
        return 0;
    }
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments)) {
        Usage(std::cerr);
        return 2;
    }
    std::vector<Zaro::ScriptedInput> inputs;
    {
        std::ifstream file(arguments.inputs);
        if (!file) {
            std::cerr << "play: cannot open the input file " << arguments.inputs << "\n";
            return 2;
        }
        try {
            inputs = Zaro::InputScript::Read(file);
        } catch (const Zaro::InputScriptError& error) {
            std::cerr << "play: bad input file " << arguments.inputs << ": " << error.what()
                      << "\n";
            return 2;
        }
    }
    std::string mapBytes;
    try {
        const Zavediduver::Buffer bytes = Zaro::ReadMapFile(arguments.map);
        mapBytes.assign(bytes.begin(), bytes.end());
    } catch (const Zaro::MapFileError& error) {
        std::cerr << "play: " << arguments.map << ": " << error.what() << "\n";
        return 2;
    }
    // The map is refused before the save folder is made or anything is written in it.
    try {
        // The check reads from a stream of its own, so the game's stream below still starts at the
        // first byte.
        std::istringstream check(mapBytes);
        Zaro::HeadlessGame::CheckMap(check);
    } catch (const std::exception& error) {
        std::cerr << "play: " << arguments.map << ": " << MapRefusal(error) << "\n";
        return 2;
    }
    // mapBytes is given up here and must not be read afterwards.
    std::istringstream map(std::move(mapBytes));
    const auto folder = SaveFolder(arguments.saveFolder);
    if (!folder) {
        std::cerr << "play: no data folder (neither XDG_DATA_HOME nor HOME is set); give one "
                     "with --save-folder\n";
        return 2;
    }
    const bool stepped = arguments.game.pacing == Zaro::HeadlessPacing::Stepped;
    std::cout << "seed " << arguments.game.seed << ", frames of 1/60 s "
              << (stepped ? "on a stepped clock" : "paced to the wall clock") << std::endl;
    // Declared outside the try block because it is needed again after the game, and optional
    // because its construction can throw.
    std::optional<Zaro::PlayProgress> progress;
    try {
        progress.emplace(*folder);
        progress->ReportBefore(std::cout);
    } catch (const std::exception& error) {
        std::cerr << "play: cannot use the save folder " << folder->string() << ": " << error.what()
                  << "\n";
        return 2;
    }
    // Has to be set before the game is constructed, which is when the options are handed over.
    arguments.game.collected = progress->Collected();
    Zaro::HeadlessGame game(std::cout, arguments.game);
    Zaro::HeadlessGameResult result;
    try {
        result = game.Play(map, inputs);
    } catch (const std::exception& error) {
        std::cerr << "play: " << arguments.map << ": " << MapRefusal(error) << "\n";
        return 2;
    }
    // Leaving here keeps an unfinished run from reaching RecordWin.
    if (!result.exited) {
        std::cerr << "play: the player did not reach the exit\n";
        return 1;
    }
    // Status 0 needs both the exit and a true result from RecordWin; a won run for which it
    // returns false ends with 2.
    return progress->RecordWin(result.score, result.collected, std::cout) ? 0 : 2;
}
