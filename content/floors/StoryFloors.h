#pragma once

#include "content/floors/FloorRegistry.h"

#include <cstdint>
#include <map>

namespace Zaro {

// The builders of the story floors built so far, by floor number, phase by phase.
std::map<uint32_t, FloorBuilder> StoryFloorBuilders();

void AddPhaseOneFloors(std::map<uint32_t, FloorBuilder>& floors);
void AddPhaseTwoFloors(std::map<uint32_t, FloorBuilder>& floors);
void AddPhaseThreeFloors(std::map<uint32_t, FloorBuilder>& floors);
void AddPhaseFourFloors(std::map<uint32_t, FloorBuilder>& floors);

} // namespace Zaro
