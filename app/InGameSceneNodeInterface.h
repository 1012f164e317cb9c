#pragma once

// What the application asks of a local play scene (story floor, arcade mode) when it goes to
// the background: the reaction to the Escape key, which opens the scene's pause menu. The
// play scenes' base implements it; the application finds it on the running scene.
class InGameSceneNodeInterface {
public:
    virtual void EscPressed() = 0;

protected:
    ~InGameSceneNodeInterface() = default;
};
