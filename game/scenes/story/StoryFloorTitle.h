#pragma once

#include <cstdint>
#include <string>

// The story's own map of a floor ("p1/p1_Lobby.map" for floor 0), or empty beyond the story.
std::string StoryFloorMapFile(uint32_t floor);

// The name a story floor goes by in its HUD and medal panel: "Lobby" for floor 0 and
// "Floor N" for the others when it is played on the story's own map; a map played in a
// floor's place (the desktop program's chosen floor) goes by its file name, without folder
// or ".map".
std::string StoryFloorTitle(uint32_t floor, const std::string& mapFile);
