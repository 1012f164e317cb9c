#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/states/IMEStates.h"
#include "core/units/SpawnCheckpoint.h"

namespace Zaro {

class TileNumberedMapElement;

// A tile that becomes the respawn point of the player unit that stands on it. It is offered
// every step while the unit stays; its effect decides what changes. It cannot be reset.
class Checkpoint : public InteractiveMapElement, public SpawnCheckpoint {
public:
    Checkpoint(TileNumberedMapElement* record, std::unique_ptr<Effect> effect);

    void Enable() override { m_enabled = true; }
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    // Throws std::runtime_error "checkpoint cannot yet be reset".
    void Reset() override;
    InteractiveMapElementState* GetState() override { return &m_state; }
    // On/off state records only.
    void SetState(InteractiveMapElementState* state) override;

    GeometryLib::Point GetCheckpointCell() const override;
    uint32_t GetCheckpointNumber() const override;
    void TurnOn() override { m_state.state = EOnOffState::On; }
    void TurnOff() override { m_state.state = EOnOffState::Off; }
    bool IsOn() const { return m_state.state == EOnOffState::On; }
    TileNumberedMapElement* GetTileNumberedMapElement() const { return m_record; }
    OnOffState& GetCheckpointState() { return m_state; }

private:
    OnOffState m_state;
    TileNumberedMapElement* m_record;
    bool m_enabled = true;
};

} // namespace Zaro
