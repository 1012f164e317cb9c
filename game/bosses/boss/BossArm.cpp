/*
 * Moves and animates a boss arm, either by following a point in update or through actions the
 * caller runs. A caller places the arm with SetPositionTileAligned, which also sets the home that
 * PlayDespawn returns to. Several Play builders read positions or change members when they are
 * called, not when their action runs, so each is best built right before it is run. The flying and
 * the dropped sprite are shared through two static pointers, which the set pieces fill and clear.
 */
#include "game/bosses/boss/BossArm.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/characters/DustCreator.h"
#include "game/bosses/boss/BossActions.h"
#include "game/elements/tiles/RandomSpriteGetter.h"
#include "ui/animation/AnimHelper.h"

using namespace Scena;

Sprite* BossArm::m_viz = nullptr;
Sprite* BossArm::m_vivav = nullptr;

namespace {

constexpr float kFrame = 1.0f / 24.0f;
// How far the arm's position stays above the point it follows, slams or grabs.
constexpr float kLift = 130.0f;

// A sprite that one of the process-wide references may point at: leaving the scene, or being
// destroyed, clears the reference that still points at it.
class SharedArmSprite : public Sprite {
public:
    static SharedArmSprite* create(const std::string& frame, Sprite** reference) {
        return createWith<SharedArmSprite>([&](SharedArmSprite& sprite) {
            sprite.m_reference = reference;
            return sprite.initWithSpriteFrameName(frame);
        });
    }
    void onExit() override {
        Forget();
        Sprite::onExit();
    }
    ~SharedArmSprite() override { Forget(); }

private:
    // Clears the reference just when it still names this sprite, so an old sprite that leaves late
    // cannot wipe out its successor.
    void Forget() {
        if (m_reference != nullptr && *m_reference == this) {
            *m_reference = nullptr;
        }
    }
    Sprite** m_reference = nullptr;
};

// Goes through world space, because the two nodes may have different parents. A null space gives
// the world position.
Vec2 InSpaceOf(const Node* space, const Node& node) {
    const Vec2 world = node.getParent() != nullptr
                           ? node.getParent()->convertToWorldSpace(node.getPosition())
                           : node.getPosition();
    return space != nullptr ? space->convertToNodeSpace(world) : world;
}

} // namespace

BossArm* BossArm::create() { return createObject<BossArm>(); }

void BossArm::PreloadAudio() {
    for (const char* path :
         {"sound/boss/arm/arm_raise.mp3", "sound/boss/arm/slam.mp3",
          "sound/boss/arm/transform_up.mp3", "sound/boss/arm/transform_down.mp3",
          "sound/boss/eye/hurt_0.mp3", "sound/cutscene/pole_hit.mp3", "sound/p4/viz_flyin.mp3"}) {
        AudioEngineEx::Preload(path);
    }
}

bool BossArm::init() {
    if (!initWithSpriteFrameName("Arm_Spawn_1.png")) {
        return false;
    }
    PreloadAudio();
    // Must be set before SetPositionTileAligned, which builds the home position from it.
    m_anchorOffset = Vec2(23.0f, 85.0f);
    scheduleUpdate();
    return true;
}

BossArm::~BossArm() {
    // Balances the retain in PlayIdle.
    if (m_idle != nullptr) {
        m_idle->release();
    }
}

void BossArm::SetPositionTileAligned(const Vec2& p) {
    // For p = (100, 300) and a frame 200 high, home is (123, 315): x + 23, and y + 100 - 85. The
    // height is that of the current frame, so choose the frame before placing the arm.
    m_home = Vec3{p.x + m_anchorOffset.x, p.y + getContentSize().height / 2.0f - m_anchorOffset.y,
                  getPositionZ()};
    setPosition3D(m_home);
}

void BossArm::SetOff() {
    setFlippedX(false);
    setSpriteFrame("Arm_Spawn_1.png");
}

void BossArm::SetOffFlipped() {
    setFlippedX(true);
    setSpriteFrame("Arm_Spawn_1.png");
    // Moves the arm from 23 right of the tile point to 23 left of it, mirroring the offset. Each
    // call shifts home again, so call it once after SetPositionTileAligned.
    m_home.x -= 2.0f * m_anchorOffset.x;
    setPosition3D(m_home);
}

void BossArm::SetIdle() { setSpriteFrame("Arm_Idle_1.png"); }

void BossArm::SetPhase(int phase) {
    m_phase = phase;
    for (int i = 0; i < 3; ++i) {
        Sprite* tile = Sprite::createWithSpriteFrameName(RandomSpriteGetter::GetFloorFrameByPhase(phase));
        // A missing frame keeps the tile already in this slot, as the old one is removed after its
        // replacement exists.
        if (tile == nullptr) {
            continue;
        }
        if (m_tiles[i] != nullptr) {
            m_tiles[i]->removeFromParent();
        }
        tile->setRotation(Zavediduver::EasyRandom::RandRightAngleRotation());
        const Size size = tile->getContentSize();
        // The mirrored x is 46 larger, which makes up for the 46 that SetOffFlipped moved the arm
        // to the left. The tiles stack upward from y = 85, one tile height apart. Set the flip
        // before the phase, since the tiles are not moved later.
        tile->setPosition((IsMirrored() ? 126.0f : 80.0f) + size.width / 2.0f,
                          85.0f + static_cast<float>(i) * size.height + size.height / 2.0f);
        addChild(tile);
        m_tiles[i] = tile;
    }
}

void BossArm::StopIdle() {
    // The pointer stays retained after the stop, so a repeated call still passes a live action.
    if (m_idle != nullptr) {
        stopAction(m_idle);
    }
}

void BossArm::update(float dt) {
    if (!m_following) {
        return;
    }
    const Vec2 target = m_followPoint + Vec2(0.0f, kLift);
    Vec2 direction = target - getPosition();
    const float scale = getParent() != nullptr ? getParent()->getScale() : 1.0f;
    // Within 5 units the arm rests, which keeps it from trembling around the target and avoids
    // normalizing a zero vector. The negated test also stops on NaN, and a zero scale would divide
    // by zero below.
    if (!(direction.length() >= 5.0f) || scale == 0.0f) {
        return;
    }
    direction.normalize();
    // Dividing by the parent's scale keeps the speed seen outside the parent the same: at scale
    // 0.5 the arm covers 360 units a second in the parent's space.
    setPosition(getPosition() + direction * (m_followSpeed * dt / scale));
}

FiniteTimeAction* BossArm::Sound(const char* path) { return BossActions::SoundAt(getParent(), path); }

FiniteTimeAction* BossArm::TilesFade(float t, bool in) {
    std::vector<FiniteTimeAction*> fades;
    for (Sprite* tile : m_tiles) {
        if (tile != nullptr) {
            // The cast gives both branches of the conditional a common pointer type.
            fades.push_back(TargetedAction::create(
                tile, in ? static_cast<ActionInterval*>(FadeIn::create(t)) : FadeOut::create(t)));
        }
    }
    if (fades.empty()) {
        // An empty step, so that callers can put the result into a sequence before SetPhase has
        // made any tiles.
        return DelayTime::create(0.0f);
    }
    return Spawn::create(fades);
}

// Retains the loop so that StopIdle can still name it later. A new call replaces the pointer
// without stopping the earlier loop, so call StopIdle first if one is running.
Action* BossArm::PlayIdle() {
    ActionInterval* loop = BossActions::Frames(BossActions::Numbered("Arm_Idle_", 1, 23), kFrame);
    RepeatForever* idle = RepeatForever::create(loop);
    if (m_idle != nullptr) {
        m_idle->release();
    }
    m_idle = idle;
    if (m_idle != nullptr) {
        m_idle->retain();
    }
    return idle;
}

// Fades the floor tiles away to uncover the arm, then ends on the first idle frame so that
// PlayIdle can take over without a jump.
FiniteTimeAction* BossArm::PlaySpawn(float t) {
    std::vector<std::string> frames = BossActions::Numbered("Arm_Spawn_", 1, 11);
    frames.push_back("Arm_Idle_1.png");
    return Sequence::create({TilesFade(t, false), Sound("sound/boss/arm/transform_up.mp3"),
                             BossActions::Frames(frames, kFrame)});
}

FiniteTimeAction* BossArm::PlayDespawn() {
    // Cleared while building, as update would otherwise pull the arm away from home during the
    // move.
    m_following = false;
    std::vector<std::string> frames = {"Arm_Idle_1.png"};
    for (const std::string& name : BossActions::Numbered("Arm_Spawn_", 11, 1)) {
        frames.push_back(name);
    }
    return Sequence::create({EaseOut::create(MoveTo::create(0.3f, m_home), 3.0f),
                             DelayTime::create(0.3f), Sound("sound/boss/arm/transform_down.mp3"),
                             BossActions::Frames(frames, kFrame), TilesFade(0.4f, true)});
}

// The follow point is read here, so later SetFollowPos calls do not change where this slam lands.
FiniteTimeAction* BossArm::PlaySlam(float t) {
    std::vector<FiniteTimeAction*> steps = {
        MoveTo::create(0.1f, Vec3{m_followPoint.x, m_followPoint.y + kLift, getPositionZ()}),
        Sound("sound/boss/arm/arm_raise.mp3"),
        BossActions::Frames(BossActions::Numbered("Arm_Slam_", 1, 5), kFrame)};
    // The number of frames of 1/24 s to hold: t = 0.5 gives 13, about 0.54 s. A negative t such as
    // -1 gives 0, and the hold is left out.
    const unsigned int hold = BossActions::BoundedCount(24.0f * t + 1.0f);
    if (hold >= 1) {
        steps.push_back(Repeat::create(BossActions::Frames({"Arm_Slam_5.png"}, kFrame), hold));
    }
    // Sound, falling frames, dust and shake start together, so the impact reads as one event.
    steps.push_back(Spawn::create({Sound("sound/boss/arm/slam.mp3"),
                                   BossActions::Frames(BossActions::Numbered("Arm_Slam_", 6, 9), kFrame),
                                   CallFunc::create([this] { KickUpDust(); }),
                                   AnimHelper::CreateVerticalScreenShake()}));
    return Sequence::create(steps);
}

void BossArm::KickUpDust() {
    Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    const float h = getContentSize().height;
    const struct {
        Vec2 offset;
        int zOrder;
        bool mirrored;
    } puffs[] = {{Vec2(-80.0f, 100.0f - h / 2.0f), -10, false}, {Vec2(120.0f, 100.0f - h / 2.0f), -1, true}};
    for (const auto& puff : puffs) {
        Sprite* dust = Sprite::create();
        if (dust == nullptr) {
            continue;
        }
        dust->setPosition(getPosition() + puff.offset);
        if (puff.mirrored) {
            dust->setScaleX(-1.0f);
        }
        parent->addChild(dust, puff.zOrder);
        dust->runAction(DustCreator::CreateDustDirectionalLarge());
    }
}

// The tint returns to white and the scale to 1, but the push of (-30, 30) remains, so the arm ends
// away from where it was hit.
FiniteTimeAction* BossArm::PlayHurt() {
    return Sequence::create(
        {BossActions::Frames(BossActions::Numbered("Arm_Slam_", 6, 9), kFrame),
         TintTo::create(0.05f, 255, 0, 0), BossActions::Frames({"Arm_Hit_1.png"}, kFrame),
         Sound("sound/boss/eye/hurt_0.mp3"),
         Spawn::create({AnimHelper::CreateHorizontalScreenShake(),
                        Repeat::create(Sequence::create({ScaleTo::create(0.05f, 1.1f),
                                                         ScaleTo::create(0.05f, 1.0f)}),
                                       4),
                        EaseOut::create(MoveBy::create(0.1f, Vec2(-30.0f, 30.0f)), 3.0f)}),
         TintTo::create(0.05f, 255, 255, 255)});
}

FiniteTimeAction* BossArm::PlayGrabVivav(const Vec2& grab, const Vec2& carry) {
    // Kept for ImpactCall, which later drops the player sprite back at this point.
    m_grabPoint = grab;
    return Sequence::create({EaseIn::create(MoveTo::create(1.0f, grab + Vec2(0.0f, kLift)), 2.0f),
                             CallFunc::create([this] {
                                 // The idle loop has to end first, or its next frame would replace
                                 // the grab frame.
                                 StopIdle();
                                 setSpriteFrame("Arm_Vivav_Grab.png");
                             }),
                             EaseIn::create(MoveTo::create(1.0f, carry), 2.0f)});
}

FiniteTimeAction* BossArm::PlayGrabViz() {
    if (m_viz == nullptr) {
        return DelayTime::create(0.0f);
    }
    // The target is fixed when the action is built; the arm does not chase a sprite that moves
    // during the second of travel.
    const Vec2 target = InSpaceOf(getParent(), *m_viz) + Vec2(0.0f, kLift);
    return Sequence::create({MoveTo::create(1.0f, target), CallFunc::create([this] {
                                 StopIdle();
                                 // Checked again because the sprite may have left the scene, and
                                 // cleared the pointer, while the arm was moving.
                                 if (m_viz != nullptr) {
                                     Sprite* viz = m_viz;
                                     m_viz = nullptr;
                                     viz->removeFromParent();
                                 }
                                 setSpriteFrame("Arm_Viz_Grab.png");
                             })});
}

// The work sits in a call so that it uses the flying sprite's position at the moment of impact,
// not at build time.
FiniteTimeAction* BossArm::ImpactCall() {
    return CallFunc::create([this] {
        Node* parent = getParent();
        if (m_viz == nullptr || parent == nullptr) {
            return;
        }
        m_viz->setSpriteFrame("viz_hurt.png");
        const Vec2 vizAt = m_viz->getPosition();
        if (Sprite* board = Sprite::createWithSpriteFrameName("viz_hoverboard.png")) {
            board->setPosition(vizAt + Vec2(0.0f, -50.0f));
            parent->addChild(board);
            board->runAction(Sequence::create(
                {Spawn::create({RotateBy::create(2.0f, Zavediduver::EasyRandom::RandFloat(720.0f, 1440.0f)),
                                MoveBy::create(2.0f, Vec2(1000.0f, 1000.0f))}),
                 RemoveSelf::create()}));
        }
        if (Sprite* dropped = SharedArmSprite::create("vivav_dropped.png", &m_vivav)) {
            parent->addChild(dropped);
            m_vivav = dropped;
            dropped->setFlippedX(m_grabPoint.x > vizAt.x - 750.0f);
            dropped->setPosition(vizAt);
            dropped->runAction(Spawn::create({EaseBounceOut::create(MoveTo::create(1.0f, m_grabPoint)),
                                              EaseOut::create(RotateBy::create(1.0f, 360.0f), 3.0f)}));
        }
    });
}

FiniteTimeAction* BossArm::PlayVizSmash() {
    Node* parent = getParent();
    // A flying sprite that is still in the scene is reused; otherwise one is made, drawn just
    // above the arm.
    if (m_viz == nullptr && parent != nullptr) {
        if (Sprite* viz = SharedArmSprite::create("viz_fly.png", &m_viz)) {
            viz->setScale(getScaleX(), getScaleY());
            parent->addChild(viz, getLocalZOrder() + 1);
            m_viz = viz;
        }
    }
    // Without a parent or the sprite's frame, the arm just plays the hurt animation and does not
    // fade out.
    if (m_viz == nullptr) {
        return PlayHurt();
    }
    Sprite* viz = m_viz;
    viz->setSpriteFrame("viz_fly.png");
    // The flight starts 1000 left of and 500 above the arm's place at build time, and takes 1 s to
    // reach a point 100 below that place.
    viz->setPosition(getPosition() + Vec2(-1000.0f, 500.0f));
    // After the hit the flyer rises 250 and falls 350 in 1.5 s, ending 100 lower, while it drifts
    // 700 to the left over 2.2 s. The spin also lasts 1.5 s and so ends at the landing. The arm
    // fades once all of this is over.
    return Sequence::create(
        {Sound("sound/p4/viz_flyin.mp3"),
         TargetedAction::create(viz, MoveTo::create(1.0f, getPosition() + Vec2(0.0f, -100.0f))),
         Spawn::create(
             {PlayHurt(),
              TargetedAction::create(
                  viz,
                  Spawn::create(
                      {ImpactCall(), AnimHelper::CreateHorizontalScreenShake(),
                       RotateBy::create(1.5f, Zavediduver::EasyRandom::RandFloat(720.0f, 1440.0f)),
                       Sequence::create({EaseOut::create(MoveBy::create(0.75f, Vec2(0.0f, 250.0f)), 3.0f),
                                         EaseIn::create(MoveBy::create(0.75f, Vec2(0.0f, -350.0f)), 3.0f),
                                         CallFunc::create([viz] {
                                             viz->setSpriteFrame("viz_unconscious.png");
                                             // The spin is a random angle, so the rotation is
                                             // reset to lay the sprite level.
                                             viz->setRotation(0.0f);
                                         }),
                                         Sound("sound/cutscene/pole_hit.mp3")}),
                       EaseOut::create(MoveBy::create(2.2f, Vec2(-700.0f, 0.0f)), 3.0f)}))}),
         FadeOut::create(2.0f)});
}

FiniteTimeAction* BossArm::PlayEscape() {
    if (m_vivav != nullptr) {
        Sprite* dropped = m_vivav;
        // Cleared before the removal, so the static pointer is already null when the sprite's
        // onExit runs. The sprite vanishes when the action is built, not when it starts.
        m_vivav = nullptr;
        dropped->removeFromParent();
    }
    return Sequence::create({EaseIn::create(MoveBy::create(2.0f, Vec2(1000.0f, 1000.0f)), 2.0f),
                             FadeOut::create(0.1f)});
}
