#pragma once

#include "engine/nodes/Node.h"

namespace Scena {

class Sprite;

// Shows a part of a sprite: a bar growing from the midpoint along the change rate, or a
// radial sweep. Anchored at its centre, sized by its sprite.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    const char* getTypeName() const override { return "ProgressTimer"; }
    NodeKind getNodeKind() const override { return NodeKind::ProgressBar; }
    using Node::init;
    bool init(Sprite* sprite);

    Type getType() const { return m_type; }
    void setType(Type type) { m_type = type; }
    // Percent shown, 0 to 100; values outside are held to the range.
    float getPercentage() const { return m_percentage; }
    void setPercentage(float percentage);
    // Where the bar starts, as fractions of the size.
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setMidpoint(const Vec2& midpoint) { m_midpoint = midpoint; }
    // Which axes the bar grows along (1) or shows whole (0).
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    void setBarChangeRate(const Vec2& rate) { m_barChangeRate = rate; }
    Sprite* getSprite() const { return m_sprite; }

private:
    Sprite* m_sprite = nullptr;
    Type m_type = Type::Radial;
    float m_percentage = 0.0f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1.0f, 1.0f};
};

} // namespace Scena
