#pragma once

#include "core/elements/scripted/ScriptedAction.h"
#include "core/elements/states/SecondarySteerableUnitState.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Zaro {

class GridMap;
class ScriptedSteerableIME;
class SecondarySteerableUnit;
class SteerableIME;
class SteerableProximity;
class SteerableUnitManager;

// The step kinds of a script that need no dialogs. Every reference they hold outlives them:
// the steps live in their element's runner for the life of the map.

// Walks the unit along the waypoints (map coordinates); done on the update after arrival.
class ScriptedPathedMoveAction : public ScriptedAction {
public:
    static constexpr float kArrivalRadius = 16.0f;

    ScriptedPathedMoveAction(SteerableUnit& unit, std::vector<GeometryLib::FPoint> waypoints);

    void Execute() override;
    void Update(float seconds) override;
    void Reset() override;

    void SetArrived(bool arrived) { m_arrived = arrived; }

private:
    SteerableUnit& m_unit;
    std::vector<GeometryLib::FPoint> m_waypoints;
    bool m_arrived = false;
};

// Waits the duration in seconds.
class ScriptedWaitAction : public ScriptedAction {
public:
    explicit ScriptedWaitAction(float duration) : m_duration(duration) {}

    void Execute() override { SetStatus(Running); }
    void Update(float seconds) override;
    void Reset() override;

private:
    float m_elapsed = 0.0f;
    float m_duration;
};

// Waits until a player unit reported by the element stands on one of the target cells.
class ScriptedWaitForArrival : public ScriptedAction, public ScriptedNotifier {
public:
    ScriptedWaitForArrival(ScriptedSteerableIME& element, const GridMap& grid,
                           std::unordered_set<GeometryLib::Point> cells);
    ScriptedWaitForArrival(ScriptedSteerableIME& element, const GridMap& grid,
                           const GeometryLib::Point& cell);

    void Execute() override;
    void Notify(SteerableUnit* unit) override;

private:
    ScriptedSteerableIME& m_element;
    std::unordered_set<GeometryLib::Point> m_cells;
    const GridMap& m_grid;
};

// Waits until a player unit reported by the element comes within the scripted unit's radius
// plus 4 map units.
class ScriptedWaitForContact : public ScriptedAction, public ScriptedNotifier {
public:
    static constexpr float kContactReach = 4.0f;

    ScriptedWaitForContact(ScriptedSteerableIME& element, const GridMap& grid,
                           std::unique_ptr<SteerableProximity> proximity);
    ~ScriptedWaitForContact() override;

    void Execute() override;
    void Update(float seconds) override;
    void Notify(SteerableUnit* unit) override;

private:
    ScriptedSteerableIME& m_element;
    const GridMap& m_grid;
    std::unique_ptr<SteerableProximity> m_proximity;
};

// Waits until enough player units stand on the target cells in the same step: the arrivals
// are counted afresh every step.
class ScriptedWaitForMultiArrival : public ScriptedAction, public ScriptedNotifier {
public:
    // Every player unit of the game.
    static constexpr uint32_t kAllPlayers = 0xFFFFFFFF;

    ScriptedWaitForMultiArrival(ScriptedSteerableIME& element, SteerableUnitManager& units,
                                const GridMap& grid, std::unordered_set<GeometryLib::Point> cells,
                                uint32_t requiredCount);
    ScriptedWaitForMultiArrival(ScriptedSteerableIME& element, SteerableUnitManager& units,
                                const GridMap& grid, const GeometryLib::Point& cell,
                                uint32_t requiredCount);

    void Execute() override;
    void Update(float seconds) override;
    void Notify(SteerableUnit* unit) override;

    // Drops arrived units that are no longer player units.
    void CleanUpSteerables();
    bool EnoughArrived() const;

private:
    ScriptedSteerableIME& m_element;
    SteerableUnitManager& m_units;
    std::unordered_set<GeometryLib::Point> m_cells;
    const GridMap& m_grid;
    // Only counted and searched, never walked in an order that matters.
    std::unordered_set<SteerableUnit*> m_arrived;
    uint32_t m_requiredCount;
};

// Sets the generic state byte of the element's synchronised state on the update after its
// start, and is done.
class ScriptedSetSecondarySteerableGenericStateAction : public ScriptedAction {
public:
    ScriptedSetSecondarySteerableGenericStateAction(SteerableIME& element,
                                                    SecondarySteerableGenericState state)
        : m_element(element), m_state(state) {}

    void Execute() override { SetStatus(Running); }
    void Update(float seconds) override;

private:
    SteerableIME& m_element;
    SecondarySteerableGenericState m_state;
};

// Never done: the script stays here until a map action skips it.
class ScriptedWaitForever : public ScriptedAction {
public:
    void Execute() override { SetStatus(Running); }
};

// A map action as a step: its command runs at the start, and the step is done at once.
class ScriptedActionDataAction : public ScriptedAction {
public:
    explicit ScriptedActionDataAction(std::unique_ptr<Zavediduver::Command> command);
    ~ScriptedActionDataAction() override;

    void Execute() override;

private:
    std::unique_ptr<Zavediduver::Command> m_command;
};

} // namespace Zaro
