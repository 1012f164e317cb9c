#include "core/session/server/ServerSimulationUpdater.h"

#include "core/elements/InteractiveElementUpdater.h"
#include "core/elements/secondary/SecondarySteerableUnitManager.h"
#include "core/elements/traps/TrapManager.h"
#include "core/session/scores/ScoreKeeperManager.h"
#include "core/session/server/MultiClientTickTracker.h"
#include "core/session/server/PlayersKicker.h"
#include "core/units/Simulator.h"
#include "foundation/commands/FailureOf.h"
#include "foundation/utilities/TextConversions.h"
#include "foundation/utilities/Updatable.h"

#include <string>

namespace Zaro {

bool ServerSimulationUpdater::ShouldUpTick() {
    if (m_ticks.ShouldUptick()) {
        return true;
    }
    const std::vector<uint32_t> slow = m_ticks.GetSlowClients();
    if (slow.empty()) {
        return false;
    }
    std::string list;
    for (const uint32_t clientId : slow) {
        list.append(" ").append(Zavediduver::ToString(clientId)).append(" ");
    }
    if (m_kicker == nullptr) {
        m_logger.Log(Zavediduver::Logger::WARN, "Client(s)" + list + "slowing down simulation");
        return false;
    }
    m_kicker->SetClientIDs(slow);
    m_kicker->Execute();
    m_logger.Log(Zavediduver::Logger::WARN,
                 "Client(s) " + list + " kicked for slowing down simulation");
    return true;
}

template <typename Part> void ServerSimulationUpdater::StepGuarded(const char* name, Part&& part) {
    if (const std::string error = Halvo::FailureOf(part); !error.empty()) {
        m_logger.Log(Zavediduver::Logger::ERROR,
                     std::string("step of the ") + name + " failed: " + error);
    }
}

void ServerSimulationUpdater::Update() {
    if (!ShouldUpTick()) {
        return;
    }
    // What the map's traps, elements and triggers run can throw on bad map data; that part
    // of this step is lost, the rest of the world still moves and the server thread goes on.
    StepGuarded("units", [&] { m_simulator.Update(); });
    m_ticks.ResetTickTo(m_simulator.GetTick());
    StepGuarded("traps", [&] { m_traps.UpdateTraps(m_stepSeconds); });
    StepGuarded("elements", [&] { m_elements.Update(m_stepSeconds); });
    for (Zavediduver::Updatable* updatable : m_triggerUpdatables) {
        StepGuarded("triggers", [&] { updatable->Update(m_stepSeconds); });
    }
    // The keepers' commands are the scene's: a failure behind them costs this step's scores.
    StepGuarded("score keepers", [&] { m_scores.Update(); });
    StepGuarded("secondary units' cells", [&] { m_secondaryUnits.UpdateUnitGridPositions(); });
}

void ServerSimulationUpdater::UpdateFromClient(uint32_t clientId) {
    m_ticks.PlayerTicked(clientId);
    Update();
}

} // namespace Zaro
