#pragma once

namespace Zaro {
class ZaroClientInterface;
}

// The achievements watched while any level is played: registered when an in-game scene
// initialises and removed when it goes. A new scene is made while the one it replaces still
// runs, so both steps act on one game's achievements only.
class AchievementHelper {
public:
    AchievementHelper() = delete;

    // Not owned; the active-achievement factory reads the client until the removal. The
    // achievements of the game this one follows are dropped first, so that the names are free
    // for this game's.
    static void SetupCommonInGameActiveAchievements(Zaro::ZaroClientInterface* client);
    // Removes what the client's game registered (the online counters too) and makes the
    // factory forget the client; a newer game's achievements and client stay.
    static void RemoveCommonInGameActiveAchievements(const Zaro::ZaroClientInterface* client);
};
