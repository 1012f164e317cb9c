#pragma once

#include "core/level/elements/MapElementID.h"
#include "core/session/records/Hat.h"
#include "ui/buttons/EnumHash.h"

#include <boost/bimap.hpp>
#include <boost/bimap/unordered_set_of.hpp>
#include <string>
#include <unordered_map>
#include <utility>

namespace Zaro {

// The hats a character can wear, 1 to 31 (0 is none): their names, the map pick-up element
// kind of each (hat k is kind 30233 + k) and the pictures drawn on the character. Filled
// before the first scene and read only; main thread.
using HatToMapElementIDMap =
    boost::bimap<boost::bimaps::unordered_set_of<Hat, EnumHash>,
                 boost::bimaps::unordered_set_of<MapElementID>>;

// Every hat 0 to 31.
extern const std::unordered_map<Hat, std::string, EnumHash> g_hatToHatNameMap;
// Hats 1 to 31; `left.at` and `right.at` throw std::out_of_range "bimap<>: invalid key" for
// anything else.
extern const HatToMapElementIDMap g_hatToMapElementIDMap;
// (front, back) frame names.
extern const std::unordered_map<Hat, std::pair<std::string, std::string>, EnumHash>
    g_hatFrontBackSpriteFrames;
// The hats of one picture, drawn behind nothing.
extern const std::unordered_map<Hat, std::string, EnumHash> g_hatBackOnlySpriteFrames;

// Hats above this number come from damaged records or newer peers.
constexpr unsigned kLastHat = 31;
constexpr MapElementID kFirstHatElement = 30234;

// Whether the collected element kind is one of the hats of the table.
bool IsHatElement(MapElementID kind);

} // namespace Zaro
