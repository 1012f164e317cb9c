#pragma once

#include <cstdint>

namespace Zaro {

struct SteerableUnit;

// How far a player unit has come along a race course: the waypoint of its last race
// checkpoint and the furthest cell of that waypoint it is nearer to than the checkpoint.
struct PlayerTrack {
    SteerableUnit* unit = nullptr;
    int32_t waypointIndex = -1;
    int32_t intermediateIndex = -1;
};

} // namespace Zaro
