/*
 * Binds the replaceable creators to the real play scenes, each lambda passing its arguments on
 * unchanged and returning the scene as its base type.
 */
#include "frontend/screens/arcade/ArcadeSceneCreators.h"

#include "game/scenes/arcade/AscendoInGameSceneNode.h"
#include "game/scenes/arcade/RussianDanceInGameSceneNode.h"
#include "game/scenes/arcade/SpeedRunInGameSceneNode.h"

ArcadeSceneCreators ArcadeSceneCreators::Real() {
    return {[](const std::string& mapPath, const std::string& leaderboardName) -> Scena::Scene* {
                return AscendoInGameSceneNode::create(mapPath, leaderboardName);
            },
            []() -> Scena::Scene* { return RussianDanceInGameSceneNode::create(); },
            [](unsigned long carriedTime, unsigned int carriedDeaths,
               unsigned int floor) -> Scena::Scene* {
                return SpeedRunInGameSceneNode::create(carriedTime, carriedDeaths, floor);
            }};
}

// Filled during static initialisation, so initialisers of globals in other source files must not
// count on it being ready.
ArcadeSceneCreators g_arcadeSceneCreators = ArcadeSceneCreators::Real();
