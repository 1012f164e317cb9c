#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One map a custom online game can be played on, as the create-room panel lists it.
struct CustomGameMapMetaData {
    std::string title;
    // "Co-op" or "Race".
    std::string mode;
    // File names under g_thumbnailFolder.
    std::string largePicture;
    std::string smallPicture;
    uint32_t maxPlayers = 0;
    // The map's key in the map catalogue.
    uint32_t mapHash = 0;
    std::string description;
};

// The custom-game maps in list order; "LAST_CUSTOM_GAME_MAP_INDEX" indexes it.
extern const std::vector<CustomGameMapMetaData> g_customMapMetadatum;

// The folder of the map pictures, ending in '/'.
extern const char* const g_thumbnailFolder;
