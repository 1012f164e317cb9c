// Plays a map headless on the local single-player session with scripted inputs and prints
// what happens, down to the final score and medal.
#include "tools/HeadlessGame.h"
#include "tools/InputScript.h"
#include "tools/PlayProgress.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

void Usage(std::ostream& out) {
    out << "usage: play [--save-folder FOLDER] MAP_FILE INPUT_FILE\n"
           "Plays the map on the local single-player session (a server thread and a game\n"
           "client in this process) with no screen, in frames of 1/60 s, giving the inputs\n"
           "of the input file at their ticks, and prints what the client reports: players\n"
           "joining, deaths and their kinds, respawns, pick-ups, doors and levers, dialogues,\n"
           "the exit, then the final score and medals. Exits with 0 once the player reached\n"
           "the exit, 1 when the time ran out first, 2 for a bad map, input file or save\n"
           "folder.\n\n"
           "The map counts as story floor 0: a won run is recorded in \"singleplayer.bin\"\n"
           "under the save folder (created when missing; by default velmora under\n"
           "$XDG_DATA_HOME, or else under ~/.local/share), and the next run shows the\n"
           "floor's record before it starts.\n\n"
        << Zaro::InputScript::Format();
}

std::optional<std::filesystem::path> SaveFolder(std::string_view given) {
    if (!given.empty()) {
        return std::filesystem::path(given);
    }
    return Zaro::PlayProgress::DefaultFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        Usage(std::cout);
        return 0;
    }
    std::string_view saveFolder;
    if (argc == 5 && std::strcmp(argv[1], "--save-folder") == 0 && argv[2][0] != '\0') {
        saveFolder = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc != 3) {
        Usage(std::cerr);
        return 2;
    }
    std::vector<Zaro::ScriptedInput> inputs;
    {
        std::ifstream file(argv[2]);
        if (!file) {
            std::cerr << "play: cannot open the input file " << argv[2] << "\n";
            return 2;
        }
        try {
            inputs = Zaro::InputScript::Read(file);
        } catch (const Zaro::InputScriptError& error) {
            std::cerr << "play: bad input file " << argv[2] << ": " << error.what() << "\n";
            return 2;
        }
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "play: cannot open the map file " << argv[1] << "\n";
        return 2;
    }
    std::stringstream map;
    map << file.rdbuf();
    const auto folder = SaveFolder(saveFolder);
    if (!folder) {
        std::cerr << "play: no data folder (neither XDG_DATA_HOME nor HOME is set); give one "
                     "with --save-folder\n";
        return 2;
    }
    std::optional<Zaro::PlayProgress> progress;
    try {
        progress.emplace(*folder);
        progress->ReportBefore(std::cout);
    } catch (const std::exception& error) {
        std::cerr << "play: cannot use the save folder " << folder->string() << ": "
                  << error.what() << "\n";
        return 2;
    }
    Zaro::HeadlessGame game(std::cout);
    Zaro::HeadlessGameResult result;
    try {
        result = game.Play(map, inputs);
    } catch (const std::exception& error) {
        std::cerr << "play: bad map file " << argv[1] << ": " << error.what() << "\n";
        return 2;
    }
    if (!result.exited) {
        std::cerr << "play: the player did not reach the exit\n";
        return 1;
    }
    return progress->RecordWin(result.score, std::cout) ? 0 : 2;
}
