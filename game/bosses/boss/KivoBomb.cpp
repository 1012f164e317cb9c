/*
 * Draws a bomb with its landing marker and builds the actions for its fall and explosion. The
 * caller runs the returned actions; sinking into a trap door is the exception, started by the last
 * step of the fall. Durations are read from the record when an action is built, so later changes
 * to the record do not affect an action already made.
 */
#include "game/bosses/boss/KivoBomb.h"

#include "app/AudioEngineEx.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "game/bosses/boss/BossActions.h"

using namespace Scena;

KivoBomb* KivoBomb::create(const Zaro::IntervalTrapElement* element) {
    return createObject<KivoBomb>(element);
}

void KivoBomb::PreloadAudio() {
    AudioEngineEx::Preload("sound/boss/bomb/fall.mp3");
    AudioEngineEx::Preload("sound/boss/bomb/explosion.mp3");
}

bool KivoBomb::init(const Zaro::IntervalTrapElement* element) {
    if (element == nullptr || !Sprite::init()) {
        return false;
    }
    m_element = element;
    PreloadAudio();
    setContentSize(Size{160.0f, 160.0f});
    m_bomb = Sprite::createWithSpriteFrameName("Bomb_1.png");
    m_marker = Sprite::createWithSpriteFrameName("Bomb_Marker.png");
    if (m_bomb == nullptr || m_marker == nullptr) {
        return false;
    }
    m_bomb->setPosition(80.0f, 110.0f);
    addChild(m_bomb, 2);
    // The bomb is transparent until the fall has lifted it to its starting height, while the
    // marker can be seen from the start.
    m_bomb->setOpacity(0);
    m_marker->setPosition(80.0f, 80.0f);
    addChild(m_marker, 1);
    return true;
}

FiniteTimeAction* KivoBomb::GetFallIntoTrapAnim() {
    return TargetedAction::create(m_bomb, Spawn::create({MoveBy::create(0.3f, Vec2(0.0f, -32.0f)),
                                                         ScaleTo::create(0.3f, 0.0f)}));
}

FiniteTimeAction* KivoBomb::GetFallAnim() {
    // With a startOffset of 2.0, pulse is 0.4 and one round takes 0.8. Two rounds end at 1.6, so
    // the marker disappears one pulse before the bomb lands.
    const float fall = BossActions::NonNegative(m_element->startOffset);
    const float pulse = fall / 5.0f;
    FiniteTimeAction* round =
        Sequence::create({ScaleTo::create(pulse, 0.8f), ScaleTo::create(pulse, 1.2f)});
    Sprite* bomb = m_bomb;
    // The zero-length move lifts the bomb by kDrop while it is still transparent, so it does not
    // flash on its cell; the eased move then brings it back to where it began. Three frames of
    // 1/12 last 0.25, hence fall / 0.25 repeats: 8 for a fall of 2.0.
    return Spawn::create(
        {TargetedAction::create(m_marker, Sequence::create({Repeat::create(round, 2), Hide::create()})),
         TargetedAction::create(
             m_bomb,
             Spawn::create(
                 {BossActions::SoundAt(getParent(), "sound/boss/bomb/fall.mp3"),
                  Repeat::create(BossActions::Frames({"Bomb_1.png", "Bomb_2.png", "Bomb_3.png"}, 1.0f / 12.0f),
                                 BossActions::BoundedCount(fall / 0.25f)),
                  Sequence::create({Show::create(), MoveBy::create(0.0f, Vec2(0.0f, kDrop)),
                                    CallFunc::create([bomb] { bomb->setOpacity(255); }),
                                    EaseIn::create(MoveBy::create(fall, Vec2(0.0f, -kDrop)), 3.0f),
                                    CallFunc::create([this] {
                                        // Tested on landing, not when the action is built, so
                                        // SetShouldFallIn still takes effect during the fall.
                                        if (m_shouldFallIn) {
                                            runAction(GetFallIntoTrapAnim());
                                        }
                                    })})}))});
}

FiniteTimeAction* KivoBomb::GetExplosionAnim() {
    const float active = BossActions::NonNegative(m_element->activeDuration);
    std::vector<std::string> frames = BossActions::Numbered("Explosion_Bomb_", 1, 11);
    // The blank frame ends the animation on an empty picture. It makes twelve frames with the
    // eleven numbered ones, which is the 12 in the frame time below.
    frames.push_back("blank.png");
    const float w = getContentSize().width;
    // Place sets an absolute point, (80, 180) for the width of 160, so the blast does not depend
    // on where the fall left the bomb. The frames last 1.3 times the active duration in total: 1.3
    // for an active duration of 1.0.
    return TargetedAction::create(
        m_bomb, Sequence::create({Place::create(Vec2(w / 2.0f, w / 2.0f + 100.0f)),
                                  BossActions::SoundAt(getParent(), "sound/boss/bomb/explosion.mp3"),
                                  BossActions::Frames(frames, 1.3f * active / 12.0f)}));
}
