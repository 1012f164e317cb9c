#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/states/InteractiveMapElementState.h"

namespace Zaro {

class WholeTileMapElement;

// A tile whose effect acts on every unit standing on it, every step: death tiles, conveyors,
// ice. Built disabled; the factory enables the floors that act from the start.
class Floor : public InteractiveMapElement {
public:
    Floor(WholeTileMapElement* record, std::unique_ptr<Effect> effect);

    void Enable() override { m_enabled = true; }
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    void Reset() override {}
    InteractiveMapElementState* GetState() override { return &m_state; }
    // Any record: the hidden and visual-state bytes.
    void SetState(InteractiveMapElementState* state) override;

    WholeTileMapElement* GetWholeTileElement() const { return m_record; }

private:
    InteractiveMapElementState m_state;
    bool m_enabled = false;
    WholeTileMapElement* m_record;
};

} // namespace Zaro
