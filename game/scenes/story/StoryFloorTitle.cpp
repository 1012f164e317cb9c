/*
 * Maps a floor number to its map path and its display name, comparing the played map with the
 * floor's own to choose between "Floor N" and the file name.
 */
#include "game/scenes/story/StoryFloorTitle.h"

#include "core/level/catalogue/BestScoreEntry.h"

#include <filesystem>

std::string StoryFloorMapFile(uint32_t floor) {
    const auto& entries = Zaro::BestScoreEntries();
    return floor < entries.size() ? entries[floor].mapPath + ".map" : std::string();
}

std::string StoryFloorTitle(uint32_t floor, const std::string& mapFile) {
    // For example "custom/maze.map" on floor 3 gives "maze". Beyond the story the floor's path is
    // empty, so a named map goes by its file name there too.
    if (mapFile != StoryFloorMapFile(floor)) {
        return std::filesystem::path(mapFile).stem().string();
    }
    return floor == 0 ? "Lobby" : "Floor " + std::to_string(floor);
}
