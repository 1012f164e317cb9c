#pragma once

#include "core/session/scores/LevelScoreMedal.h"
#include "ui/buttons/EnumHash.h"

#include <string>
#include <unordered_map>

// The sprite-frame names of the medal pictures, by medal; built before the first scene and
// only read afterwards. The limited-lives table has no picture for none.
using MedalPictureTable = std::unordered_map<Zaro::LevelScoreMedal, std::string, EnumHash>;
extern const MedalPictureTable g_deathCountMap;
extern const MedalPictureTable g_timerMap;
extern const MedalPictureTable g_limitedLives;
