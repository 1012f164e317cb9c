#pragma once

namespace Zaro {
class ZaroClientInterface;
}

// The achievements watched while any level is played: registered when an in-game scene
// initialises and removed when it goes.
class AchievementHelper {
public:
    AchievementHelper() = delete;

    // Not owned; the active-achievement factory reads the client until the removal.
    static void SetupCommonInGameActiveAchievements(Zaro::ZaroClientInterface* client);
    // Also clears the factory's client, which is about to go.
    static void RemoveCommonInGameActiveAchievements();
};
