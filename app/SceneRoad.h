#pragma once

#include "app/SceneHop.h"

#include <cstdint>

namespace Scena {
class Scene;
} // namespace Scena

// The one way the play scenes reach the front end's screens, which stand above them: a
// destination of the road, made by whatever the launch installed as g_sceneRoad (the
// screens' scene creator; a recording road in tests). Main thread only.
class SceneRoad {
public:
    enum class Destination : uint8_t {
        // The main-menu scene on its main menu.
        MainMenu,
        // The story level select.
        LevelSelect,
        // The main-menu scene with the story panel in place.
        StoryPanel,
        // The main-menu scene with the arcade panel in place.
        ArcadeMenu,
        // The main-menu scene with the multiplayer panel in place.
        MultiplayerMenu,
        // The shared-session level select, or the story panel without a lobby connection.
        SessionedStory,
        Credits,
    };

    virtual ~SceneRoad() = default;
    // A new scene of the destination, ready for a replacement; null when it cannot be made.
    virtual Scena::Scene* Create(Destination destination) = 0;

    // Replaces the running scene by a new scene of the destination through the hop. Without
    // an installed road, or when nothing was made, the running scene stays and the log says
    // so. Returns whether a replacement was asked for.
    static bool Travel(Destination destination, const SceneHop& hop);
    static const char* NameOf(Destination destination);
};

// Not owned; null until the launch installs the screens' road.
extern SceneRoad* g_sceneRoad;
