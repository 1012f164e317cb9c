#pragma once

#include "engine/nodes/Sprite.h"

#include <cstdint>

namespace Scena {
class DrawNode;
class Node;
} // namespace Scena

// The picture of a conveyor tile: a dark plate with a black border and yellow arrows that
// scroll without end in the push direction, at a pace that follows the push speed. One grid
// tile of 160 x 160 in its own space. Main thread only.
class DynamicConveyor : public Scena::Sprite {
public:
    static constexpr float kTileSide = 160.0f;

    static DynamicConveyor* create();
    bool init() override;

    // Map units per second; 150 until set.
    void SetSpeed(float speed) { m_speed = speed; }
    // The conveyor record's direction byte: 0 up the screen, 1 down, 2 left, 3 right; from 4
    // on the arrows keep their last turn.
    void SetDirection(uint8_t direction);
    // In place of the yellow.
    void SetColor(const Scena::Color3B& color);
    // Starts the scroll for the life of the tile.
    void Play();

    void update(float seconds) override;

    // In [0, 160] after an update, unless one frame moved the arrows beyond two tiles.
    float GetOffset() const { return m_offset; }
    Scena::Sprite* GetArrows() const { return m_arrows; }
    Scena::Node* GetArrowHolder() const { return m_holder; }
    bool IsPlaying() const { return m_playing; }

private:
    Scena::DrawNode* m_outline = nullptr;
    Scena::DrawNode* m_plate = nullptr;
    Scena::Sprite* m_arrows = nullptr;
    Scena::Node* m_holder = nullptr;
    float m_speed = 150.0f;
    float m_offset = 0.0f;
    Scena::Vec2 m_arrowBase;
    bool m_playing = false;
};
