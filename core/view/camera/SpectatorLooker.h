#pragma once

#include "foundation/geometry/FPoint.h"

#include <cstdint>

namespace Zaro {

class SteerableUnitManager;

// Which unit the camera follows: the own one, or, when spectating, another player's.
class SpectatorLooker {
public:
    // The manager is not owned.
    SpectatorLooker(SteerableUnitManager& units, uint32_t ownClientId);

    // The followed unit's position. When the followed player has left, the first unit of the
    // manager is followed from now on and the looker is spectating.
    GeometryLib::FPoint GetPosition();
    // The own unit's position; its last known one once the server removed it.
    GeometryLib::FPoint GetDefaultPosition();
    // The next or previous unit in the manager's order, wrapping around; both start
    // spectating. Prev throws std::runtime_error "invalid player index" when there are no
    // units at all.
    void Next();
    void Prev();

    uint32_t GetFollowedClientID() const { return m_followed; }
    bool IsSpectating() const { return m_spectating; }

private:
    SteerableUnitManager& m_units;
    uint32_t m_ownId;
    uint32_t m_followed;
    bool m_spectating = false;
    GeometryLib::FPoint m_ownPosition;
};

} // namespace Zaro
