/*
 * Turns each animation call except SetZOrder into one line of text, in call order, and keeps the
 * flags that the class's queries answer from. The walk and idle flags follow their own play and
 * stop calls, so both can be true at once.
 */
#include "testsupport/view/RecordingPlayerAnimController.h"

namespace Zaro::Testing {

namespace {

// The line holds the enumerator's number, so renumbering PlayerState changes the recorded lines.
std::string Number(PlayerState state) {
    return std::to_string(static_cast<uint32_t>(state));
}

// The order is type, hat, colour.
std::string Text(const Character& character) {
    return std::to_string(character.characterType) + " " +
           std::to_string(static_cast<int>(character.hat)) + " " + std::to_string(character.colour);
}

} // namespace

void RecordingPlayerAnimController::PlayWalkAnimation() {
    calls.push_back("walk");
    walking = true;
}

void RecordingPlayerAnimController::PlayIdleAnimation() {
    calls.push_back("idle");
    idling = true;
}

void RecordingPlayerAnimController::StopWalkAnimation() {
    calls.push_back("stop walk");
    walking = false;
}

void RecordingPlayerAnimController::StopIdleAnimation() {
    calls.push_back("stop idle");
    idling = false;
}

void RecordingPlayerAnimController::PlayOvertakeStateAnimation(PlayerState from, PlayerState to) {
    calls.push_back("overtake " + Number(from) + " " + Number(to));
    overtakePlaying = true;
}

// Sets no flag: IsStateAnimationPlaying answers false whatever was played.
void RecordingPlayerAnimController::PlayStateAnimation(PlayerState from, PlayerState to) {
    calls.push_back("state " + Number(from) + " " + Number(to));
}

// Leaves overtakePlaying alone, so an overtake counts as playing until ResetState even after its
// state is stopped.
void RecordingPlayerAnimController::StopStateAnimation(PlayerState state) {
    calls.push_back("stop state " + Number(state));
}

void RecordingPlayerAnimController::ResetState() {
    calls.push_back("reset");
    overtakePlaying = false;
}

void RecordingPlayerAnimController::SetZOrder(int value) {
    zOrder = value;
}

void RecordingPlayerAnimController::UpdateCharacter(const Character& old, const Character& now) {
    calls.push_back("update " + Text(old) + " to " + Text(now));
}

void RecordingPlayerAnimController::ReplaceCharacter(const Character& now) {
    calls.push_back("replace " + Text(now));
}

} // namespace Zaro::Testing
