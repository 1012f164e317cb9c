#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/states/IMEStates.h"

namespace Zaro {

class GridMap;
class SwitchElement;

// A floor switch that a player unit flips by stepping onto its cell; the lever's effect runs
// its on- or off-commands.
class Lever : public InteractiveMapElement {
public:
    Lever(SwitchElement* record, std::unique_ptr<Effect> effect, const GridMap& grid);

    void Enable() override { m_enabled = true; }
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    bool ShouldInteractOnceOnArrive() const override { return true; }
    void Reset() override { TurnOff(); }
    InteractiveMapElementState* GetState() override { return &m_state; }
    // On/off state records only.
    void SetState(InteractiveMapElementState* state) override;

    void TurnOn() { m_state.state = EOnOffState::On; }
    void TurnOff() { m_state.state = EOnOffState::Off; }
    bool IsOn() const { return m_state.state == EOnOffState::On; }
    SwitchElement* GetSwitchElement() const { return m_record; }
    OnOffState& GetOnOffState() { return m_state; }
    const GeometryLib::Point& GetCell() const { return m_cell; }

private:
    OnOffState m_state;
    SwitchElement* m_record;
    bool m_enabled = true;
    GeometryLib::Point m_cell;
};

} // namespace Zaro
