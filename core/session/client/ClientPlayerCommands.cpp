/*
 * Applies the server's join, leave, kick and exit notices to the client's world. Joins go through
 * AddPlayer and departures through RemoveClientPlayer, which update the instance, units, player
 * records, simulator and inputs together; a new per-player part needs a step in both. Existence is
 * judged by the unit, so repeated or stale notices end in a warning.
 */
#include "core/session/client/ClientPlayerCommands.h"

#include "core/session/client/InGameMessageQueue.h"
#include "core/session/client/ZaroGameNotifier.h"
#include "core/session/input/InputManager.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/units/SteerableSimulator.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/utilities/TextConversions.h"

#include <algorithm>

namespace Zaro {

void ClientAddPlayerCommandBase::AddPlayer(const PlayerInfo& player) {
    const uint32_t id = player.clientId;
    if (m_parts.units.HasClient(id)) {
        m_logger.Log(Zavediduver::Logger::WARN, "Attempting to add client " +
                                                    Zavediduver::ToString(id) +
                                                    " that already exists");
        return;
    }
    m_parts.instance.clientIds.insert(id);
    m_parts.instance.properties.players.push_back(player);
    m_parts.units.Create(id);
    m_parts.players.Create(id);
    m_parts.players.GetPlayerInfo(id) = player;
    // The simulator is given the unit's address, so the unit has to be created before this call.
    m_parts.simulator.AddSteerableUnit(id, &m_parts.units.GetUnit(id));
    if (m_parts.inputs != nullptr) {
        m_parts.inputs->Create(id);
    }
    if (m_parts.notifier != nullptr) {
        m_parts.notifier->PlayerEnter(id);
    }
}

void ClientAddPlayerCommand::Execute() {
    AddPlayer(m_added.player);
    // PlayerEnter has already been called by now, so a listener must not count on this position
    // being set.
    m_parts.units.GetUnit(m_added.player.clientId)
        .steerable.SetPosition(GeometryLib::PointToFPoint(m_added.position));
    PushInGameMessage(m_added.player.nickname + " has joined the game");
}

void GameInstanceConfirmCommand::Execute() {
    for (const PlayerInfo& player : m_received.properties.players) {
        // Looked up afresh for each player, since AddPlayer appends to this list: an id that
        // appears twice in the answer is found here the second time and skipped.
        const std::vector<PlayerInfo>& known = m_parts.instance.properties.players;
        const bool listed = std::any_of(known.begin(), known.end(), [&](const PlayerInfo& entry) {
            return entry.clientId == player.clientId;
        });
        if (m_parts.instance.clientIds.contains(player.clientId) && listed) {
            continue;
        }
        AddPlayer(player);
    }
    // Replaced only after the loop: done earlier, every received player would look known and none
    // would get a unit.
    m_parts.instance = m_received;
}

bool RemoveClientPlayer(const ClientWorldParts& parts, uint32_t clientId, const std::string& notice,
                        const Zavediduver::Logger& logger) {
    if (!parts.units.HasClient(clientId) || !parts.players.HasPlayerInfo(clientId)) {
        logger.Log(Zavediduver::Logger::WARN, "Attemping to remove client " +
                                                  Zavediduver::ToString(clientId) +
                                                  " that doesn't exist");
        return false;
    }
    // Copied, not referenced, because the player's record is removed before the message is built.
    const std::string nickname = parts.players.GetPlayerInfo(clientId).nickname;
    parts.instance.clientIds.erase(clientId);
    if (parts.notifier != nullptr) {
        parts.notifier->PlayerExit(clientId);
    }
    // The simulator lets go of the unit before the unit itself is removed, the reverse of the
    // order in AddPlayer.
    parts.simulator.RemoveSteerableUnit(clientId);
    parts.units.Remove(clientId);
    parts.players.Remove(clientId);
    if (parts.inputs != nullptr) {
        parts.inputs->Remove(clientId);
    }
    PushInGameMessage(nickname + notice);
    return true;
}

void ClientPlayerExitCommand::Execute() {
    RemoveClientPlayer(m_parts, m_leaving, " has left the game", m_logger);
}

void ClientKickPlayersCommand::Execute() {
    for (const uint32_t clientId : m_kicked.clientIds) {
        RemoveClientPlayer(m_parts, clientId, " was disconnected", m_logger);
    }
}

void ClientExitGameConfirmCommand::Execute() {
    if (m_notifier != nullptr) {
        m_notifier->KillGame();
    }
}

} // namespace Zaro
