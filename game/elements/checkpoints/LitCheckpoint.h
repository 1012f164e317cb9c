#pragma once

#include "engine/nodes/Sprite.h"

#include <array>

namespace Scena {
class DrawNode;
class Node;
} // namespace Scena

namespace Zaro {
class ZOrderManager;
}

// A checkpoint post of four coloured parts on a coloured floor square, with a light that, once
// switched on, lives in the map layer above the players and pulses. Main thread only.
class LitCheckpoint : public Scena::Sprite {
public:
    struct ColorScheme {
        Scena::Color4B floor;
        Scena::Color3B outlineOff, baseOff, stemOff, triangleOff;
        Scena::Color3B light;
        Scena::Color3B outlineOn, baseOn, stemOn, triangleOn;
    };
    static constexpr int kSchemeCount = 4;

    // The manager is not owned and outlives the checkpoint.
    static LitCheckpoint* create(Zaro::ZOrderManager& zOrders);
    LitCheckpoint() = default;
    ~LitCheckpoint() override;
    using Sprite::init;
    bool init(Zaro::ZOrderManager& zOrders);

    // An index outside 0 to 3 is clamped into it.
    void SetColorScheme(int index);
    void TurnOn();
    void TurnOff();
    // The light moves into this node's parent when it is first switched on. Not owned.
    void SetLightParent(Scena::Node* node) { m_lightParent = node; }
    // Without a light parent in the tree this does nothing; the light moves on its first call.
    void TurnOnLight();
    void TurnOffLight();

    bool IsOn() const { return m_on; }
    int GetColorScheme() const { return m_scheme; }
    Scena::Sprite* GetLight() const { return m_light; }
    bool HasLightMoved() const { return m_lightMoved; }
    Scena::Sprite* GetOutline() const { return m_outline; }
    Scena::Sprite* GetBase() const { return m_base; }
    Scena::Sprite* GetStem() const { return m_stem; }
    Scena::Sprite* GetTriangle() const { return m_triangle; }
    static const std::array<ColorScheme, kSchemeCount>& Schemes();

private:
    void SetColors();

    Scena::Sprite* m_light = nullptr;
    Scena::DrawNode* m_floor = nullptr;
    Scena::Sprite* m_outline = nullptr;
    Scena::Sprite* m_base = nullptr;
    Scena::Sprite* m_stem = nullptr;
    Scena::Sprite* m_triangle = nullptr;
    Scena::Node* m_lightParent = nullptr;
    bool m_on = false;
    Zaro::ZOrderManager* m_zOrders = nullptr;
    bool m_lightMoved = false;
    int m_scheme = 0;
};
