/*
 * Carries work to the main thread in a closure together with the director pointer, which is read
 * once so that the null check and the post agree.
 */
#include "online/OnlineSceneDirector.h"

#include "foundation/utilities/Logger.h"

OnlineSceneDirector* g_onlineSceneDirector = nullptr;

void PostToSceneDirector(const char* lost, std::function<void(OnlineSceneDirector&)> work) {
    OnlineSceneDirector* director = g_onlineSceneDirector;
    if (director == nullptr) {
        Zavediduver::Logger().Log(Zavediduver::Logger::ERROR, lost);
        return;
    }
    // The director is captured as a bare pointer, so it must still exist when the work runs.
    director->Post([director, work = std::move(work)] { work(*director); });
}
