#pragma once

#include <functional>
#include <string>

namespace Scena {
class Scene;
} // namespace Scena

// What the arcade panel's play callbacks make a mode's scene with; each gives null when the
// scene cannot be created. Replaceable, so that a test can see what a mode asks for.
struct ArcadeSceneCreators {
    std::function<Scena::Scene*(const std::string& mapPath, const std::string& leaderboardName)>
        ascendo;
    std::function<Scena::Scene*()> russianDance;
    std::function<Scena::Scene*(unsigned long carriedTime, unsigned int carriedDeaths,
                                unsigned int floor)>
        speedRun;

    // The arcade play scenes' own creators.
    static ArcadeSceneCreators Real();
};

// The real creators until replaced. Main thread only.
extern ArcadeSceneCreators g_arcadeSceneCreators;
