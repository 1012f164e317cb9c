/*
 * Builds the list of shipped floors once, on first use, and looks story floors up in it. Story
 * floors take their path from the catalogue row with their number, while the others carry a fixed
 * path and no story number. Both functions share the one static list, which is not changed after
 * it is built, so the references and pointers they hand out last as long as the program's statics.
 */
#include "content/floors/FloorRegistry.h"

#include "content/floors/ArcadeFloors.h"
#include "content/floors/ShippedFloors.h"
#include "content/floors/StoryFloors.h"
#include "core/level/catalogue/BestScoreEntry.h"

#include <stdexcept>

namespace Zaro {

// Cuts four characters off the end without looking at them, so `path` must end in ".map". For
// "p1/p1_Lobby.map", 15 long, the name starts at 3 and is 15 - 3 - 4 = 8 long; "BlankRoom.map" has
// no slash and starts at 0.
std::string FloorEntry::Name() const {
    const std::size_t slash = path.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(start, path.size() - start - 4);
}

const std::vector<FloorEntry>& FloorRegistry() {
    static const std::vector<FloorEntry> floors = [] {
        std::vector<FloorEntry> entries;
        for (const auto& [floor, build] : StoryFloorBuilders()) {
            // Checked before the floor number is used as a row index. A throw here leaves the
            // static unbuilt, so the next call tries again.
            if (floor >= g_bestScoreEntries.size()) {
                throw std::logic_error("story floor " + std::to_string(floor) +
                                       " is not in the catalogue");
            }
            entries.push_back({g_bestScoreEntries[floor].mapPath + ".map", build, floor});
        }
        entries.push_back({"arcade/ascendo_easy.map", BuildAscendo, std::nullopt});
        entries.push_back(
            {"arcade/ascendo_intermediate.map", BuildAscendoIntermediate, std::nullopt});
        entries.push_back({"arcade/ascendo_hard.map", BuildAscendoHard, std::nullopt});
        entries.push_back({"arcade/ascendo_full.map", BuildAscendoFull, std::nullopt});
        entries.push_back(
            {"arcade/ascendo_easy_endless.map", BuildAscendoEasyEndless, std::nullopt});
        entries.push_back({"arcade/ascendo_intermediate_endless.map",
                           BuildAscendoIntermediateEndless, std::nullopt});
        entries.push_back(
            {"arcade/ascendo_hard_endless.map", BuildAscendoHardEndless, std::nullopt});
        entries.push_back(
            {"arcade/ascendo_full_endless.map", BuildAscendoFullEndless, std::nullopt});
        entries.push_back({"multi/seven_long_race.map", BuildSevenLongRace, std::nullopt});
        entries.push_back({"multi/simple_rg_race.map", BuildRace, std::nullopt});
        entries.push_back({"multi/vintage_0.map", BuildVintage, std::nullopt});
        entries.push_back({"arcade/russian_dance.map", BuildDance, std::nullopt});
        entries.push_back({"BlankRoom.map", BuildBlankRoom, std::nullopt});
        return entries;
    }();
    return floors;
}

const FloorEntry* FindStoryFloor(uint32_t floor) {
    for (const FloorEntry& entry : FloorRegistry()) {
        // An empty optional does not equal any number, so floors of the other modes are passed
        // over.
        if (entry.storyFloor == floor) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace Zaro
