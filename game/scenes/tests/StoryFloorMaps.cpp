/*
 * Asks for each floor's map file in rising order and stops at the first one not found.
 */
#include "game/scenes/tests/StoryFloorMaps.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "engine/assets/FileUtils.h"
#include "game/scenes/story/StoryFloorTitle.h"

namespace GameScenesTesting {

std::optional<uint32_t> FirstUnshippedFloor() {
    // Floors count from 0, so ten entries make last 9 and the loop asks floors 1 to 8.
    const auto last = static_cast<uint32_t>(Zaro::BestScoreEntries().size()) - 1;
    for (uint32_t floor = 1; floor < last; ++floor) {
        if (!Scena::FileUtils::getInstance().isFileExist("maps/" + StoryFloorMapFile(floor))) {
            return floor;
        }
    }
    return std::nullopt;
}

} // namespace GameScenesTesting
