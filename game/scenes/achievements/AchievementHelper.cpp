/*
 * Ties the global active-achievement factory to one game's client and registers the common names,
 * then undoes both for that client. The factory holds one client at a time, so setup hands it over
 * before adding names.
 */
#include "game/scenes/achievements/AchievementHelper.h"

#include "core/session/achievements/AchievementManager.h"
#include "core/session/achievements/ActiveAchievementFactoryImpl.h"

namespace {

constexpr const char* kCommon[] = {"DIE_100", "DIE_1337", "DIE_WITH_OTHERS"};

} // namespace

void AchievementHelper::SetupCommonInGameActiveAchievements(Zaro::ZaroClientInterface* client) {
    Zaro::ZaroClientInterface* previous = Zaro::g_activeAchievementFactoryImpl.GetZaroClient();
    // The first setup, or a repeated one with the same client, has no earlier game to clear away.
    if (previous != nullptr && previous != client) {
        Zaro::AchievementManager::ForgetZaroClientGlobal(previous);
    }
    Zaro::g_activeAchievementFactoryImpl.SetZaroClient(client);
    for (const char* name : kCommon) {
        Zaro::AchievementManager::AddActiveAchievementGlobal(name, nullptr);
    }
}

void AchievementHelper::RemoveCommonInGameActiveAchievements(
    const Zaro::ZaroClientInterface* client) {
    Zaro::AchievementManager::ForgetZaroClientGlobal(client);
    Zaro::g_activeAchievementFactoryImpl.ForgetZaroClient(client);
}
