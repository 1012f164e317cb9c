/*
 * Combines an enabled flag, an on/off state and a proximity that the plaque owns. ShouldInteract
 * feeds the proximity, Update derives the state from it, and GetState and SetState pass that state
 * out and in.
 */
#pragma once

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/states/IMEStates.h"

namespace Zaro {

class AchievementPlaqueElement;
class SteerableProximity;

// A plaque that lights up while a player unit stands at it.
class AchievementPlaque : public UpdatableInteractiveMapElement {
public:
    AchievementPlaque(AchievementPlaqueElement* record,
                      std::unique_ptr<SteerableProximity> proximity);
    ~AchievementPlaque() override;

    void Enable() override { m_enabled = true; }
    void Disable() override { m_enabled = false; }
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    // Leaves the enabled flag and the trackings alone, so an enabled plaque with a unit still
    // tracked lights again on the next Update.
    void Reset() override { m_state.state = EOnOffState::Off; }
    InteractiveMapElementState* GetState() override { return &m_state; }
    // On/off state records only.
    void SetState(InteractiveMapElementState* state) override;
    void Update(float seconds) override;

    bool IsOn() const { return m_state.state == EOnOffState::On; }
    AchievementPlaqueElement* GetAchievementPlaqueElement() const { return m_record; }

private:
    bool m_enabled = true;
    std::unique_ptr<SteerableProximity> m_proximity;
    // Not owned; it must stay valid while ShouldInteract can be called, which reads the trigger
    // cell from it.
    AchievementPlaqueElement* m_record;
    OnOffState m_state;
};

} // namespace Zaro
