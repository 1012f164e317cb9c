#pragma once

#include <boost/bimap.hpp>
#include <boost/bimap/unordered_set_of.hpp>
#include <string>

namespace ThirdParty {

// Two-way map between the service's id strings (left) and the game's names (right); each
// id has one name and each name one id.
using IDDictionary = boost::bimap<boost::bimaps::unordered_set_of<std::string>,
                                  boost::bimaps::unordered_set_of<std::string>>;

// The 29 achievements the game knows on the service.
const IDDictionary& AchievementIDDictionary();
// The same table under the name every reader uses; do not read it from another static
// initialiser (call AchievementIDDictionary() there).
extern const IDDictionary& g_achIDDictionary;

// The 11 leaderboards of the arcade modes.
const IDDictionary& LeaderboardIDDictionary();
extern const IDDictionary& g_leaderboardIDDictionary;

} // namespace ThirdParty
