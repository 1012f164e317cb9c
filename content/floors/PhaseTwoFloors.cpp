// The story's second phase, floors 25 to 49: spikes, trap doors over doors, floating
// platforms, merry-go-rounds, conveyors and levers, and the boss's two phases at the end.
#include "content/floors/FloorPlan.h"
#include "content/floors/StoryFloors.h"

namespace Zaro {

void AddPhaseTwoFloors(std::map<uint32_t, FloorBuilder>& floors) {
    (void)floors;
}

} // namespace Zaro
