#pragma once

#include "game/elements/base/MapElementAnimations.h"

#include <array>

class MediatedSprite;

namespace Scena {
class Sprite;
}

namespace Zaro {
class FourPanelTrapDoorElement;
class TrapElement;
class ZOrderManager;
} // namespace Zaro

// What a trap door's sprite hands its visual mediator: itself, the show/hide set, the record
// that drives the panels, the trap's own record, and the panel root with its four panels
// (top-left, top-right, bottom-left, bottom-right). Nothing is owned.
struct TrapDoorParts {
    Scena::Sprite* sprite = nullptr;
    MapElementAnimations animations;
    const Zaro::FourPanelTrapDoorElement* element = nullptr;
    const Zaro::TrapElement* trapRecord = nullptr;
    Zaro::ZOrderManager* zOrders = nullptr;
    MediatedSprite* panelRoot = nullptr;
    std::array<Scena::Sprite*, 4> panels{};
};
