#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Sprite.h"

namespace Scena {
class FiniteTimeAction;
}

class BossBrowClamp;

// The boss face's one long eyebrow, brought in and taken away by two clamps (the right one
// mirrored). The actions are built for the caller to run on the eyebrow node; their parts are
// targeted at the brow and the clamps. Main thread only.
class BossEyeBrow : public Scena::Sprite {
public:
    // Null when a frame is missing.
    static BossEyeBrow* create();
    bool init() override;
    ~BossEyeBrow() override;

    static void PreloadAudio();

    void HideBrow();
    void ShowBrow();
    // Visible at its rest position.
    void ShowDropped();
    void SetNormal();
    void SetAngry();
    void SetDamaged();
    void SetHappy();
    // The positions derived from the offset keep the values they got at initialisation.
    void SetDespawnOffset(float offset) { m_despawnOffset = offset; }

    Scena::FiniteTimeAction* GetDropAction(float t);
    Scena::FiniteTimeAction* GetLiftAction(float t);
    // Shows the damaged frame at once.
    Scena::FiniteTimeAction* GetFireDamage();
    // Shows the angry frame at once.
    Scena::FiniteTimeAction* GetAngry(float t);
    Scena::FiniteTimeAction* GetLookUp();
    Scena::FiniteTimeAction* GetSpikeDamage(float t);

    // Seconds of each move of a drop or a lift of time t.
    static float MoveTime(float t);

    Scena::Sprite* GetBrow() const { return m_brow; }
    BossBrowClamp* GetLeftClamp() const { return m_left; }
    BossBrowClamp* GetRightClamp() const { return m_right; }
    const Scena::Vec2& GetBrowRestPosition() const { return m_browRest; }

private:
    Scena::FiniteTimeAction* ClampTrip(BossBrowClamp* clamp, const Scena::Vec2& rest,
                                       const Scena::Vec2& raised, float m,
                                       Scena::FiniteTimeAction* grip);
    Scena::FiniteTimeAction* FrameCall(const char* frame);

    Scena::Sprite* m_brow = nullptr;
    BossBrowClamp* m_left = nullptr;
    BossBrowClamp* m_right = nullptr;
    float m_despawnOffset = 500.0f;
    Scena::Vec2 m_browRest;
    Scena::Vec2 m_browRaised;
    Scena::Vec2 m_leftRest;
    Scena::Vec2 m_rightRest;
    Scena::Vec2 m_leftRaised;
    Scena::Vec2 m_rightRaised;
};
