// floorbuilder --floors DIR: writes every floor the game ships under its path below DIR, and
// the demo floor as DIR/demo.map.
// floorbuilder --demo FILE: writes the demo floor alone.
// floorbuilder --list: one line per floor: its path, its story floor number or "-", its name.
// floorbuilder --corpus DIR: writes the map reader's fuzz seeds, one file per builder map.
#include "content/floors/DemoFloor.h"
#include "content/floors/FloorRegistry.h"
#include "testsupport/level/SeedMaps.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

bool WriteFile(const std::filesystem::path& path, const Zavediduver::Buffer& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::cerr << "floorbuilder: could not write " << path.string() << "\n";
        return false;
    }
    return true;
}

int WriteFloors(const std::filesystem::path& folder) {
    for (const Zaro::FloorEntry& floor : Zaro::FloorRegistry()) {
        if (!WriteFile(folder / floor.path, floor.build().BuildBytes())) {
            return 1;
        }
    }
    return WriteFile(folder / "demo.map", Zaro::BuildDemoMap().BuildBytes()) ? 0 : 1;
}

int List() {
    for (const Zaro::FloorEntry& floor : Zaro::FloorRegistry()) {
        std::cout << floor.path << " "
                  << (floor.storyFloor ? std::to_string(*floor.storyFloor) : std::string("-"))
                  << " " << floor.Name() << "\n";
    }
    return 0;
}

int WriteCorpus(const std::filesystem::path& folder) {
    const auto maps = Zaro::BuildSeedMaps();
    for (std::size_t i = 0; i < maps.size(); ++i) {
        if (!WriteFile(folder / ("builder-map-" + std::to_string(i)), maps[i].bytes)) {
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc == 2 && command == "--list") {
        return List();
    }
    if (argc == 3 && command == "--floors") {
        return WriteFloors(argv[2]);
    }
    if (argc == 3 && command == "--demo") {
        return WriteFile(argv[2], Zaro::BuildDemoMap().BuildBytes()) ? 0 : 1;
    }
    if (argc == 3 && command == "--corpus") {
        return WriteCorpus(argv[2]);
    }
    std::cerr << "usage: floorbuilder --floors DIR | floorbuilder --demo FILE | floorbuilder "
                 "--list | floorbuilder --corpus DIR\n";
    return 2;
}
