/*
 * Builds a floor hatch with an eye under it and supplies the actions that raise, lower, animate
 * and hurt it. SetPositionTileAligned stores the two positions that the raising, lowering and
 * happy moves copy while they are being built, so it has to come before them. ShowEye, ShowGeneric
 * and ShowCannon change the pose at once and also serve as steps inside the composed actions.
 * Shutter, stencil and glow act as one pupil and share a position, which update writes while
 * following and GetPupilMoveAction animates otherwise.
 */
#include "game/bosses/boss/BossEye.h"

#include "app/AudioEngineEx.h"
#include "core/view/zorder/ZOrderManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/boss/BossActions.h"
#include "game/elements/tiles/RandomSpriteGetter.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"

#include <cmath>
#include <stdexcept>

using namespace Scena;

namespace {

// Used twice in update: as the world distance below which the pupil stays centred, and as the
// length of the pupil's offset beyond it.
constexpr float kFollowReach = 40.0f;
constexpr float kDegreesPerRadian = 57.29578f;
// Six shutter frames at 1/18 s take about 0.333 s; with the extra 0.1 s the glow and stencil
// finish at about 0.433 s, after the last frame. Keep it in step with the frame lists of the two
// cannon transforms.
constexpr float kCannonFormTime = 6.0f / 18.0f + 0.1f;
const Color3B kGlowColour{177, 212, 220};
const Color3B kShutterColour{0, 0, 0};

// Holds the paths that the actions below pass to Sound. A new sound has to be added here too, or
// PreloadAudio will not load it ahead of its first use.
const char* const kSounds[] = {
    "sound/boss/eye/shutter_shrink.mp3", "sound/boss/eye/cannon_transform.mp3",
    "sound/boss/eye/shutter_open.mp3",   "sound/boss/eye/shutter_close.mp3",
    "sound/boss/eye/raise.mp3",          "sound/boss/eye/lower.mp3",
    "sound/boss/eye/happy.mp3",          "sound/boss/eye/crack.mp3",
    "sound/boss/eye/shutter_calibrating.mp3", "sound/boss/eye/shutter_rise.mp3",
    "sound/boss/eye/fire.mp3"};

// Frame 0 is the blank shutter, 1 to 5 the shutter's frames.
std::string ShutterFrame(int frame) {
    return frame == 0 ? "blank.png" : "Eye_Cannon_Shutter_" + std::to_string(frame) + ".png";
}

// Back easing pulls slightly the wrong way at the start and overshoots before settling, so a move
// passes a little beyond both of its end points.
ActionInterval* Eased(ActionInterval* action) { return EaseBackInOut::create(action); }

Sprite* FloorTile(int bossNumber) {
    Sprite* tile = Sprite::createWithSpriteFrameName(RandomSpriteGetter::GetFloorFrameByPhase(bossNumber));
    // A null tile is passed on to init, which then fails as a whole.
    if (tile != nullptr) {
        tile->setRotation(Zavediduver::EasyRandom::RandRightAngleRotation());
    }
    return tile;
}

} // namespace

BossEye* BossEye::create(int bossNumber) { return createObject<BossEye>(bossNumber); }

void BossEye::PreloadAudio() {
    for (const char* path : kSounds) {
        AudioEngineEx::Preload(path);
    }
}

bool BossEye::init(int bossNumber) {
    if (!Sprite::init()) {
        return false;
    }
    PreloadAudio();
    m_bossNumber = bossNumber;
    m_stencil = DrawNode::create(2.0f);
    // The pupil group shows only inside this circle. Scaling the stencil changes the opening: 1.6
    // in the cannon pose widens the radius from 29 to 46.4.
    m_stencil->drawSolidCircle(Vec2(0, 0), 29.0f, 0.0f, 50, 1.0f, 1.0f, Color4F{0, 0, 0, 1});
    m_clipper = ClippingNode::create(m_stencil);
    m_bulb = Sprite::createWithSpriteFrameName("Eye_Bulb_1.png");
    m_innerEye = Sprite::createWithSpriteFrameName("inner eye whole.png");
    m_glow = Sprite::createWithSpriteFrameName("Eye_Pupil_Glow.png");
    m_shutter = Sprite::createWithSpriteFrameName(ShutterFrame(1));
    m_bottomFloor = FloorTile(bossNumber);
    m_topFloor = FloorTile(bossNumber);
    if (m_clipper == nullptr || m_bulb == nullptr || m_innerEye == nullptr ||
        m_glow == nullptr || m_shutter == nullptr || m_bottomFloor == nullptr ||
        m_topFloor == nullptr) {
        return false;
    }
    m_shutter->setColor(kShutterColour);
    m_glow->setColor(kGlowColour);
    m_clipper->setContentSize(m_innerEye->getContentSize());
    m_clipper->addChild(m_innerEye);
    m_clipper->addChild(m_glow);
    m_clipper->addChild(m_shutter);
    // The lid lies one tile above the eye's origin. With 160-unit tiles and a hidden y of 0, the
    // bottom tile is at 0 and the lid at 160; once the eye has risen to 160, the bottom tile fills
    // the place the lid had.
    m_topFloor->setPosition(0.0f, m_topFloor->getContentSize().height);
    addChild(m_bottomFloor);
    addChild(m_bulb);
    addChild(m_clipper);
    addChild(m_topFloor);
    m_clipper->setVisible(false);
    m_bulb->setVisible(false);
    return true;
}

// Only records and places; actions built earlier keep the positions they were given.
void BossEye::SetPositionTileAligned(const Vec2& p, float tile) {
    m_hiddenPosition = p;
    m_shownPosition = Vec2(p.x, p.y + tile);
    setPosition(p);
}

void BossEye::ShowEye() {
    m_clipper->setVisible(true);
    m_bulb->setVisible(true);
}

void BossEye::HideEye() {
    m_clipper->setVisible(false);
    m_bulb->setVisible(false);
}

// Puts the pupil back to idle: frame 1, centred, normal opening, opaque glow. The shutter's
// rotation and the scales of shutter and glow are not touched, so an animation that changes those
// has to undo them itself, as GetPupilLookDownAnim and GetReversedCrackedAnim do.
void BossEye::ShowGeneric() {
    m_stencil->setScale(1.0f);
    m_stencil->setPosition(0.0f, 0.0f);
    m_shutter->setSpriteFrame(ShutterFrame(1));
    m_shutter->setPosition(0.0f, 0.0f);
    m_shutter->setColor(kShutterColour);
    m_glow->setOpacity(255);
    m_glow->setPosition(0.0f, 0.0f);
}

void BossEye::ShowCannon() {
    ShowGeneric();
    // Has to follow ShowGeneric, which would set the scale back to 1 and the glow to opaque.
    m_stencil->setScale(1.6f);
    m_glow->setOpacity(0);
}

void BossEye::ShowSpawned() {
    ShowEye();
    const float h = m_topFloor->getContentSize().height;
    // Sets the lid directly to the end state that GetHideFloor animates to, with the same two
    // cases; keep the numbers in both places equal.
    if (m_bottomFloor->isVisible()) {
        m_topFloor->setScale(0.7f);
        m_topFloor->setPosition(0.0f, -h / 2.0f);
        m_topFloor->setVisible(false);
    } else {
        m_topFloor->setPosition(0.0f, h / 2.0f + 30.0f);
    }
    ShowGeneric();
    // Has to follow ShowGeneric, which puts frame 1 on the shutter.
    SetBlankShutter();
    setPosition(m_shownPosition);
}

void BossEye::HideBottomFloor() { m_bottomFloor->setVisible(false); }

void BossEye::SetBlankShutter() { m_shutter->setSpriteFrame(ShutterFrame(0)); }

// The stencil moves with the shutter so that the opening stays around it; the inner eye keeps its
// place and a different part of it shows through.
void BossEye::SetShutterPosition(const Vec2& p) {
    m_shutter->setPosition(p);
    m_stencil->setPosition(p);
    m_glow->setPosition(p);
}

// While following, update rewrites the pupil's position each frame, so it competes with an action
// from GetPupilMoveAction for the same three nodes.
void BossEye::StartFollow() {
    m_following = true;
    scheduleUpdate();
}

// The pupil stays where the last update put it. ShowGeneric centres it again but leaves the
// shutter's rotation.
void BossEye::StopFollow() {
    m_following = false;
    unscheduleUpdate();
}

void BossEye::update(float) {
    if (!m_following) {
        return;
    }
    // The distance is measured in the world, the pupil placed in the eye's own space.
    Vec2 d = m_followPos - convertToWorldSpace(Vec2(0, 0));
    // Written as a negated comparison so that a NaN distance also takes this branch and centres
    // the pupil. It also keeps a zero vector away from normalize.
    if (!(d.length() >= kFollowReach)) {
        SetShutterPosition(Vec2(0, 0));
        m_shutter->setRotation(0.0f);
        return;
    }
    d.normalize();
    // The offset has a fixed length and only its direction varies. For d = (30, 40) the length is
    // 50, the unit vector (0.6, 0.8), the offset (24, 32) and the rotation about 53.1 degrees.
    const Vec2 offset = d * kFollowReach;
    SetShutterPosition(offset);
    m_shutter->setRotation(std::atan2(offset.y, offset.x) * kDegreesPerRadian);
}

FiniteTimeAction* BossEye::Sound(const char* path) { return BossActions::SoundAt(getParent(), path); }

// Lets an action run on the eye while it drives the shutter. Frame changes, scales and rotations
// need this wrapper, or they would act on the eye sprite itself.
FiniteTimeAction* BossEye::OnShutter(FiniteTimeAction* action) {
    return TargetedAction::create(m_shutter, action);
}

// The result changes the frame of whatever node it runs on, so callers wrap it in OnShutter.
FiniteTimeAction* BossEye::ShutterFrames(std::initializer_list<int> frames, float delay) {
    std::vector<std::string> names;
    for (int frame : frames) {
        names.push_back(ShutterFrame(frame));
    }
    return BossActions::Frames(names, delay);
}

FiniteTimeAction* BossEye::ShowEyeCall() {
    return CallFunc::create([this] { ShowEye(); });
}

// The pose is applied when the sequence reaches this step, not when the action is built. The
// callback keeps a plain pointer to the eye, so the action must not outlive it.
FiniteTimeAction* BossEye::GenericPoseCall(bool blankShutter) {
    return CallFunc::create([this, blankShutter] {
        ShowGeneric();
        if (blankShutter) {
            SetBlankShutter();
        }
    });
}

// Whether the bottom tile is visible is read while building, so call HideBottomFloor before this.
// With a lid 160 high, the lid either shrinks to 0.7, sinks to y = -80 and is hidden, or moves to
// y = 110 and stays visible.
FiniteTimeAction* BossEye::GetHideFloor(float t) {
    const float h = m_topFloor->getContentSize().height;
    if (m_bottomFloor->isVisible()) {
        return TargetedAction::create(
            m_topFloor,
            Sequence::create({Spawn::create({ScaleTo::create(t, 0.7f),
                                             MoveTo::create(t, Vec2(0.0f, -h / 2.0f))}),
                              Hide::create()}));
    }
    return TargetedAction::create(m_topFloor, MoveTo::create(t, Vec2(0.0f, h / 2.0f + 30.0f)));
}

FiniteTimeAction* BossEye::GetShowFloor(float t) {
    const float h = m_topFloor->getContentSize().height;
    if (m_bottomFloor->isVisible()) {
        // Show comes first because GetHideFloor ended this case with Hide; otherwise the lid would
        // grow back unseen.
        return TargetedAction::create(
            m_topFloor,
            Sequence::create({Show::create(), Spawn::create({MoveTo::create(t, Vec2(0.0f, h)),
                                                             ScaleTo::create(t, 1.0f)})}));
    }
    return TargetedAction::create(m_topFloor, MoveTo::create(t, Vec2(0.0f, h)));
}

// The lid takes 0.15 s and the rise the rest of t; the pupil animation then runs on past t. The
// shutter is blanked before the rise because GetPupilDialate opens from frame 0.
FiniteTimeAction* BossEye::PlaySpawn(float t) {
    return Sequence::create({ShowEyeCall(), GetHideFloor(0.15f), GenericPoseCall(true),
                             Sound("sound/boss/eye/raise.mp3"),
                             Eased(MoveTo::create(t - 0.15f, m_shownPosition)),
                             GetPupilDialate()});
}

// Unlike PlaySpawn, the lid and the rise start together, so the rise gets the whole of t. Moves
// shorter than half a second stay silent.
FiniteTimeAction* BossEye::PlayShow(float t) {
    std::vector<FiniteTimeAction*> parts = {ShowEyeCall(), GetHideFloor(0.15f)};
    if (t >= 0.5f) {
        parts.push_back(Sound("sound/boss/eye/raise.mp3"));
    }
    parts.push_back(Eased(MoveTo::create(t, m_shownPosition)));
    return Spawn::create(parts);
}

FiniteTimeAction* BossEye::PlayHide(float t) {
    // Centres the pupil and restores the normal opening as the descent begins, whatever pose the
    // eye was in.
    std::vector<FiniteTimeAction*> parts = {GenericPoseCall(false)};
    if (t >= 0.5f) {
        parts.push_back(Sound("sound/boss/eye/lower.mp3"));
    }
    parts.push_back(Eased(MoveTo::create(t - 0.15f, m_hiddenPosition)));
    parts.push_back(GetShowFloor(0.15f));
    return Spawn::create(parts);
}

// Opens from blank through frames 4, 3 and 2, waits half a second, then closes through 3 and 2 to
// the idle frame 1, the same frame ShowGeneric sets.
FiniteTimeAction* BossEye::GetPupilDialate() {
    return OnShutter(Sequence::create({Sound("sound/boss/eye/shutter_open.mp3"),
                                       ShutterFrames({0, 4, 3, 2}, 1.0f / 24.0f),
                                       DelayTime::create(0.5f),
                                       Sound("sound/boss/eye/shutter_close.mp3"),
                                       ShutterFrames({3, 2, 1}, 1.0f / 12.0f)}));
}

// Holds frame 2 for the given time and returns to frame 1, so it fits between idle poses.
FiniteTimeAction* BossEye::GetShortPupilsDialate(float hold) {
    return OnShutter(Sequence::create({Sound("sound/boss/eye/shutter_close.mp3"),
                                       ShutterFrames({2}, 1.0f / 24.0f),
                                       DelayTime::create(hold),
                                       Sound("sound/boss/eye/shutter_close.mp3"),
                                       ShutterFrames({1}, 1.0f / 24.0f)}));
}

// Starts from the idle pose so that the glow fades from opaque and the opening grows from 1,
// wherever an earlier animation left them. Both end at the values ShowCannon sets, 0 and 1.6.
FiniteTimeAction* BossEye::GetCannonTransformAnim() {
    return Sequence::create(
        {GenericPoseCall(false),
         Spawn::create({TargetedAction::create(m_glow, EaseIn::create(FadeOut::create(kCannonFormTime), 3.0f)),
                        TargetedAction::create(m_stencil, EaseIn::create(ScaleTo::create(kCannonFormTime, 1.6f), 3.0f)),
                        Sound("sound/boss/eye/cannon_transform.mp3"),
                        OnShutter(ShutterFrames({1, 2, 3, 4, 5, 0}, 1.0f / 18.0f))})});
}

// Plays the shutter frames of GetCannonTransformAnim backwards. ShowCannon comes first so that the
// glow has an opacity of 0 to fade in from and the opening a scale of 1.6 to shrink from.
FiniteTimeAction* BossEye::GetCannonDeTransformAnim() {
    return Sequence::create(
        {CallFunc::create([this] { ShowCannon(); }),
         Spawn::create({TargetedAction::create(m_glow, EaseOut::create(FadeIn::create(kCannonFormTime), 3.0f)),
                        TargetedAction::create(m_stencil, EaseOut::create(ScaleTo::create(kCannonFormTime, 1.0f), 3.0f)),
                        Sound("sound/boss/eye/cannon_transform.mp3"),
                        OnShutter(ShutterFrames({0, 5, 4, 3, 2, 1}, 1.0f / 18.0f))})});
}

FiniteTimeAction* BossEye::PlayTransformCannon() { return Spawn::create({GetCannonTransformAnim()}); }

// Below 0.3 s there is no time to split off, so rise and transform run together. Otherwise 0.3 s
// of t is set aside for the transform: t = 1 gives a rise of 0.7 s and then about 0.43 s of
// transform, 1.13 s in all.
FiniteTimeAction* BossEye::PlayCannonPopUp(float t) {
    if (t < 0.3f) {
        return Spawn::create({PlayShow(t), GetCannonTransformAnim()});
    }
    return Sequence::create({ShowEyeCall(), PlayShow(t - 0.3f), GetCannonTransformAnim()});
}

// The cannon turns back into an eye before it sinks. For t = 1, PlayHide gets 0.7 s; below 0.3 s
// it gets t unchanged, so the time passed on never turns negative.
FiniteTimeAction* BossEye::PlayCannonPopDown(float t) {
    return Sequence::create({GetCannonDeTransformAnim(), PlayHide(t < 0.3f ? t : t - 0.3f)});
}

// A running action keeps its own target and progress, so one instance cannot drive three nodes.
// The argument serves only as a pattern and is not run itself.
FiniteTimeAction* BossEye::GetPupilMoveAction(FiniteTimeAction* action) {
    return Spawn::create({TargetedAction::create(m_shutter, action->clone()),
                          TargetedAction::create(m_stencil, action->clone()),
                          TargetedAction::create(m_glow, action->clone())});
}

// Six bobs of 0.1 s around the raised position. The targets are absolute, so an eye that is not
// raised is drawn to that position by the first bob.
FiniteTimeAction* BossEye::PlayHappy() {
    const Vec2 shown = m_shownPosition;
    return Spawn::create(
        {Sound("sound/boss/eye/happy.mp3"),
         Repeat::create(Sequence::create({MoveTo::create(0.05f, shown + Vec2(0.0f, 20.0f)),
                                          MoveTo::create(0.05f, shown)}),
                        6)});
}

FiniteTimeAction* BossEye::PlayAngry() { return GetShortPupilsDialate(0.4f); }

FiniteTimeAction* BossEye::GetPupilShakeAnim(float t) {
    // One swing lasts 0.1 s, and the added 1 gives at least one swing for t = 0. For t = 1 the
    // requested count is 11, or 1.1 s of shaking.
    const unsigned int shakes = BossActions::BoundedCount(t / 0.1f + 1.0f);
    return Spawn::create(
        {GetShortPupilsDialate(t),
         GetPupilMoveAction(Repeat::create(Sequence::create({MoveTo::create(0.05f, Vec2(10.0f, 0.0f)),
                                                             MoveTo::create(0.05f, Vec2(0.0f, 0.0f))}),
                                           shakes))});
}

FiniteTimeAction* BossEye::PlaySpawningTraps(float t) {
    return Sequence::create({Sound("sound/boss/eye/shutter_calibrating.mp3"), GetPupilShakeAnim(t),
                             DelayTime::create(0.5f)});
}

// Moves the pupil up and shrinks it to 0.8 while the shutter holds frame 2. The pupil stays up
// afterwards, so GetPupilLookDownAnim has to follow.
FiniteTimeAction* BossEye::GetPupilLookUpAnim() {
    return Spawn::create({GetShortPupilsDialate(0.4f),
                          GetPupilMoveAction(Spawn::create({MoveTo::create(0.1f, Vec2(0.0f, 40.0f)),
                                                            ScaleTo::create(0.1f, 0.8f)}))});
}

FiniteTimeAction* BossEye::GetPupilLookDownAnim() {
    return GetPupilMoveAction(
        Spawn::create({MoveTo::create(0.1f, Vec2(0.0f, 0.0f)), ScaleTo::create(0.1f, 1.0f)}));
}

// The look up lasts as long as its shutter part, 0.4 s plus two frames of 1/24 s; with the pause
// and the 0.1 s look down the whole takes about 0.98 s.
FiniteTimeAction* BossEye::PlaySpawningBombs() {
    return Sequence::create({Sound("sound/boss/eye/shutter_rise.mp3"), GetPupilLookUpAnim(),
                             DelayTime::create(0.4f), GetPupilLookDownAnim()});
}

FiniteTimeAction* BossEye::GetCrackedAnim() {
    return OnShutter(Spawn::create({Sound("sound/boss/eye/shutter_shrink.mp3"),
                                    Eased(ScaleTo::create(0.3f, 0.4f)),
                                    Eased(RotateBy::create(0.3f, 360.0f))}));
}

// Undoes GetCrackedAnim: the scale returns to an absolute 1, while the rotation is relative and
// cancels the earlier full turn.
FiniteTimeAction* BossEye::GetReversedCrackedAnim() {
    return OnShutter(Spawn::create({Sound("sound/boss/eye/shutter_shrink.mp3"),
                                    Eased(ScaleTo::create(0.3f, 1.0f)),
                                    Eased(RotateBy::create(0.3f, -360.0f))}));
}

FiniteTimeAction* BossEye::PlaySpikeDamage() {
    return Sequence::create({Spawn::create({Sound("sound/boss/eye/crack.mp3"), GetCrackedAnim()}),
                             DelayTime::create(1.0f),
                             Spawn::create({Sound("sound/boss/eye/crack.mp3"), GetReversedCrackedAnim()})});
}

// The blast sprites join the scene while the action is being built, and the RemoveSelf step inside
// the action is what takes them out again, so the returned action has to be run to its end.
FiniteTimeAction* BossEye::PlayFireDamage() {
    std::vector<FiniteTimeAction*> parts = {GenericPoseCall(false), Sound("sound/boss/eye/fire.mp3")};
    Node* grandparent = getParent() != nullptr ? getParent()->getParent() : nullptr;
    Sprite* left = Sprite::createWithSpriteFrameName("Explosion_Eye_1.png");
    Sprite* right = Sprite::createWithSpriteFrameName("Explosion_Eye_1.png");
    // Without a layer over the boss node there is nowhere to put the blasts; the rest plays.
    if (grandparent != nullptr && left != nullptr && right != nullptr) {
        ActionInterval* explosion = BossActions::Frames(BossActions::Numbered("Explosion_Eye_", 1, 8), 1.0f / 24.0f);
        right->setFlippedX(true);
        const Size s = left->getContentSize();
        const Vec2 b = m_bottomFloor->getPosition();
        // Centres each blast half a tile plus half a blast away from the middle of the bottom
        // tile. With a tile 160 wide and a blast 100 wide that is 130 to either side; the 0.4
        // scale is not counted in the width.
        const float side = m_bottomFloor->getContentSize().width / 2.0f + s.width / 2.0f;
        const Vec2 places[2] = {Vec2(b.x - side, b.y + 50.0f), Vec2(b.x + side, b.y + 50.0f)};
        Sprite* sprites[2] = {left, right};
        for (int i = 0; i < 2; ++i) {
            sprites[i]->setVisible(false);
            sprites[i]->setScale(0.4f);
            // The places are in the eye's space but the sprites live in the grandparent, so they
            // go through world space. They are fixed here and do not follow the jump below.
            sprites[i]->setPosition(grandparent->convertToNodeSpace(convertToWorldSpace(places[i])));
            grandparent->addChild(sprites[i]);
        }
        // Comes after the positioning because the order is derived from each sprite's y in the
        // grandparent.
        if (m_zOrders != nullptr) {
            for (Sprite* sprite : {right, left}) {
                KivoZOrderHelper::SetLocalZOrder(
                    *sprite, m_zOrders->GetIMEUpperZOrderFromPosY(sprite->getPositionY()) + 256);
            }
        }
        for (Sprite* sprite : sprites) {
            // Each sprite gets its own clone of the explosion, since both play at the same time.
            parts.push_back(TargetedAction::create(
                sprite, Sequence::create({Show::create(), DelayTime::create(0.1f),
                                          explosion->clone(), RemoveSelf::create()})));
        }
    }
    parts.push_back(TargetedAction::create(
        m_bulb, Sequence::create({TintTo::create(0.15f, 200, 0, 0), TintTo::create(0.15f, 255, 255, 255)})));
    // Captured while building, so the jump lands exactly where the eye stood then. Up in 0.15 s
    // and down in 0.3 s makes 0.45 s.
    const Vec3 at = getPosition3D();
    parts.push_back(Sequence::create(
        {EaseOut::create(MoveTo::create(0.15f, at + Vec3{0.0f, 160.0f, 0.0f}), 3.0f),
         EaseBounceOut::create(MoveTo::create(0.3f, at))}));
    return Spawn::create(parts);
}

FiniteTimeAction* BossEye::PlayExplodeDamage() { throw std::runtime_error("not implemented"); }
