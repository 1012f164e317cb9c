/*
 * Turns a destination into a scene through the installed road and passes it to
 * ReplaceRunningScene, along with the name used in the log. A null scene from Create needs no
 * check here, since ReplaceRunningScene logs it and returns false.
 */
#include "app/SceneRoad.h"

#include "engine/base/EngineLog.h"

#include <string>

SceneRoad* g_sceneRoad = nullptr;

const char* SceneRoad::NameOf(Destination destination) {
    switch (destination) {
    case Destination::MainMenu:
        return "main menu";
    case Destination::LevelSelect:
        return "level select";
    case Destination::StoryPanel:
        return "story panel";
    case Destination::ArcadeMenu:
        return "arcade menu";
    case Destination::MultiplayerMenu:
        return "multiplayer menu";
    case Destination::SessionedStory:
        return "session's level select";
    case Destination::Credits:
        return "credits";
    }
    // Only a value outside the enumeration gets here; callers still receive text they can put in a
    // message.
    return "unknown screen";
}

bool SceneRoad::Travel(Destination destination, const SceneHop& hop) {
    if (g_sceneRoad == nullptr) {
        Scena::logMessage(Scena::LogLevel::Warning, std::string("no scene road to the ") +
                                                        NameOf(destination) +
                                                        "; the running scene stays");
        return false;
    }
    return ReplaceRunningScene(g_sceneRoad->Create(destination), hop, NameOf(destination));
}
