/*
 * Creates, removes and looks up player records in a map keyed by client id.
 */
#include "core/session/records/PlayerInfoManager.h"

#include "foundation/utilities/TextConversions.h"

#include <stdexcept>

namespace Zaro {

void PlayerInfoManager::Create(unsigned int clientId) {
    if (m_records.contains(clientId)) {
        return;
    }
    PlayerInfo info;
    info.clientId = clientId;
    // The setting is read only at creation, so switching it later renames no existing record. With
    // it on, id 7 becomes "Player#7"; with it off, the nickname stays empty.
    if (m_nicknames) {
        info.nickname = "Player#" + Zavediduver::ToString(clientId);
    }
    m_records.emplace(clientId, std::move(info));
}

void PlayerInfoManager::Remove(unsigned int clientId) {
    m_records.erase(clientId);
}

PlayerInfo& PlayerInfoManager::GetPlayerInfo(uint32_t clientId) {
    const auto found = m_records.find(clientId);
    if (found == m_records.end()) {
        throw std::runtime_error("no such player info");
    }
    return found->second;
}

} // namespace Zaro
