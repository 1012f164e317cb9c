#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace Scena {

class Animation;

// Moves by a delta over the duration. Moves add up: a move also carries along whatever else
// moved the node since its last update (another move running on the same node), so two
// moves on one node end displaced by the sum of their deltas. The 2D form keeps the node's z.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    static MoveBy* create(float duration, const Vec3& delta);
    bool init(float duration, const Vec3& delta, bool moveZ);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    // Where progress 1 puts the node, apart from what others moved.
    Vec3 m_end;
    Vec3 m_start;
    Vec3 m_delta;
    bool m_moveZ = false;

private:
    Vec3 m_previous;
    Vec3 m_carried;
};

// Moves to a position: the change is taken at the start, then applied as a move by it.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    static MoveTo* create(float duration, const Vec3& position);
    bool init(float duration, const Vec3& position, bool moveZ);

    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }

private:
    Vec3 m_position;
};

// Scales from the node's current scale to a target. A scale that is uniform at its start and
// its end is set through `setScale`, any other through `setScaleX` and `setScaleY`, so that a
// node overriding them hears every step.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override { return nullptr; }

protected:
    float m_argumentX = 1.0f, m_argumentY = 1.0f;
    float m_startX = 1.0f, m_startY = 1.0f;
    float m_endX = 1.0f, m_endY = 1.0f;
};

// Multiplies the scale the node has at the start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
};

// Turns by an angle in degrees, clockwise when positive.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    float m_degrees = 0.0f;
    float m_start = 0.0f;
    float m_end = 0.0f;
};

// Turns to an angle in degrees along the literal difference from the current angle, without
// folding either into one turn: from 0, a turn to 720 spins twice clockwise; from 720, a
// turn to 360 spins once back; a turn to -10 from 10 swings 20 degrees anticlockwise.
// Angles aimed from a direction (the arms' inverse-kinematics rotations, from atan2) must
// therefore not cross 180 or -180 between one aim and the next, or the arm swings the long way
// round; where they may, turn by the short difference with RotateBy instead.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }
};

// Opacity from the node's current value to a target (0 to 255); values in between are
// truncated, and overshooting eases are held to the range.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    FadeTo* clone() const override;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    uint8_t m_end = 255;
    uint8_t m_start = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool init(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    TintTo* clone() const override;
    TintTo* reverse() const override { return nullptr; }

private:
    Color3B m_end;
    Color3B m_start;
};

// Toggles visibility `times` times over the duration; the node ends, and is left when
// stopped, as visible as it was at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    bool init(float duration, int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Blink* clone() const override;
    Blink* reverse() const override { return clone(); }

private:
    int m_times = 0;
    bool m_originalVisible = true;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }

    void update(float) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
};

// Shows the frames of an animation on a sprite, each for its share of the time. On any
// other node it does nothing.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Animate* clone() const override;
    // The same frames in the opposite order.
    Animate* reverse() const override;
    Animation* getAnimation() const { return m_animation; }

private:
    Animation* m_animation = nullptr;
    class SpriteFrame* m_originalFrame = nullptr;
    int m_shown = -1;
};

// Moves a progress timer's percentage from its current value to a target. On any other
// node it does nothing.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    bool init(float duration, float percentage);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override { return nullptr; }

private:
    float m_end = 100.0f;
    float m_start = 0.0f;
};

} // namespace Scena
