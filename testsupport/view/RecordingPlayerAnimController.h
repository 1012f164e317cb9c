#pragma once

#include "core/view/units/PlayerAnimController.h"

#include <string>
#include <vector>

namespace Zaro::Testing {

// A character's animations without sprites: it writes each call as a line ("walk", "stop
// idle", "state 0 10", "overtake 0 5", "z 1000375", "replace 1 0 0") and keeps which
// animations run, as the engine controller would.
class RecordingPlayerAnimController : public PlayerAnimController {
public:
    void PlayWalkAnimation() override;
    void PlayIdleAnimation() override;
    void StopWalkAnimation() override;
    void StopIdleAnimation() override;
    bool IsOvertakeStateAnimationPlaying() override { return overtakePlaying; }
    bool IsStateAnimationPlaying() override { return false; }
    bool IsWalkAnimationPlaying() override { return walking; }
    bool IsIdleAnimationPlaying() override { return idling; }
    void PlayOvertakeStateAnimation(PlayerState from, PlayerState to) override;
    void PlayStateAnimation(PlayerState from, PlayerState to) override;
    void StopStateAnimation(PlayerState state) override;
    void ResetState() override;
    void SetZOrder(int zOrder) override;
    void UpdateCharacter(const Character& old, const Character& now) override;
    void ReplaceCharacter(const Character& now) override;

    // The calls other than SetZOrder, and the last z-order set.
    std::vector<std::string> calls;
    int zOrder = 0;
    bool walking = false;
    bool idling = false;
    // From an overtake animation's start to ResetState, as the engine's runs until the state
    // is reset; a test may end it earlier.
    bool overtakePlaying = false;
};

} // namespace Zaro::Testing
