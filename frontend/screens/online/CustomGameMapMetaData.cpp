/*
 * Holds the fixed table of custom-game maps and the folder prefix of their pictures. The
 * create-room panel builds one button per row and remembers the chosen row by its index in the
 * settings, so reordering or inserting rows changes which map a saved index selects. The table
 * must keep at least one row, since the panel falls back to index 0.
 */
#include "frontend/screens/online/CustomGameMapMetaData.h"

// Joined to the file names without a separator, hence the closing slash.
const char* const g_thumbnailFolder = "2D/thumbnails/";

const std::vector<CustomGameMapMetaData> g_customMapMetadatum = {
    {"Velmora Vintage", "Co-op", "vintage_0_large.png", "vintage_0_small.png", 16, 1347,
     "One of the maps made when Velmora was an\ninfant. (Normal)"},
    {"Long Room", "Race", "seven_long_race_large.png", "seven_long_race_small.png", 8, 1337,
     "Seven challenges in one long room.\nWho can make it first? (Easy)"},
    {"Crosswalk Jitter", "Race", "simple_rg_race_large.png", "simple_rg_race_small.png", 16, 1338,
     "Stop and pause, and repeat. (Easy)"},
    {"Ascendo (Full)", "Co-op", "ascendozaro_large.png", "ascendozaro_small.png", 8, 1342,
     "Homage to the original Ascendo Zaro.\nPlay with your friends and try to get\nto level "
     "100! (Easy-Hard)"},
    {"Ascendo (Easy)", "Co-op", "ascendozaro_large.png", "ascendozaro_small.png", 8, 1339,
     "Play with your friends in the just the\neasy portion of ascendo. (Easy)"},
    {"Ascendo (Normal)", "Co-op", "ascendozaro_large.png", "ascendozaro_small.png", 8, 1340,
     "Ready for something slightly harder?\nTry this with others! (Normal)\n"},
    {"Ascendo (Hard)", "Co-op", "ascendozaro_large.png", "ascendozaro_small.png", 8, 1341,
     "Yes, this is easier with people. (Hard)"},
};
