// maptool MAP_FILE: reads a map file and prints its header and sections. Exits 1 with the
// reason when the file cannot be read or is not a valid map.
#include "core/level/format/MapComponentsImporter.h"
#include "tools/MapPrinter.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: maptool MAP_FILE\n";
        return 2;
    }
    const char* path = argv[1];
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "maptool: " << path << ": could not open map file\n";
        return 1;
    }
    const std::string contents{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
    const auto* first = reinterpret_cast<const unsigned char*>(contents.data());
    const Zavediduver::Buffer bytes(first, first + contents.size());
    Zaro::MapComponents map;
    try {
        Zaro::MapComponentsImporter importer(map);
        Zavediduver::ByteReader in(bytes);
        importer.ImportFromStream(in);
    } catch (const std::exception& error) {
        std::cerr << "maptool: " << path << ": bad map file: " << error.what() << "\n";
        return 1;
    }
    std::cout << path << ": " << bytes.size() << " bytes\n";
    Zaro::MapPrinter(std::cout).Print(map);
    return 0;
}
