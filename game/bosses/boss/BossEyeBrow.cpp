/*
 * Shows the brow over a boss eye, lets two mirrored clamps carry it in and out, and plays its
 * moods and damage. init derives a rest and a raised position for the brow and for each clamp, and
 * the later moves use these absolute positions, so each animation ends at a known place.
 * GetDropAction and GetLiftAction set their starting pose in a first callback and then run brow
 * and clamps side by side on the timing from MoveTime. The mood methods swap the brow's frame and
 * return to the normal one at the end.
 */
#include "game/bosses/boss/BossEyeBrow.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "game/bosses/boss/BossActions.h"
#include "game/bosses/boss/BossBrowClamp.h"

#include <algorithm>

using namespace Scena;

namespace {

constexpr const char* kNormal = "boss_brow_normal.png";
constexpr const char* kAngry = "boss_brow_angy.png";
constexpr const char* kDamaged = "boss_brow_damaged.png";
constexpr const char* kHappy = "boss_brow_happy.png";

} // namespace

BossEyeBrow* BossEyeBrow::create() { return createObject<BossEyeBrow>(); }

void BossEyeBrow::PreloadAudio() { AudioEngineEx::Preload("sound/boss/eye/angry.mp3"); }

bool BossEyeBrow::init() {
    if (!Sprite::init()) {
        return false;
    }
    PreloadAudio();
    m_brow = Sprite::createWithSpriteFrameName(kNormal);
    m_left = BossBrowClamp::create();
    m_right = BossBrowClamp::create();
    if (m_brow == nullptr || m_left == nullptr || m_right == nullptr) {
        return false;
    }
    m_left->retain();
    m_right->retain();
    // Mirrors the clamp so that one piece of art serves both sides.
    m_right->setScaleX(-1.0f);
    const Size brow = m_brow->getContentSize();
    setContentSize(brow);
    m_brow->setPosition(brow.width / 2.0f, brow.height / 2.0f);
    addChild(m_brow);
    const float ch = m_right->getContentSize().height;
    const Vec2 up(0.0f, m_despawnOffset);
    // Raised means rest plus one shared vertical offset, so brow and clamps travel equal distances
    // and stay aligned while moving together.
    m_browRest = m_brow->getPosition();
    m_browRaised = m_browRest + up;
    // The clamps sit 50 units in from either end of the brow: at 50 and 350 for a brow 400 wide.
    m_leftRest = Vec2(50.0f, ch / 2.0f - 30.0f);
    m_rightRest = Vec2(brow.width - 50.0f, ch / 2.0f - 30.0f);
    m_leftRaised = m_leftRest + up;
    m_rightRaised = m_rightRest + up;
    m_left->setVisible(false);
    m_right->setVisible(false);
    addChild(m_right);
    addChild(m_left);
    return true;
}

BossEyeBrow::~BossEyeBrow() {
    if (m_left != nullptr) {
        m_left->release();
    }
    if (m_right != nullptr) {
        m_right->release();
    }
}

void BossEyeBrow::HideBrow() { m_brow->setVisible(false); }
void BossEyeBrow::ShowBrow() { m_brow->setVisible(true); }

// Places the brow at once, with no clamps; its current frame is kept.
void BossEyeBrow::ShowDropped() {
    m_brow->setVisible(true);
    m_brow->setPosition(m_browRest);
}

void BossEyeBrow::SetNormal() { m_brow->setSpriteFrame(kNormal); }
void BossEyeBrow::SetAngry() { m_brow->setSpriteFrame(kAngry); }
void BossEyeBrow::SetDamaged() { m_brow->setSpriteFrame(kDamaged); }
void BossEyeBrow::SetHappy() { m_brow->setSpriteFrame(kHappy); }

// Splits t into a way down and a way up, with 0.1 s between them for the grip. t = 2 gives 0.95 s
// each way; t = 1 would give 0.45 s but is raised to 0.6 s, so a trip lasts about 1.3 s even when
// less is asked for.
float BossEyeBrow::MoveTime(float t) { return std::max((t - 0.1f) / 2.0f, 0.6f); }

// One clamp's whole journey: down, the grip action, back up, then hidden. Both callers make it
// visible and put it at its raised position beforehand, since the trip does neither.
FiniteTimeAction* BossEyeBrow::ClampTrip(BossBrowClamp* clamp, const Vec2& rest,
                                         const Vec2& raised, float m, FiniteTimeAction* grip) {
    return TargetedAction::create(
        clamp, Sequence::create({EaseOut::create(MoveTo::create(m, rest), 3.0f), grip,
                                 EaseIn::create(MoveTo::create(m, raised), 3.0f), Hide::create()}));
}

// The brow moves down with the same duration, distance and easing as the closed clamps, so it
// looks carried. They then open and leave without it.
FiniteTimeAction* BossEyeBrow::GetDropAction(float t) {
    const float m = MoveTime(t);
    return Sequence::create(
        {CallFunc::create([this] {
             // Done when the action starts, not when it is built, so a pose set in between cannot
             // disturb the drop.
             for (BossBrowClamp* clamp : {m_left, m_right}) {
                 clamp->setVisible(true);
                 clamp->SetClosed();
             }
             m_left->setPosition(m_leftRaised);
             m_right->setPosition(m_rightRaised);
             m_brow->setPosition(m_browRaised);
             m_brow->setVisible(true);
         }),
         Spawn::create(
             {TargetedAction::create(m_brow, Sequence::create({Show::create(), EaseOut::create(MoveTo::create(m, m_browRest), 3.0f)})),
              ClampTrip(m_left, m_leftRest, m_leftRaised, m, m_left->GetOpenAnim()),
              ClampTrip(m_right, m_rightRest, m_rightRaised, m, m_right->GetOpenAnim())})});
}

// The clamps come down open and empty, close on the resting brow and take it up. The brow is
// hidden at the end; ShowDropped or GetDropAction brings it back.
FiniteTimeAction* BossEyeBrow::GetLiftAction(float t) {
    const float m = MoveTime(t);
    return Sequence::create(
        {CallFunc::create([this] {
             for (BossBrowClamp* clamp : {m_left, m_right}) {
                 clamp->setVisible(true);
                 clamp->SetOpened();
             }
             m_brow->setPosition(m_browRest);
             m_brow->setVisible(true);
             m_left->setPosition(m_leftRaised);
             m_right->setPosition(m_rightRaised);
         }),
         Spawn::create(
             {TargetedAction::create(
                  m_brow, Sequence::create({DelayTime::create(m + 0.1f),
                                            EaseIn::create(MoveTo::create(m, m_browRaised), 3.0f),
                                            Hide::create()})),
              ClampTrip(m_left, m_leftRest, m_leftRaised, m, m_left->GetCloseAnim()),
              ClampTrip(m_right, m_rightRest, m_rightRaised, m, m_right->GetCloseAnim())})});
}

// Keeps only the pointer until the callback runs, so the name must live that long, as the string
// constants above do.
FiniteTimeAction* BossEyeBrow::FrameCall(const char* frame) {
    return CallFunc::create([this, frame] { m_brow->setSpriteFrame(frame); });
}

FiniteTimeAction* BossEyeBrow::GetFireDamage() {
    // The damaged frame appears while the action is being built, not when it runs, so start the
    // action straight away. The move's last step brings back the normal frame.
    SetDamaged();
    const Vec2 rest = m_browRest;
    return TargetedAction::create(
        m_brow,
        Spawn::create(
            {Sequence::create({EaseOut::create(MoveTo::create(0.25f, rest + Vec2(0.0f, 256.0f)), 3.0f),
                               EaseBounceOut::create(MoveTo::create(0.45f, rest)), FrameCall(kNormal)}),
             Sequence::create({RotateTo::create(0.1f, 25.0f), RotateTo::create(0.1f, -25.0f),
                               RotateTo::create(0.1f, 25.0f), RotateTo::create(0.1f, 0.0f)})}));
}

// Also changes the frame at once. Each shake lasts 0.1 s and the added 1 gives at least one: t = 1
// requests 11 shakes, about 1.1 s.
FiniteTimeAction* BossEyeBrow::GetAngry(float t) {
    SetAngry();
    const Vec2 rest = m_browRest;
    return TargetedAction::create(
        m_brow,
        Sequence::create({BossActions::SoundAt(getParent(), "sound/boss/eye/angry.mp3"),
                          Repeat::create(Sequence::create({MoveTo::create(0.05f, rest + Vec2(10.0f, 0.0f)),
                                                           MoveTo::create(0.05f, rest)}),
                                         BossActions::BoundedCount(t / 0.1f + 1.0f)),
                          FrameCall(kNormal)}));
}

// Rises by 40 units, as far as the pupil does in BossEye's look up, and returns after 0.9 s in
// all.
FiniteTimeAction* BossEyeBrow::GetLookUp() {
    const Vec2 rest = m_browRest;
    return TargetedAction::create(
        m_brow, Sequence::create({MoveTo::create(0.4f, rest + Vec2(0.0f, 40.0f)), DelayTime::create(0.4f),
                                  MoveTo::create(0.1f, rest)}));
}

// Here the damaged frame is set when the action runs, so it can be built in advance. The callbacks
// address the brow directly, so no targeted action is needed.
FiniteTimeAction* BossEyeBrow::GetSpikeDamage(float t) {
    return Sequence::create({FrameCall(kDamaged), DelayTime::create(t), FrameCall(kNormal)});
}
