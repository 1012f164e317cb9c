#pragma once

#include "core/units/Effect.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <functional>

namespace Zaro {

class GridMap;

// Holds a unit on the rat trap's live panel: the left panel (the trap's cell) in trap state
// 4, the right panel (the cell to its right) in trap state 3.
class RatTrapEffect : public Effect {
public:
    // Reads the rat trap's current state (0 idle, the phases 1 to 8 after a trigger).
    using StateReader = std::function<uint8_t()>;

    RatTrapEffect(const GeometryLib::Point& leftCell, GridMap& grid, float duration,
                  float fraction);

    // Attached by the trap factory right after building the trap.
    void SetRatTrapState(StateReader state) { m_state = std::move(state); }
    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

    // The live-panel test of Apply, for the last unit applied to; that unit must still exist.
    void ApplyLeftPanelEffects();
    void ApplyRightPanelEffects();

private:
    bool IsOnPanel(const GeometryLib::Point& panel) const;
    void Hold();

    GeometryLib::Point m_leftCell;
    GeometryLib::Point m_rightCell;
    GridMap& m_grid;
    StateReader m_state;
    SteerableUnit* m_unit = nullptr;
    float m_holdDuration;
    float m_speedFraction;
};

} // namespace Zaro
