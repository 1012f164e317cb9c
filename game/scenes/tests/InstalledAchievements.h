#pragma once

#include "testsupport/session/ScriptedAchievements.h"

namespace Zaro {
class ZaroClientInterface;
}

namespace GameScenesTesting {

// The process's achievement manager over a signed-in platform that lists the death
// achievements, with the active-achievement factory, for as long as this lives: the play
// scenes register their achievements as in the game. Destroying it removes the manager and
// clears the saved counters.
class InstalledAchievements {
public:
    InstalledAchievements();
    ~InstalledAchievements();
    InstalledAchievements(const InstalledAchievements&) = delete;
    InstalledAchievements& operator=(const InstalledAchievements&) = delete;

    // The three death achievements are registered and the factory builds over `game`.
    static bool WatchDeathsOf(const Zaro::ZaroClientInterface& game);

private:
    Zaro::testing::ScriptedAchievements m_platform;
};

} // namespace GameScenesTesting
