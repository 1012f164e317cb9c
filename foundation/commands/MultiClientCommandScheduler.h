#pragma once

#include "foundation/commands/CommandScheduler.h"
#include "foundation/commands/SenderIdentity.h"

#include <cstdint>

namespace Halvo {

class MultiClientCommandManager;

// The scheduler of a server: each command goes to the manager of its sender, or to the
// master manager when it comes from the master client.
class MultiClientCommandScheduler : public CommandScheduler {
public:
    // Client ids up to this one belong to this process (the local session); messages from
    // them are routed by their header. Higher ids are peers whose header is not trusted.
    static constexpr uint32_t HighestLocalClientID = SenderIdentity::HighestLocalClientID;

    // Neither is owned.
    MultiClientCommandScheduler(Zavediduver::ClientDataQueue& incoming,
                                MultiClientCommandManager& managers)
        : CommandScheduler(incoming), m_managers(&managers) {}
    MultiClientCommandScheduler(const MultiClientCommandScheduler&) = delete;
    MultiClientCommandScheduler& operator=(const MultiClientCommandScheduler&) = delete;

    void SetMasterExecutorClientID(unsigned int clientId) {
        m_masterClientId = static_cast<int32_t>(clientId);
    }

    // The server's rule of who may speak as whom, shared with its command intake; not owned.
    // Without one, a peer speaks only as its own id.
    void SetSenderIdentity(const SenderIdentity* identity) { m_identity = identity; }

    void ProcessIncomingCommandData(Zavediduver::ClientData& data) const override;

private:
    MultiClientCommandManager* m_managers;
    SenderIdentity m_ownIdentity;
    const SenderIdentity* m_identity = &m_ownIdentity;
    int32_t m_masterClientId = -1; // none
};

} // namespace Halvo
