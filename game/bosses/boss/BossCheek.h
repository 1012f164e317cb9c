#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Sprite.h"

namespace Scena {
class FiniteTimeAction;
class Node;
} // namespace Scena

// A boss-face piece kept for the later boss faces: a cheek that rises out of the floor from
// under a lid of floor tiles, flashes red and zaps a tile with lightning. Main thread only.
class BossCheek : public Scena::Sprite {
public:
    // Null when a frame is missing.
    static BossCheek* create();
    bool init() override;

    // The lid opens, then the cheek rises.
    void Show();
    // The cheek sinks, then the lid closes.
    void Hide();
    Scena::FiniteTimeAction* CreateOpenTopAnim();
    Scena::FiniteTimeAction* CreateCloseTopAnim();
    Scena::FiniteTimeAction* CreateElevateAnim();
    Scena::FiniteTimeAction* CreateDescendAnim();
    void Zap();
    // A bolt from the cheek to `target`, in the cheek's parent's space, for three seconds.
    void ZapTile(const Scena::Vec2& target);

    Scena::Node* GetLid() const { return m_lid; }
    Scena::Node* GetCheekLayer() const { return m_cheekLayer; }
    Scena::Sprite* GetCheek() const { return m_cheek; }

    static constexpr float kTile = 160.0f;

private:
    Scena::Node* m_cheekLayer = nullptr;
    Scena::Sprite* m_cheek = nullptr;
    Scena::Node* m_lid = nullptr;
    Scena::Vec2 m_lidClosed;
    Scena::Vec2 m_lidOpen;
    Scena::Vec2 m_lowered;
    Scena::Vec2 m_raised;
};
