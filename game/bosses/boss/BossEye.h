#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Sprite.h"

namespace Scena {
class ClippingNode;
class DrawNode;
class FiniteTimeAction;
} // namespace Scena

namespace Zaro {
class ZOrderManager;
}

// One mechanical eye of the boss face, and the body of a boss cannon. Lowered, only its two
// floor tiles show; raised, a bulb, the inner eye, the pupil glow and the shutter over the
// pupil. Almost every operation builds an action for the caller to run on the eye; its parts are
// reached through targeted actions. Timed sounds play at the eye's parent as it was when the
// action was built. Main thread only.
class BossEye : public Scena::Sprite {
public:
    // Null when the eye cannot be built (a missing frame). Throws std::runtime_error "no such
    // phase" for a boss number outside 1 to 4.
    static BossEye* create(int bossNumber);
    using Scena::Sprite::init;
    bool init(int bossNumber);
    void update(float dt) override;

    static void PreloadAudio();

    // Hidden at p, shown one tile higher; the eye goes to p.
    void SetPositionTileAligned(const Scena::Vec2& p, float tile);
    // Not owned; null for none.
    void SetZOrderManager(Zaro::ZOrderManager* zOrders) { m_zOrders = zOrders; }

    void ShowEye();
    void HideEye();
    void ShowGeneric();
    void ShowCannon();
    // Raised at once, whatever the pose was.
    void ShowSpawned();
    void HideBottomFloor();
    void SetBlankShutter();
    void SetShutterPosition(const Scena::Vec2& p);
    void SetNormal() {}
    void SetHappy() {}

    // World coordinates.
    void SetFollowPos(const Scena::Vec2& world) { m_followPos = world; }
    const Scena::Vec2& GetFollowPos() const { return m_followPos; }
    void StartFollow();
    void StopFollow();
    bool IsFollowing() const { return m_following; }

    Scena::FiniteTimeAction* PlaySpawn(float t);
    Scena::FiniteTimeAction* PlayHide(float t);
    Scena::FiniteTimeAction* PlayShow(float t);
    Scena::FiniteTimeAction* PlayCannonPopUp(float t);
    Scena::FiniteTimeAction* PlayCannonPopDown(float t);
    Scena::FiniteTimeAction* PlayTransformCannon();
    Scena::FiniteTimeAction* GetCannonTransformAnim();
    Scena::FiniteTimeAction* GetCannonDeTransformAnim();
    Scena::FiniteTimeAction* GetPupilDialate();
    Scena::FiniteTimeAction* GetShortPupilsDialate(float hold);
    Scena::FiniteTimeAction* GetHideFloor(float t);
    Scena::FiniteTimeAction* GetShowFloor(float t);
    // The action cloned onto the shutter, the stencil and the glow at the same time.
    Scena::FiniteTimeAction* GetPupilMoveAction(Scena::FiniteTimeAction* action);
    Scena::FiniteTimeAction* GetNormalShutterColorAnim(float) { return nullptr; }
    Scena::FiniteTimeAction* GetAngryShutterColorAnim(float) { return nullptr; }
    Scena::FiniteTimeAction* GetOpenPupilAnim() { return nullptr; }
    Scena::FiniteTimeAction* GetClosePupilAnim() { return nullptr; }

    // Moods, attacks and damage.
    Scena::FiniteTimeAction* PlayHappy();
    Scena::FiniteTimeAction* PlayAngry();
    Scena::FiniteTimeAction* PlaySpawningTraps(float t);
    Scena::FiniteTimeAction* GetPupilShakeAnim(float t);
    Scena::FiniteTimeAction* PlaySpawningBombs();
    Scena::FiniteTimeAction* GetPupilLookUpAnim();
    Scena::FiniteTimeAction* GetPupilLookDownAnim();
    Scena::FiniteTimeAction* PlaySpikeDamage();
    Scena::FiniteTimeAction* GetCrackedAnim();
    Scena::FiniteTimeAction* GetReversedCrackedAnim();
    // Puts two invisible explosion sprites into the eye's grandparent at once; the action
    // shows, plays and removes them.
    Scena::FiniteTimeAction* PlayFireDamage();
    // Throws std::runtime_error "not implemented".
    Scena::FiniteTimeAction* PlayExplodeDamage();

    const Scena::Vec2& GetHiddenPosition() const { return m_hiddenPosition; }
    const Scena::Vec2& GetShownPosition() const { return m_shownPosition; }
    Scena::Sprite* GetBulb() const { return m_bulb; }
    Scena::Sprite* GetShutter() const { return m_shutter; }
    Scena::Sprite* GetGlow() const { return m_glow; }
    Scena::Sprite* GetTopFloor() const { return m_topFloor; }
    Scena::Sprite* GetBottomFloor() const { return m_bottomFloor; }
    Scena::DrawNode* GetStencil() const { return m_stencil; }
    Scena::ClippingNode* GetClipper() const { return m_clipper; }

private:
    Scena::FiniteTimeAction* OnShutter(Scena::FiniteTimeAction* action);
    Scena::FiniteTimeAction* ShutterFrames(std::initializer_list<int> frames, float delay);
    Scena::FiniteTimeAction* Sound(const char* path);
    Scena::FiniteTimeAction* ShowEyeCall();
    Scena::FiniteTimeAction* GenericPoseCall(bool blankShutter);

    int m_bossNumber = 1;
    Scena::Sprite* m_bottomFloor = nullptr;
    Scena::Sprite* m_topFloor = nullptr;
    Scena::Sprite* m_bulb = nullptr;
    Scena::ClippingNode* m_clipper = nullptr;
    Scena::DrawNode* m_stencil = nullptr;
    Scena::Sprite* m_innerEye = nullptr;
    Scena::Sprite* m_glow = nullptr;
    Scena::Sprite* m_shutter = nullptr;
    bool m_following = false;
    Scena::Vec2 m_followPos;
    Scena::Vec2 m_hiddenPosition;
    Scena::Vec2 m_shownPosition;
    Zaro::ZOrderManager* m_zOrders = nullptr;
};
