#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <vector>

// The colours that tell players apart in an online game: 56 entries, a player's being entry
// (client id mod 56) without its alpha. Entry 0 is a translucent black, 1 to 6 the pure
// primaries and secondaries, then seven groups of seven at the levels 128, 192, 64, 32, 96,
// 160, 224. Filled by `FillPlayerColors` before a game starts. Main thread only.
extern std::vector<Scena::Color4B> g_playerColor;

void FillPlayerColors();
// Fills the table first when it is empty.
Scena::Color3B GetPlayerColor(uint32_t clientId);
