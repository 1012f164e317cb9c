#pragma once

#include <cstdint>

// How many times the swap to a session floor polls the lobby (every 0.03 s, so 30 s) before
// it gives up with "Could not connect to game!".
inline constexpr uint32_t kSessionFloorPolls = 1000;
// The key of the poll on the director.
inline constexpr const char* kSessionFloorPollKey = "gc";

// Asks the lobby for the game of a story floor (0 to 100) in the current session; any other
// floor is refused with a log line. False when nothing was asked.
bool CreateOrJoinSessionedGameLevel(int floor);
// The same request, then a poll of the lobby every 0.03 s that swaps to the floor's scene
// through a 0.5 s fade once the lobby has loaded the game.
void CreateOrJoinSessionedGameLevelWithSceneSwap(int floor);
