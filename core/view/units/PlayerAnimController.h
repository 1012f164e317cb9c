#pragma once

#include "core/session/records/Character.h"
#include "core/units/PlayerState.h"

namespace Zaro {

// How a unit presentation plays a player character's animations; the engine side implements
// it. State 0 is the unit's ordinary state: PlayStateAnimation(0, s) starts the animation of
// state s, PlayStateAnimation(s, 0) ends it.
class PlayerAnimController {
public:
    virtual ~PlayerAnimController() = default;

    virtual void PlayWalkAnimation() = 0;
    virtual void PlayIdleAnimation() = 0;
    virtual void StopWalkAnimation() = 0;
    virtual void StopIdleAnimation() = 0;
    virtual bool IsOvertakeStateAnimationPlaying() = 0;
    virtual bool IsStateAnimationPlaying() = 0;
    virtual bool IsWalkAnimationPlaying() = 0;
    virtual bool IsIdleAnimationPlaying() = 0;
    virtual void PlayOvertakeStateAnimation(PlayerState from, PlayerState to) = 0;
    virtual void PlayStateAnimation(PlayerState from, PlayerState to) = 0;
    virtual void StopStateAnimation(PlayerState state) = 0;
    virtual void ResetState() = 0;
    virtual void SetZOrder(int zOrder) = 0;
    // A new hat or colour of the same character.
    virtual void UpdateCharacter(const Character& old, const Character& now) = 0;
    // Another character kind.
    virtual void ReplaceCharacter(const Character& now) = 0;
};

} // namespace Zaro
