/*
 * Keeps one pusher per client and equips each with the same packer and score keeper. The setters
 * store what they are given and pass it to the pushers that exist, and Create passes the stored
 * values to a new one, so clients and settings can come in either order.
 */
#include "core/session/snapshots/MultiClientCommandPusher.h"

#include "foundation/utilities/Exceptions.h"

namespace Zaro {

void MultiClientCommandPusher::Create(unsigned int clientId) {
    if (m_pushers.contains(clientId)) {
        return;
    }
    auto pusher = std::make_unique<GSCommandPusher>(m_generator, m_outgoing);
    pusher->SetClientID(clientId);
    pusher->SetGameStatePacker(m_packer);
    pusher->SetScoreKeeperManager(m_scores);
    m_pushers.emplace(clientId, std::move(pusher));
}

// The reference is good until Remove drops that client's pusher; creating pushers for other
// clients does not move it.
Halvo::CommandPusher& MultiClientCommandPusher::GetPusher(uint32_t clientId) {
    const auto pusher = m_pushers.find(clientId);
    if (pusher == m_pushers.end()) {
        throw Zavediduver::ClientIDNotFoundException();
    }
    return *pusher->second;
}

void MultiClientCommandPusher::SetMasterPusher(uint32_t clientId) {
    m_masterClientId = static_cast<int32_t>(clientId);
    Create(clientId);
}

void MultiClientCommandPusher::SetGameStatePacker(GameStatePacker* packer) {
    m_packer = packer;
    for (auto& [clientId, pusher] : m_pushers) {
        pusher->SetGameStatePacker(packer);
    }
}

void MultiClientCommandPusher::SetScoreKeeperManager(ScoreKeeperManager* scores) {
    m_scores = scores;
    for (auto& [clientId, pusher] : m_pushers) {
        pusher->SetScoreKeeperManager(scores);
    }
}

} // namespace Zaro
