/*
 * Holds the process's one application in a global unique_ptr: creating fills it, destroying
 * empties it, and destroying when none is held does nothing.
 */
#include "app/GameApplicationEntry.h"

#include "engine/base/EngineLog.h"

std::unique_ptr<GameApplication> g_gameApplication;

GameApplication& CreateGameApplication(GameApplication::SceneFactory firstScene,
                                       ThirdParty::GameServicesFactory* services) {
    Scena::logMessage(Scena::LogLevel::Info, "main: creating the application");
    g_gameApplication.reset(new GameApplication(std::move(firstScene), services));
    return *g_gameApplication;
}

void DestroyGameApplication() {
    g_gameApplication.reset();
}
