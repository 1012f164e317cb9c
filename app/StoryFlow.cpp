/*
 * Runs the actions that the installed flow builds and settles what happens when none is installed.
 * Without a flow, the calls that carry a next action log a warning and run it themselves, so a
 * scene that depends on it still moves on.
 */
#include "app/StoryFlow.h"

#include "engine/base/EngineLog.h"

#include <string>

StoryFlow* g_storyFlow = nullptr;

namespace {

void RunAction(const StoryFlow::Action& action) {
    // Calling an empty std::function throws std::bad_function_call, so an empty action is taken to
    // mean that nothing follows.
    if (action) {
        action();
    }
}

void LogMissingFlow(const std::string& what) {
    Scena::logMessage(Scena::LogLevel::Warning, "no story flow for " + what);
}

} // namespace

void StoryFlow::RunLoadLevel(int floor) {
    if (g_storyFlow == nullptr) {
        LogMissingFlow("floor " + std::to_string(floor) + "; the running scene stays");
        return;
    }
    RunAction(g_storyFlow->LoadLevel(floor));
}

void StoryFlow::RunLoadLevel(int floor, const Action& next, float delay) {
    if (g_storyFlow == nullptr) {
        LogMissingFlow("floor " + std::to_string(floor) + "; what follows it runs at once");
        // The delay is not waited for on this path.
        RunAction(next);
        return;
    }
    RunAction(g_storyFlow->LoadLevel(floor, next, delay));
}

void StoryFlow::RunEndingCutScene(int type, const Action& next) {
    if (g_storyFlow == nullptr) {
        LogMissingFlow("ending " + std::to_string(type) + "; what follows it runs at once");
        RunAction(next);
        return;
    }
    RunAction(g_storyFlow->GetEndingCutScene(type, next));
}
