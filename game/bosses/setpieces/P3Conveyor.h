#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace Scena {
class Animate;
class ClippingNode;
class DrawNode;
} // namespace Scena

// One belt piece of the machines: the body picture drawn over a clipped coloured surface on
// which the line texture scrolls, with optional turning wheels. Pure decor: the scroll is not
// tied to anything that rides on it. Main thread only.
class P3Conveyor : public Scena::Sprite {
public:
    // The lines repeat every this many pixels, so a scroll wraps back by it.
    static constexpr float kWrap = 160.0f;

    // Null when the body frame is missing.
    static P3Conveyor* create(const Scena::Color3B& colour, const std::string& frame,
                              const Scena::Vec2& clipOffsetA, const Scena::Vec2& clipOffsetB);
    ~P3Conveyor() override;

    using Scena::Sprite::init;
    bool init(const Scena::Color3B& colour, const std::string& frame,
              const Scena::Vec2& clipOffsetA, const Scena::Vec2& clipOffsetB);
    void update(float dt) override;

    void Play();
    // Freezes lines and wheels; the running flag stays set.
    void Stop();
    // Pixels of line movement per 0.4 s.
    void SetSpeed(float speed) { m_speed = speed; }
    float GetSpeed() const { return m_speed; }
    void SetMovePositive();
    void SetMoveNegative();
    void FlipX();
    void UnflipX();
    void CreateWheels();

    bool IsRunning() const { return m_running; }
    bool IsMovingPositive() const { return m_positive; }
    float GetScroll() const { return m_scroll; }
    Scena::Sprite* GetBody() const { return m_body; }
    Scena::Sprite* GetLines() const { return m_lines; }
    Scena::Sprite* GetWheels() const { return m_wheels; }
    Scena::DrawNode* GetStencil() const { return m_stencil; }

private:
    Scena::Color3B m_colour;
    Scena::Vec2 m_clipOffsetA;
    Scena::Vec2 m_clipOffsetB;
    std::string m_frame;
    bool m_running = false;
    float m_scroll = 0.0f;
    float m_speed = 100.0f;
    Scena::Vec2 m_linesBase;
    bool m_positive = true;
    Scena::Sprite* m_body = nullptr;
    Scena::DrawNode* m_surface = nullptr;
    Scena::ClippingNode* m_clipper = nullptr;
    Scena::DrawNode* m_stencil = nullptr;
    Scena::Sprite* m_lines = nullptr;
    Scena::Sprite* m_wheels = nullptr;
    Scena::Animate* m_wheelAnimation = nullptr;
};
