#pragma once

#include "engine/base/Geometry.h"
#include "game/elements/base/MapElement2DVisualMediator.h"

#include <cstdint>

namespace Scena {
class FiniteTimeAction;
}

namespace Zaro {
class DoorElement;
}

// A door rises by its own height and almost fades out when it opens (element state 0), with
// a puff of dust at each side of its foot, and slides back down when it closes (1), puffing
// as it lands. Every move starts where the door is, so an interrupted one carries on from
// there. Main thread only.
class DoorVisualMediator : public MapElement2DVisualMediator {
public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr uint8_t kOpenOpacity = 30;

    // The record is not owned; its position is the door's lower-left corner.
    DoorVisualMediator(Scena::Node* node, const MapElementAnimations& animations,
                       const Zaro::DoorElement* door);

    // Fixes the closed and open places from the node's size at the asset scale.
    void SetNode(Scena::Node* node) override;
    void PlayStateAnimation(unsigned int from, unsigned int to) override;

    Scena::FiniteTimeAction* CreateOpenAnimation();
    Scena::FiniteTimeAction* CreateClosedAnimation();
    Scena::FiniteTimeAction* CreateDustAnimation();

    // In the parent's space.
    const Scena::Vec2& GetClosedPosition() const { return m_closed; }
    const Scena::Vec2& GetOpenPosition() const { return m_open; }

private:
    const Zaro::DoorElement* m_door;
    Scena::Vec2 m_closed;
    Scena::Vec2 m_open;
};
