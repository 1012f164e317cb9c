#pragma once

#include "app/StoryFlow.h"

#include <string>
#include <vector>

namespace AppTesting {

// The story's flow for tests of the play scenes below it, installed as g_storyFlow while it
// lives (the flow installed before comes back at its end). Each operation is recorded as a
// line ("LoadLevel 3", "LoadLevel 3 after 0.0", "Ending 1"); the floor load's action runs
// `onLoadLevel` with the floor when set, and the others run `next` at once.
class RecordingStoryFlow : public StoryFlow {
public:
    RecordingStoryFlow();
    ~RecordingStoryFlow() override;
    RecordingStoryFlow(const RecordingStoryFlow&) = delete;
    RecordingStoryFlow& operator=(const RecordingStoryFlow&) = delete;

    Action LoadLevel(int floor) override;
    Action LoadLevel(int floor, const Action& next, float delay) override;
    Action GetEndingCutScene(int type, const Action& next) override;

    std::vector<std::string> asked;
    std::function<void(int floor)> onLoadLevel;

private:
    StoryFlow* m_previous;
};

} // namespace AppTesting
