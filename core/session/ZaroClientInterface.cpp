/*
 * Makes the achievement factory and manager forget a game being destroyed; its derived parts are
 * already gone by then.
 */
#include "core/session/ZaroClientInterface.h"

#include "core/session/achievements/AchievementManager.h"
#include "core/session/achievements/ActiveAchievementFactoryImpl.h"

namespace Zaro {

ZaroClientInterface::~ZaroClientInterface() {
    g_activeAchievementFactoryImpl.ForgetZaroClient(this);
    AchievementManager::ForgetZaroClientGlobal(this);
}

} // namespace Zaro
