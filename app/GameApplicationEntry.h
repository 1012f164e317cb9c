#pragma once

#include "app/GameApplication.h"

#include <memory>

// The process's one application object, filled by the entry the platform calls when the
// engine starts its native part, cleared at process exit.
extern std::unique_ptr<GameApplication> g_gameApplication;

// The native entry: says so in the engine log, makes a new application object and stores
// it; an object held before is destroyed after the new one is stored, so its end (settings
// written, services shut down, logging ended) runs once the new one exists.
GameApplication& CreateGameApplication(GameApplication::SceneFactory firstScene,
                                       ThirdParty::GameServicesFactory* services = nullptr);
// At process exit: destroys the application object.
void DestroyGameApplication();
