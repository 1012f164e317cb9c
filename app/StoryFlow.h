#pragma once

#include <functional>

// The one way the play scenes reach the story between floors (splashes, cutscenes, the
// endings), which stands above them: whatever the launch installed as g_storyFlow (the
// story's intermissions; a recording flow in tests). Each operation returns an action for
// the caller to run at once. Main thread only.
class StoryFlow {
public:
    using Action = std::function<void()>;

    virtual ~StoryFlow() = default;
    // The floor's pending splash and cutscene, then the floor in a play scene.
    virtual Action LoadLevel(int floor) = 0;
    // The floor's pending splash and cutscene before `next`, or `next` after `delay` seconds.
    virtual Action LoadLevel(int floor, const Action& next, float delay) = 0;
    // Type 0 the money grab, 1 Viz hurt; only the lowest bit counts.
    virtual Action GetEndingCutScene(int type, const Action& next) = 0;

    // These build the action and run it. Without an installed flow the log says so; the
    // floor load leaves the running scene, the others run `next` at once.
    static void RunLoadLevel(int floor);
    static void RunLoadLevel(int floor, const Action& next, float delay);
    static void RunEndingCutScene(int type, const Action& next);
};

// Not owned; null until the launch installs the story's flow.
extern StoryFlow* g_storyFlow;
