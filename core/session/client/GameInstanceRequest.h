#pragma once

#include "foundation/utilities/ClientData.h"
#include "foundation/utilities/Logger.h"

#include <functional>

namespace Halvo {
class CommandPusher;
}

namespace Zaro {

// The client's game-instance request until the server answers it. The server cannot take the
// request before it has added the client (its transport refuses an id it does not know yet),
// and nothing else would ask again: the client would play on seeing nobody but itself. So the
// same record, number and all, goes out again every kResendSeconds of client time while it is
// unanswered; after kMaxSends the client gives up and reports the failure, once. Runs on the
// client's thread.
class GameInstanceRequest {
public:
    static constexpr float kResendSeconds = 0.25f;
    static constexpr int kMaxSends = 40;

    // The request just pushed; waiting for its answer starts again.
    void Sent(Zavediduver::ClientData record);
    // An answer arrived.
    void Answered() { m_waiting = false; }
    // Once a frame: asks again through the pusher that made the record, or gives up.
    void Update(float seconds, const Halvo::CommandPusher& pusher);
    void SetFailureCallback(std::function<void()> callback) { m_failed = std::move(callback); }

    bool IsWaiting() const { return m_waiting; }
    // Sends of the current request, the first included.
    int Sends() const { return m_sends; }

private:
    Zavediduver::ClientData m_record;
    bool m_waiting = false;
    int m_sends = 0;
    float m_sinceSend = 0.0f; // seconds
    std::function<void()> m_failed;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
