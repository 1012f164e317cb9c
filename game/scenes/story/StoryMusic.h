#pragma once

#include <cstdint>

// The music rule of a story floor, alone or online: nothing when the floor keeps the music
// that plays, nor on floor 0 before any music was set; otherwise every music stops and the
// floor's track plays looping at its volume. The id of the track started, or -1.
int32_t PlayStoryFloorMusic(uint32_t floor);
