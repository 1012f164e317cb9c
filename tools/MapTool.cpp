// maptool MAP_FILE: reads a map file as the game does and prints what it holds. Exits 2 with
// the reason when the file cannot be read or is not a valid map.
#include "core/level/format/MapComponentsImporter.h"
#include "tools/MapFile.h"
#include "tools/MapPrinter.h"

#include <exception>
#include <iostream>
#include <string_view>

namespace {

// The caller picks the stream: help that was asked for goes to standard output, a wrong call gets
// the same text on standard error.
void Usage(std::ostream& out) {
    out << "usage: maptool MAP_FILE\n"
           "Reads the map file as the game reads a map and prints what it holds, part by part\n"
           "in file order: the header with the spawn point; the tile grid, drawn with its\n"
           "walls, traps, elements, the spawn and the exit; the traps with their timings; the\n"
           "map events with what fires them (a trigger cell, a time, a numbered happening),\n"
           "how often, and their actions by name; the map elements with what they do (doors\n"
           "and their sizes, levers and their actions, pick-ups, the exit); the dialogues,\n"
           "z-orders and camera regions.\n\n"
           "The records of a section are numbered from 0, as a refused map names them\n"
           "(\"element 7 (kind 10045): ...\"). Cells are (column, row) of the tile grid and\n"
           "points are map pixels; x grows to the right and y upward.\n\n"
           "Exits with 0 once the map is printed, 2 for a bad option or a file that is no map.\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        Usage(std::cout);
        return 0;
    }
    // Only a double dash marks an unknown option. A single argument such as "-x" is taken as a
    // path.
    if (argc != 2 || std::string_view(argv[1]).starts_with("--")) {
        Usage(std::cerr);
        return 2;
    }
    const char* path = argv[1];
    Zavediduver::Buffer bytes;
    try {
        bytes = Zaro::ReadMapFile(path);
    } catch (const Zaro::MapFileError& error) {
        std::cerr << "maptool: " << path << ": " << error.what() << "\n";
        return 2;
    }
    // Declared outside the try block because the importer fills it there and the printer reads it
    // afterwards.
    Zaro::MapComponents map;
    try {
        Zaro::MapComponentsImporter importer(map);
        Zavediduver::ByteReader in(bytes);
        importer.ImportFromStream(in);
    } catch (const Zaro::NotAMapFile& error) {
        // Handlers are tried in order, so this one stands before the general one to give its
        // reason without the words "bad map file".
        std::cerr << "maptool: " << path << ": " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "maptool: " << path << ": bad map file: " << error.what() << "\n";
        return 2;
    }
    // Reached only after the whole import has succeeded, so main puts nothing on standard output
    // for a file it refuses.
    std::cout << path << ": " << bytes.size() << " bytes\n";
    Zaro::MapPrinter(std::cout).Print(map);
    return 0;
}
