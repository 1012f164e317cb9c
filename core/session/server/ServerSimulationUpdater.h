#pragma once

#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <vector>

namespace Zavediduver {
class Updatable;
}

namespace Zaro {

class InteractiveElementUpdater;
class MultiClientTickTracker;
class PlayersKicker;
class ScoreKeeperManager;
class SecondarySteerableUnitManager;
class Simulator;
class TrapManager;

// Takes one step of the server's world when the tick rule allows it: units, traps,
// interactive elements, the map-event triggers, the score keepers and the scripted units'
// cells, in that order. Runs on the server thread. None of the parts is owned.
class ServerSimulationUpdater {
public:
    ServerSimulationUpdater(Simulator& simulator, MultiClientTickTracker& ticks, TrapManager& traps,
                            InteractiveElementUpdater& elements,
                            std::vector<Zavediduver::Updatable*>& triggerUpdatables,
                            ScoreKeeperManager& scores,
                            SecondarySteerableUnitManager& secondaryUnits)
        : m_simulator(simulator), m_ticks(ticks), m_traps(traps), m_elements(elements),
          m_triggerUpdatables(triggerUpdatables), m_scores(scores),
          m_secondaryUnits(secondaryUnits) {}

    // One world step, if the step decision allows it.
    void Update();
    // The client has sent its tick; then Update.
    void UpdateFromClient(uint32_t clientId);
    // The tick rule; failing it, slow clients are kicked (and the world steps) when a kicker
    // is set, and only reported otherwise.
    bool ShouldUpTick();

    void SetDeltaTime(float seconds) { m_stepSeconds = seconds; }
    // Not owned; null reports slow clients without kicking them.
    void SetPlayerKicker(PlayersKicker* kicker) { m_kicker = kicker; }

private:
    // Runs one part of the step; what it throws is logged and the step goes on.
    template <typename Part> void StepGuarded(const char* name, Part&& part);

    Simulator& m_simulator;
    MultiClientTickTracker& m_ticks;
    TrapManager& m_traps;
    InteractiveElementUpdater& m_elements;
    std::vector<Zavediduver::Updatable*>& m_triggerUpdatables;
    ScoreKeeperManager& m_scores;
    SecondarySteerableUnitManager& m_secondaryUnits;
    PlayersKicker* m_kicker = nullptr;
    float m_stepSeconds = 0.0f;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
