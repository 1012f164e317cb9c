#pragma once

// What the application asks of an online play scene (custom and quick-join games, online
// story sessions) when it goes to the background: to leave the game for the menus, since the
// game goes on without the player. The online play scenes' base implements it; the
// application finds it on the running scene before it looks for a local play scene.
class MultiplayerInGameSceneInterface {
public:
    virtual void ManualExitWithReturnToMenu() = 0;

protected:
    ~MultiplayerInGameSceneInterface() = default;
};
