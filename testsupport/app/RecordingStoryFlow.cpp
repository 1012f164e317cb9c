/*
 * Records each request as it is made, while the returned action runs only when the caller invokes
 * it. Each recorder saves the flow it replaces, so nested recorders must be destroyed in reverse
 * order of creation.
 */
#include "testsupport/app/RecordingStoryFlow.h"

#include <iomanip>
#include <sstream>

namespace AppTesting {

RecordingStoryFlow::RecordingStoryFlow() : m_previous(g_storyFlow) {
    g_storyFlow = this;
}

RecordingStoryFlow::~RecordingStoryFlow() {
    g_storyFlow = m_previous;
}

StoryFlow::Action RecordingStoryFlow::LoadLevel(int floor) {
    asked.push_back("LoadLevel " + std::to_string(floor));
    return [this, floor] {
        // Checked when the action runs, so a handler set after LoadLevel still counts; the
        // recorder must outlive the action.
        if (onLoadLevel) {
            onLoadLevel(floor);
        }
    };
}

StoryFlow::Action RecordingStoryFlow::LoadLevel(int floor, const Action& next, float delay) {
    std::ostringstream line;
    line << "LoadLevel " << floor << " after " << std::fixed << std::setprecision(1) << delay;
    asked.push_back(line.str());
    return next;
}

StoryFlow::Action RecordingStoryFlow::GetEndingCutScene(int type, const Action& next) {
    asked.push_back("Ending " + std::to_string(type));
    return next;
}

} // namespace AppTesting
