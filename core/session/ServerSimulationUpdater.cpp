/*
 * Advances the server's world by one fixed step when the tick tracker allows it. A client's tick
 * is recorded first and then tries to start the step, so the last client awaited sets it off. Slow
 * clients either hold the step back or, when a kicker is set, are kicked so that it can go on.
 */
#include "core/session/ServerSimulationUpdater.h"

#include "core/elements/InteractiveElementUpdater.h"
#include "core/elements/secondary/SecondarySteerableUnitManager.h"
#include "core/elements/traps/TrapManager.h"
#include "core/session/MultiClientTickTracker.h"
#include "core/session/PlayersKicker.h"
#include "core/session/ScoreKeeperManager.h"
#include "core/units/Simulator.h"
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
    // Without a kicker the slow clients are only logged and the step waits for a later call.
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

void ServerSimulationUpdater::Update() {
    if (!ShouldUpTick()) {
        return;
    }
    m_simulator.Update();
    // The tracker takes its tick from the simulator, so this must follow the simulator's update.
    m_ticks.ResetTickTo(m_simulator.GetTick());
    m_traps.UpdateTraps(m_stepSeconds);
    m_elements.Update(m_stepSeconds);
    for (Zavediduver::Updatable* updatable : m_triggerUpdatables) {
        updatable->Update(m_stepSeconds);
    }
    m_scores.Update();
    m_secondaryUnits.UpdateUnitGridPositions();
}

void ServerSimulationUpdater::UpdateFromClient(uint32_t clientId) {
    m_ticks.PlayerTicked(clientId);
    Update();
}

} // namespace Zaro
