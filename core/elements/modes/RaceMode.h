#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/modes/RaceModeTracker.h"
#include "core/elements/states/RaceModeState.h"
#include "core/level/events/ActionLists.h"

namespace Zaro {

class ActionFactory;
class CheckpointManager;
class GridMap;
class NumberedElementManager;
class RaceModeElement;
class SteerableUnitManager;

// Runs a race: a unit on a start cell starts a three-second countdown, then the start actions
// run and the players are ranked along the course until a unit on a finish cell ends the race
// and the finish actions run.
class RaceMode : public UpdatableInteractiveMapElement {
public:
    // Everything given must outlive the mode.
    RaceMode(RaceModeElement* record, ActionFactory& actions, SteerableUnitManager& units,
             const NumberedElementManager& elements, const CheckpointManager& checkpoints,
             const GridMap& grid);

    void Enable() override { m_enabled = true; }
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    void Reset() override;
    using UpdatableInteractiveMapElement::GetState;
    // Both first bring the rankings up to date.
    InteractiveMapElementState* GetState() override { return &GetRaceModeState(); }
    void SetState(InteractiveMapElementState* state) override;
    void Update(float seconds) override;

    RaceModeState& GetRaceModeState();

private:
    // The unit that reached a finish cell, if one did.
    bool Finish(SteerableUnit* unit);
    void Run(ActionList& actions, SteerableUnit* unit);

    ActionFactory& m_actions;
    RaceModeTracker m_tracker;
    bool m_enabled = true;
    float m_elapsed = 0;
    RaceModeElement* m_record;
    RaceModeState m_state;
};

} // namespace Zaro
