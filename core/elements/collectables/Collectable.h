#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/states/CollectableState.h"
#include "core/level/elements/CombinedElement.h"

#include <cstdint>

namespace Zaro {

class GridMap;
class SteerableUnitManager;

// A pick-up that one player unit collects: the first unit asked whose position lies inside the
// pick-up's box takes it, and the position trigger then applies the pick-up's effect.
class Collectable : public InteractiveMapElement {
public:
    // The pick-up box around the record's position, in map units: the limits are formed in
    // 16-bit integers and the unit's position must lie strictly inside them.
    static constexpr int16_t BoxHalfWidth = 15;
    static constexpr int16_t BoxBelow = 60;
    static constexpr int16_t BoxAbove = 15;

    Collectable(CircleNumberedElement* record, GridMap& grid, SteerableUnitManager& units,
                std::unique_ptr<Effect> effect);

    void Enable() override { m_enabled = true; }
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    bool IsCollected() const { return m_state.collectedState == CollectableState::Collected; }
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    // Collectable again; hidden and enabled stay as they are.
    void Reset() override;
    InteractiveMapElementState* GetState() override { return &m_state; }
    // Collectable state records only.
    void SetState(InteractiveMapElementState* state) override;

    CollectableState& GetCollectableState() { return m_state; }
    CircleNumberedElement* GetCircleNumberedElement() const { return m_record; }
    GridMap& GetGrid() const { return m_grid; }

private:
    CircleNumberedElement* m_record;
    GridMap& m_grid;
    SteerableUnitManager& m_units;
    bool m_enabled = true;
    CollectableState m_state;
};

// The pick-ups whose received states the client's interpolator records.
class Coin_Col : public Collectable {
public:
    using Collectable::Collectable;
    void InterpolateState(IMEInterpolator* interpolator, InteractiveMapElementState* state,
                          float seconds) override;
};

class Cake_Col : public Collectable {
public:
    using Collectable::Collectable;
    void InterpolateState(IMEInterpolator* interpolator, InteractiveMapElementState* state,
                          float seconds) override;
};

class Hat_Col : public Collectable {
public:
    using Collectable::Collectable;
    void InterpolateState(IMEInterpolator* interpolator, InteractiveMapElementState* state,
                          float seconds) override;
};

} // namespace Zaro
