// routefinder [--seed N] FLOOR_PATH INPUTS_FOLDER: finds a route over the shipped floor at
// FLOOR_PATH (a registry path such as p1/p1_RoomWithOneTrapDoorRow.map), writes it as
// INPUTS_FOLDER/NAME.inputs and what it earns as INPUTS_FOLDER/NAME.result, and prints both.
// routefinder --all [--seed N] INPUTS_FOLDER: the same for every registry floor without a
// route in the folder.
// routefinder --rate [--seed N] FLOOR_PATH INPUTS_FOLDER: plays the floor's route already in the
// folder and writes what it earns as its NAME.result.
#include "content/floors/ArcadeFloors.h"
#include "content/floors/FloorRegistry.h"
#include "tools/RouteFinder.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Returns 0 when the replay wins or the floor is an endless climb, and 1 when no inputs came back
// or the replay did not win. A route that loses its replay is still written to the folder, so the
// exit status is what tells the two apart.
int Find(const Zaro::FloorEntry& floor, const std::filesystem::path& folder, uint32_t seed) {
    std::cout << floor.path << ":\n";
    const Zavediduver::Buffer map = floor.build().BuildBytes();
    // A floor designed with its way through is walked along it; any other is searched.
    const std::vector<Zaro::WalkLine>* lines = Zaro::FindWalkLines(floor.path);
    std::vector<Zaro::ScriptedInput> inputs;
    std::string how = "found by routefinder";
    if (lines != nullptr) {
        std::vector<std::vector<GeometryLib::FPoint>> points;
        for (const Zaro::WalkLine& line : *lines) {
            // Each design line gets its own list of corners, kept apart because FollowLines walks
            // one line per level on a map with a level mode.
            points.emplace_back();
            for (const Zaro::Spot& corner : line) {
                points.back().push_back(Zaro::CellCentreOf(corner));
            }
        }
        const bool endless = Zaro::IsEndlessClimb(floor.path);
        // An endless climb has no exit to end the walk, so it gets a fixed level count. For other
        // floors UINT32_MAX is a limit that is not reached in practice, and the walk ends by
        // itself.
        inputs = Zaro::FollowLines(map, points, endless ? Zaro::kEndlessClimbLevels : UINT32_MAX,
                                   seed, std::cout);
        how = endless ? "walked by routefinder along its design for " +
                            std::to_string(Zaro::kEndlessClimbLevels) + " levels"
                      : "walked by routefinder along its design";
    } else {
        inputs = Zaro::FindRoute(map, seed, std::cout);
    }
    // Returning before either file is opened leaves no empty .inputs behind, so a later --all run
    // tries this floor again.
    if (inputs.empty()) {
        return 1;
    }
    // The result comes from a separate replay of the finished inputs, not from the search. It must
    // use the seed the inputs were found with, since their timing fits the game that seed
    // produces.
    const Zaro::RouteResult result = Zaro::PlayRoute(map, inputs, floor.storyFloor, seed);
    std::string comment = "Plays " + floor.path + " to its exit (see `play --help` for the " +
                          "format); " + how + " with seed " + std::to_string(seed) +
                          ".\nTicks are 0.03 s.";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the result file is written.
    std::ofstream(folder / (floor.Name() + ".inputs")) << Zaro::InputFileText(inputs, comment);
    std::ofstream(folder / (floor.Name() + ".result")) << result.Text() << "\n";
    std::cout << Zaro::InputFileText(inputs, "") << result.Text() << "\n";
    // The condition groups as (won or endless) ? 0 : 1. An endless climb stops after its set
    // levels without a win, and that still counts as success.
    return result.won || Zaro::IsEndlessClimb(floor.path) ? 0 : 1;
}

// Replays a stored route without searching and overwrites only its .result. The seed has to match
// the one named in the comment of the .inputs file, or the taps meet a differently timed game.
// Returns 2 when the route file cannot be opened, 1 when the run does not win and 0 when it does.
int Rate(const Zaro::FloorEntry& floor, const std::filesystem::path& folder, uint32_t seed) {
    std::ifstream file(folder / (floor.Name() + ".inputs"));
    if (!file) {
        std::cerr << "routefinder: no route for " << floor.path << " in " << folder.string()
                  << "\n";
        return 2;
    }
    const Zaro::RouteResult result = Zaro::PlayRoute(
        floor.build().BuildBytes(), Zaro::InputScript::Read(file), floor.storyFloor, seed);
    std::ofstream(folder / (floor.Name() + ".result")) << result.Text() << "\n";
    std::cout << floor.path << ": " << result.Text() << "\n";
    return result.won ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    uint32_t seed = 1;
    bool all = false;
    bool rate = false;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The bound check keeps the lookahead inside the list; the value is consumed here, so it
        // does not end up among the paths.
        if (args[i] == "--seed" && i + 1 < args.size()) {
            const std::string& text = args[++i];
            if (std::from_chars(text.data(), text.data() + text.size(), seed).ec != std::errc()) {
                // With no paths left, neither count check below can match, so a seed that is no
                // number or does not fit 32 bits ends in the usage text and status 2.
                rest.clear();
                break;
            }
        } else if (args[i] == "--rate") {
            rate = true;
        } else if (args[i] == "--all") {
            all = true;
        } else {
            rest.push_back(args[i]);
        }
    }
    if (all && rest.size() == 1) {
        int status = 0;
        for (const Zaro::FloorEntry& floor : Zaro::FloorRegistry()) {
            if (!std::filesystem::exists(std::filesystem::path(rest[0]) /
                                         (floor.Name() + ".inputs"))) {
                // One failing floor does not stop the others. Find gives 0 or 1, so the combined
                // status is 1 as soon as one floor failed: 0, 1, 0 gives 1.
                status |= Find(floor, rest[0], seed);
            }
        }
        return status;
    }
    if (!all && rest.size() == 2) {
        for (const Zaro::FloorEntry& floor : Zaro::FloorRegistry()) {
            if (floor.path == rest[0]) {
                return rate ? Rate(floor, rest[1], seed) : Find(floor, rest[1], seed);
            }
        }
        std::cerr << "routefinder: no floor " << rest[0] << " in the registry\n";
        return 2;
    }
    std::cerr
        << "usage: routefinder [--seed N] FLOOR_PATH INPUTS_FOLDER | routefinder --all "
           "[--seed N] INPUTS_FOLDER | routefinder --rate [--seed N] FLOOR_PATH INPUTS_FOLDER\n";
    return 2;
}
