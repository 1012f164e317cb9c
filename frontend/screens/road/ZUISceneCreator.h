#pragma once

namespace Scena {
class Scene;
} // namespace Scena

// The front end's scenes as the rest of the game asks for them: each returns a new scene
// ready for a replacement, or null when it could not be made; none replaces the running
// scene itself. Main thread only.
class ZUISceneCreator {
public:
    ZUISceneCreator() = delete;

    static Scena::Scene* CreateMainMenuScene();
    // The main-menu scene with the multiplayer panel already in place.
    static Scena::Scene* CreateMultiplayerMenuScene();
    // The story level select.
    static Scena::Scene* CreateSinglePlayerScene();
    static Scena::Scene* CreateArcadeScene();
    // The main-menu scene with the story panel already in place.
    static Scena::Scene* CreateStoryScene();
    // The shared-session level select; without a connected lobby client, the story panel.
    static Scena::Scene* CreateSessionedSinglePlayerScene();
    static Scena::Scene* CreateCreditsScene();

    // Makes these the scene road of the play scenes (g_sceneRoad), for the process's life.
    static void InstallSceneRoad();
};
