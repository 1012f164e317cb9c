/*
 * Writes the visual calls made on a sprite as text lines and runs the sprite's presentation when a
 * test asks for a frame.
 */
#include "testsupport/view/RecordingSpriteMediator.h"

namespace Zaro::Testing {

void RecordingSpriteMediator::SetVisualState(unsigned int state) {
    calls.push_back("SetVisualState " + std::to_string(state));
}

void RecordingSpriteMediator::SetState(unsigned int state) {
    calls.push_back("SetState " + std::to_string(state));
}

void RecordingSpriteMediator::PlayStateAnimation(unsigned int from, unsigned int to) {
    calls.push_back("PlayStateAnimation " + std::to_string(from) + " " + std::to_string(to));
}

void RecordingSpriteMediator::PlayVisualStateAnimation(unsigned int from, unsigned int to) {
    calls.push_back("PlayVisualStateAnimation " + std::to_string(from) + " " + std::to_string(to));
}

// A sprite that is not scheduled is skipped even if it owns a presentation.
void RecordingSpriteMediator::RunUpdate() {
    if (scheduled && presentation != nullptr) {
        presentation->Update();
    }
}

std::vector<std::string> RecordingSpriteMediator::TakeCalls() {
    std::vector<std::string> taken;
    // The swap leaves calls empty, so the next take holds only later calls.
    taken.swap(calls);
    return taken;
}

} // namespace Zaro::Testing
