/*
 * Gathers the story's floor builders by passing one map through four phases in turn.
 */
#include "content/floors/StoryFloors.h"

namespace Zaro {

std::map<uint32_t, FloorBuilder> StoryFloorBuilders() {
    std::map<uint32_t, FloorBuilder> floors;
    // Each call receives the map as the calls before it left it.
    AddPhaseOneFloors(floors);
    AddPhaseTwoFloors(floors);
    AddPhaseThreeFloors(floors);
    AddPhaseFourFloors(floors);
    return floors;
}

} // namespace Zaro
