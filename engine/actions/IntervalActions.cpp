/*
 * Changes one property of a node over a set duration. init stores the arguments, startWithTarget
 * reads the node's current value as the starting point, and update computes the value for a given
 * progress and writes it to the node. Since the starting point is read at each start, an action
 * can be repeated and then works from wherever the node is by then. Progress may leave the range 0
 * to 1 under an easing, and a progress of exactly 1 is treated apart so that rounding cannot miss
 * the end value.
 */
#include "engine/actions/IntervalActions.h"

#include "engine/actions/Animation.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Scena {

namespace {

// start + (end - start) * progress, landing exactly on end at progress 1.
float interpolate(float start, float end, float progress) {
    return progress == 1.0f ? end : start + (end - start) * progress;
}

// Fractions are cut off, so 0 to 255 at 0.5 gives 127. The clamp is needed for easings that
// overshoot: 200 to 255 at 1.1 is 260.5, which does not fit a byte, and converting it without the
// clamp would be undefined.
uint8_t interpolateByte(uint8_t start, uint8_t end, float progress) {
    if (progress == 1.0f) {
        return end;
    }
    const float value = float(start) + (float(end) - float(start)) * progress;
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

} // namespace

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    // The flag false means that z is left alone, which is different from a z delta of 0 in the
    // Vec3 version, where the action still writes z.
    return createObject<MoveBy>(duration, Vec3{delta.x, delta.y, 0.0f}, false);
}

MoveBy* MoveBy::create(float duration, const Vec3& delta) {
    return createObject<MoveBy>(duration, delta, true);
}

bool MoveBy::init(float duration, const Vec3& delta, bool moveZ) {
    m_delta = delta;
    m_moveZ = moveZ;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition3D();
    m_previous = m_start;
    // Cleared on each start, because shifts collected in an earlier run are already part of the
    // new starting position.
    m_carried = Vec3{};
    m_end = m_start + m_delta;
}

void MoveBy::update(float progress) {
    const Vec3 current = m_target->getPosition3D();
    // What moved the node since this action last placed it (other moves) is carried along.
    m_carried = m_carried + (current - m_previous);
    const Vec3 own = progress == 1.0f ? m_end : m_start + m_delta * progress;
    Vec3 next = own + m_carried;
    if (!m_moveZ) {
        // Takes the z the node has now, so something else can change z while this action moves x
        // and y.
        next.z = current.z;
    }
    m_target->setPosition3D(next);
    // Has to be the value just written, carried part included; otherwise the next update would
    // count the same shift twice.
    m_previous = next;
}

MoveBy* MoveBy::clone() const {
    return createObject<MoveBy>(getDuration(), m_delta, m_moveZ);
}

MoveBy* MoveBy::reverse() const {
    // Built directly rather than through create, so that the z flag is kept as it is.
    return createObject<MoveBy>(getDuration(), Vec3{} - m_delta, m_moveZ);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createObject<MoveTo>(duration, Vec3{position.x, position.y, 0.0f}, false);
}

MoveTo* MoveTo::create(float duration, const Vec3& position) {
    return createObject<MoveTo>(duration, position, true);
}

bool MoveTo::init(float duration, const Vec3& position, bool moveZ) {
    m_position = position;
    // The delta is not known before the node is, so zero stands in for it until startWithTarget.
    return MoveBy::init(duration, Vec3{}, moveZ);
}

void MoveTo::startWithTarget(Node* target) {
    Vec3 end = m_position;
    if (!m_moveZ) {
        end.z = target->getPositionZ();
    }
    // The delta has to be set before the base start, which derives m_end from it. m_end is then
    // replaced by the exact position, since start + (end - start) can differ from end by rounding.
    // Shifts from other moves are still added on top of it.
    m_delta = end - target->getPosition3D();
    MoveBy::startWithTarget(target);
    m_end = end;
}

MoveTo* MoveTo::clone() const {
    return createObject<MoveTo>(getDuration(), m_position, m_moveZ);
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return createObject<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createObject<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    // The arguments are kept apart from the end values because ScaleBy reads them as factors and
    // computes its own ends at each start. They also let clone pass on what the caller gave.
    m_argumentX = scaleX;
    m_argumentY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_endX = m_argumentX;
    m_endY = m_argumentY;
}

void ScaleTo::update(float progress) {
    // A uniform scale goes through the uniform setter, another through the two axis setters,
    // so that a node overriding either hears it.
    if (m_startX == m_startY && m_endX == m_endY) {
        m_target->setScale(interpolate(m_startX, m_endX, progress));
        return;
    }
    m_target->setScaleX(interpolate(m_startX, m_endX, progress));
    m_target->setScaleY(interpolate(m_startY, m_endY, progress));
}

ScaleTo* ScaleTo::clone() const {
    return create(getDuration(), m_argumentX, m_argumentY);
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return createObject<ScaleBy>(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createObject<ScaleBy>(duration, factorX, factorY);
}

// The base start reads the current scale and sets the ends to the raw arguments; both are then
// replaced by products. A node at scale 2 with factor 1.5 ends at 3, and a second run would take
// it to 4.5.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_argumentX;
    m_endY = m_startY * m_argumentY;
}

ScaleBy* ScaleBy::clone() const {
    return create(getDuration(), m_argumentX, m_argumentY);
}

// The inverse factor undoes the scaling: 4 becomes 0.25.
ScaleBy* ScaleBy::reverse() const {
    return create(getDuration(), 1.0f / m_argumentX, 1.0f / m_argumentY);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createObject<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    m_degrees = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
    m_end = m_start + m_degrees;
}

// Writes an absolute angle computed from the start, so a rotation set by something else during the
// run is overwritten at the next update, unlike in MoveBy.
void RotateBy::update(float progress) {
    m_target->setRotation(interpolate(m_start, m_end, progress));
}

RotateBy* RotateBy::clone() const {
    return create(getDuration(), m_degrees);
}

RotateBy* RotateBy::reverse() const {
    return create(getDuration(), -m_degrees);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return createObject<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // Reads the degrees as the final angle instead of a change. The turn follows the plain numbers
    // and not the shorter way round: from 350 to 10 it goes back through 340 degrees.
    m_end = m_degrees;
}

RotateTo* RotateTo::clone() const {
    return create(getDuration(), m_degrees);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createObject<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    m_end = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Only the start is read from the node, the end is fixed in init. FadeIn and FadeOut therefore
    // begin at the opacity the node has, and a FadeIn on a fully opaque node changes nothing.
    m_start = target->getOpacity();
}

void FadeTo::update(float progress) {
    m_target->setOpacity(interpolateByte(m_start, m_end, progress));
}

FadeTo* FadeTo::clone() const {
    return create(getDuration(), m_end);
}

FadeIn* FadeIn::create(float duration) {
    return createObject<FadeIn>(duration, uint8_t{255});
}

FadeIn* FadeIn::clone() const {
    return create(getDuration());
}

ActionInterval* FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
    return createObject<FadeOut>(duration, uint8_t{0});
}

FadeOut* FadeOut::clone() const {
    return create(getDuration());
}

ActionInterval* FadeOut::reverse() const {
    return FadeIn::create(getDuration());
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return createObject<TintTo>(duration, Color3B{red, green, blue});
}

bool TintTo::init(float duration, const Color3B& color) {
    m_end = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float progress) {
    // Each channel runs on its own from its start to its end, and they all arrive together at
    // progress 1.
    m_target->setColor({interpolateByte(m_start.r, m_end.r, progress),
                        interpolateByte(m_start.g, m_end.g, progress),
                        interpolateByte(m_start.b, m_end.b, progress)});
}

TintTo* TintTo::clone() const {
    return createObject<TintTo>(getDuration(), m_end);
}

Blink* Blink::create(float duration, int times) {
    return createObject<Blink>(duration, times);
}

bool Blink::init(float duration, int times) {
    // A negative count becomes 0, which update treats as no blinking at all; that also keeps it
    // from dividing by zero.
    m_times = std::max(times, 0);
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

// Puts the visibility back when the action is cut short in the half of a blink where it is
// switched.
void Blink::stop() {
    m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float progress) {
    if (progress >= 1.0f || progress <= 0.0f || m_times == 0) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    // Each blink is a slice of the time: the first half shown as at the start, the second
    // half the other way.
    const float slice = 1.0f / float(m_times);
    // With two blinks a slice is 0.5. Progress 0.3 lies past the slice's middle at 0.25, so
    // visibility is switched; progress 0.6 is 0.1 into the second slice and shows the original
    // state.
    const float within = std::fmod(progress, slice);
    m_target->setVisible(within < slice / 2.0f ? m_originalVisible : !m_originalVisible);
}

Blink* Blink::clone() const {
    return create(getDuration(), m_times);
}

// Useful inside a Sequence, where its duration pushes back the start of the children after it.
DelayTime* DelayTime::create(float duration) {
    return createObject<DelayTime>(duration);
}

DelayTime* DelayTime::clone() const {
    return create(getDuration());
}

Animate* Animate::create(Animation* animation) {
    return createObject<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (animation == nullptr) {
        return false;
    }
    animation->retain();
    m_animation = animation;
    // The length is fixed here from the animation's loops. Zero loops give a duration of 0.
    return initWithDuration(animation->getDuration() * float(animation->getLoops()));
}

Animate::~Animate() {
    if (m_originalFrame != nullptr) {
        m_originalFrame->release();
    }
    if (m_animation != nullptr) {
        m_animation->release();
    }
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A repeated start still holds the frame from the run before, so that reference is given back
    // before a new one is taken. The frame is retained because the sprite will be switched to
    // other frames while this action may still need it.
    if (m_originalFrame != nullptr) {
        m_originalFrame->release();
        m_originalFrame = nullptr;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        m_originalFrame = sprite->getSpriteFrame();
        if (m_originalFrame != nullptr) {
            m_originalFrame->retain();
        }
    }
    // No frame index equals -1, so the first update always sets a frame.
    m_shown = -1;
}

void Animate::stop() {
    // The frame goes back only when the animation asks for it and the target was a sprite with a
    // frame at the start. This also happens when the action is stopped halfway.
    if (auto* sprite = dynamic_cast<Sprite*>(m_target);
        sprite != nullptr && m_animation->getRestoreOriginalFrame() && m_originalFrame != nullptr) {
        sprite->setSpriteFrame(m_originalFrame);
    }
    ActionInterval::stop();
}

void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const auto& frames = m_animation->getFrames();
    if (sprite == nullptr || frames.empty()) {
        return;
    }
    // At least one loop is assumed, so an animation with zero loops still ends on its last frame.
    const unsigned loops = std::max(m_animation->getLoops(), 1u);
    // Progress within the current loop; the last loop ends on the last frame.
    float within = 1.0f;
    if (progress < 1.0f) {
        // With two loops, progress 0.625 becomes 1.25 loops, which is 0.25 into the second one.
        // Progress 0.5 is exactly 1 loop and so shows the first frame again.
        const float looped = std::max(progress, 0.0f) * float(loops);
        within = looped - std::floor(looped);
    }
    const float units = within * m_animation->getTotalDelayUnits();
    std::size_t index = frames.size() - 1;
    float frameEnd = 0.0f;
    // Looks for the first frame whose end lies after the current point. With units 1, 2 and 1, a
    // point of 1.0 is not below the first end of 1 but is below 3, so the second frame is shown.
    // At the very end no frame matches and the last one, set beforehand, stays.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frameEnd += frames[i].delayUnits;
        if (units < frameEnd) {
            index = i;
            break;
        }
    }
    // The sprite is touched only when the frame changes, not in each update.
    if (static_cast<int>(index) != m_shown) {
        sprite->setSpriteFrame(frames[index].frame);
        m_shown = static_cast<int>(index);
    }
}

Animate* Animate::clone() const {
    // The copy gets an animation of its own, so changing the restore flag on one does not affect
    // the other; the sprite frames are shared.
    Animation* copy = m_animation->clone();
    return copy == nullptr ? nullptr : create(copy);
}

Animate* Animate::reverse() const {
    // The frames keep their own delay units when their order is turned round, so the reversed
    // action lasts as long as this one.
    Animation* copy = m_animation->reversed();
    return copy == nullptr ? nullptr : create(copy);
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return createObject<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage) {
    m_end = percentage;
    return initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // On a node that is not a ProgressTimer nothing is read here and update changes nothing,
    // though the action still takes its full duration.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) {
        m_start = timer->getPercentage();
    }
}

void ProgressTo::update(float progress) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) {
        timer->setPercentage(interpolate(m_start, m_end, progress));
    }
}

ProgressTo* ProgressTo::clone() const {
    return create(getDuration(), m_end);
}

} // namespace Scena
