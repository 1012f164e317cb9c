#include "game/scenes/tests/StoryFloorMaps.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "engine/assets/FileUtils.h"

namespace GameScenesTesting {

std::string MapFileOf(uint32_t floor) {
    return Zaro::BestScoreEntries().at(floor).mapPath + ".map";
}

std::optional<uint32_t> FirstUnshippedFloor() {
    const auto last = static_cast<uint32_t>(Zaro::BestScoreEntries().size()) - 1;
    for (uint32_t floor = 1; floor < last; ++floor) {
        if (!Scena::FileUtils::getInstance().isFileExist("maps/" + MapFileOf(floor))) {
            return floor;
        }
    }
    return std::nullopt;
}

} // namespace GameScenesTesting
