#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Sprite.h"

#include <array>

namespace Scena {
class Action;
class FiniteTimeAction;
} // namespace Scena

// A mechanical boss arm: rises out of the floor, follows a point, slams, gets hurt, and in the
// story's set pieces grabs the player, is knocked out by Viz and flies off. The Play operations
// build an action for the caller to run on the arm. Sounds play at the arm's parent. Main
// thread only.
class BossArm : public Scena::Sprite {
public:
    // Null when the frame "Arm_Spawn_1.png" is missing.
    static BossArm* create();
    bool init() override;
    ~BossArm() override;
    // While following: toward the follow point raised by 130, 180 units a second in the
    // grandparent's space.
    void update(float dt) override;

    static void PreloadAudio();

    void SetPositionTileAligned(const Scena::Vec2& p);
    void SetOff();
    void SetOffFlipped();
    void SetIdle();
    // Builds the three floor tiles of the phase's floor.
    void SetPhase(int phase);
    // In the parent's space.
    void SetFollowPos(const Scena::Vec2& p) { m_followPoint = p; }
    void StartFollow() { m_following = true; }
    void StopFollow() { m_following = false; }
    void StopIdle();

    // The endless idle loop, kept as the arm's idle action.
    Scena::Action* PlayIdle();
    Scena::FiniteTimeAction* PlaySpawn(float t);
    Scena::FiniteTimeAction* PlayDespawn();
    // t: the wind-up in seconds.
    Scena::FiniteTimeAction* PlaySlam(float t);
    Scena::FiniteTimeAction* PlayHurt();
    // Both points in the parent's space.
    Scena::FiniteTimeAction* PlayGrabVivav(const Scena::Vec2& grab, const Scena::Vec2& carry);
    Scena::FiniteTimeAction* PlayGrabViz();
    Scena::FiniteTimeAction* PlayVizSmash();
    Scena::FiniteTimeAction* PlayEscape();

    bool IsFollowing() const { return m_following; }
    bool IsMirrored() const { return isFlippedX(); }
    const Scena::Vec2& GetFollowPos() const { return m_followPoint; }
    const Scena::Vec3& GetHomePosition() const { return m_home; }
    const Scena::Vec2& GetGrabPoint() const { return m_grabPoint; }
    int GetPhase() const { return m_phase; }
    const std::array<Scena::Sprite*, 3>& GetFloorTiles() const { return m_tiles; }

    // Shared by every arm of the process: the flying Viz and the dropped player. Each is
    // cleared when its sprite leaves the scene, so no fight sees a sprite of an earlier one.
    static Scena::Sprite* m_viz;
    static Scena::Sprite* m_vivav;

    static constexpr float kFollowSpeed = 180.0f;

private:
    Scena::FiniteTimeAction* Sound(const char* path);
    Scena::FiniteTimeAction* TilesFade(float t, bool in);
    Scena::FiniteTimeAction* ImpactCall();
    // Two large dust bursts in the parent, either side of where the arm comes down.
    void KickUpDust();

    Scena::Vec3 m_home;
    Scena::Vec2 m_followPoint;
    bool m_following = false;
    float m_followSpeed = kFollowSpeed;
    // Retained while held.
    Scena::Action* m_idle = nullptr;
    int m_phase = 0;
    std::array<Scena::Sprite*, 3> m_tiles{};
    Scena::Vec2 m_anchorOffset;
    Scena::Vec2 m_grabPoint;
};
