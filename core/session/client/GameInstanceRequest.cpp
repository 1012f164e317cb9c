/*
 * Counts client time since the last send and either pushes the kept record again or gives up.
 */
#include "core/session/client/GameInstanceRequest.h"

#include "foundation/commands/CommandPusher.h"
#include "foundation/utilities/TextConversions.h"

namespace Zaro {

void GameInstanceRequest::Sent(Zavediduver::ClientData record) {
    m_record = std::move(record);
    m_waiting = true;
    m_sends = 1;
    m_sinceSend = 0.0f;
}

void GameInstanceRequest::Update(float seconds, const Halvo::CommandPusher& pusher) {
    if (!m_waiting) {
        return;
    }
    m_sinceSend += seconds;
    if (m_sinceSend < kResendSeconds) {
        return;
    }
    m_sinceSend = 0.0f;
    // Sent counts as send 1, so 39 repeats follow, and giving up comes no sooner than 40 * 0.25 =
    // 10 seconds after it.
    if (m_sends < kMaxSends) {
        pusher.PushAgain(m_record);
        ++m_sends;
        return;
    }
    // Cleared before the callback, so a callback that calls Sent starts a fresh wait.
    m_waiting = false;
    m_logger.Log(Zavediduver::Logger::ERROR,
                 "The game server did not answer the game instance request, sent " +
                     Zavediduver::ToString(m_sends) + " times");
    if (m_failed) {
        m_failed();
    }
}

} // namespace Zaro
