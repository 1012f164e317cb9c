// demomap OUT_FILE: writes the demo map that the project ships.
// demomap --corpus DIR: writes the map reader's fuzz seeds, one file per builder map.
// demomap --floors DIR: writes the shipped floors, each under its path below DIR.
#include "testsupport/level/DemoMap.h"
#include "testsupport/level/ShippedFloors.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

bool WriteFile(const std::string& path, const Zavediduver::Buffer& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::cerr << "demomap: could not write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        return WriteFile(argv[1], Zaro::BuildDemoMap().BuildBytes()) ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--corpus") {
        const auto maps = Zaro::BuildSeedMaps();
        for (std::size_t i = 0; i < maps.size(); ++i) {
            if (!WriteFile(std::string(argv[2]) + "/builder-map-" + std::to_string(i),
                           maps[i].bytes)) {
                return 1;
            }
        }
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--floors") {
        for (const Zaro::ShippedFloor& floor : Zaro::ShippedFloors()) {
            const std::filesystem::path path = std::filesystem::path(argv[2]) / floor.path;
            std::error_code error;
            std::filesystem::create_directories(path.parent_path(), error);
            if (!WriteFile(path.string(), floor.build().BuildBytes())) {
                return 1;
            }
        }
        return 0;
    }
    std::cerr << "usage: demomap OUT_FILE | demomap --corpus DIR | demomap --floors DIR\n";
    return 2;
}
