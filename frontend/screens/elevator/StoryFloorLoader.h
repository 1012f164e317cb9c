#pragma once

#include <functional>
#include <vector>

// How the level select starts a floor until the story's intermissions (phase splashes and
// cutscenes) exist: each returns the action to run, and each says in the log that the
// intermission was skipped. Main thread only.
class StoryFloorLoader {
public:
    using Action = std::function<void()>;

    StoryFloorLoader() = delete;

    // Sets the floor up and replaces the running scene with it through a 1 s fade. A floor
    // that cannot be set up (its map is missing or bad) is logged and the level select is
    // opened afresh, so the player stays on the elevator.
    static Action LoadLevel(int floor);
    // Runs `next` after `delay` seconds on the running scene.
    static Action LoadLevel(int floor, Action next, float delay);
    // No cutscene can be replayed yet: runs `back` at once.
    static Action LoadIntermissionCutscene(int floor, Action back);
    // The replayable floors: none so far.
    static std::vector<int> GetIntermissionLevels();
};
