// Plays a map headless on the local single-player session with scripted inputs and prints
// what happens, down to the final score and medal.
#include "tools/HeadlessGame.h"
#include "tools/InputScript.h"

#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

void Usage(std::ostream& out) {
    out << "usage: play MAP_FILE INPUT_FILE\n"
           "Plays the map on the local single-player session (a server thread and a game\n"
           "client in this process) with no screen, in frames of 1/60 s, giving the inputs\n"
           "of the input file at their ticks, and prints what the client reports: players\n"
           "joining, deaths and their kinds, respawns, pick-ups, doors and levers, dialogues,\n"
           "the exit, then the final score and medals. Exits with 0 once the player reached\n"
           "the exit, 1 when the time ran out first, 2 for a bad map or input file.\n\n"
        << Zaro::InputScript::Format();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        Usage(std::cout);
        return 0;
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
    Zaro::HeadlessGame game(std::cout);
    try {
        const auto result = game.Play(map, inputs);
        if (!result.exited) {
            std::cerr << "play: the player did not reach the exit\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "play: bad map file " << argv[1] << ": " << error.what() << "\n";
        return 2;
    }
    return 0;
}
