/*
 * Brings the server's game instance in line with the one the host sends. Execute first creates the
 * clients the server does not know yet, then takes over the received instance as a whole and sends
 * it back as the confirmation.
 */
#include "core/session/server/ClientGameReadyConfirmCommand.h"

#include "core/session/protocol/ServerReplies.h"
#include "foundation/commands/CommandPusher.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ClientCreator.h"
#include "foundation/utilities/EndpointChanger.h"
#include "foundation/utilities/TextConversions.h"

namespace Zaro {

namespace {

GameInstance ReadInstance(const Zavediduver::Buffer& payload) {
    Zavediduver::ByteReader in(payload.data(), payload.size());
    return GameInstance::Deserialize(in);
}

} // namespace

// The received instance is parsed from the payload the base class now holds, as the parameter has
// been moved from by then.
ClientGameReadyConfirmCommand::ClientGameReadyConfirmCommand(
    const Halvo::CommandHeader& header, Zavediduver::Buffer payload, GameInstance& instance,
    Zavediduver::EndpointChanger* endpoints, Zavediduver::ClientCreator& clients,
    const Halvo::CommandPusher& replies)
    : IncomingCommand(header, std::move(payload)), m_instance(instance), m_endpoints(endpoints),
      m_clients(clients), m_replies(replies), m_received(ReadInstance(GetPayload())) {}

void ClientGameReadyConfirmCommand::Execute() {
    for (const uint32_t client : m_received.clientIds) {
        // With clients {1, 2} here and {1, 2, 5} received, only 5 gets an endpoint and is created.
        if (m_instance.clientIds.contains(client)) {
            continue;
        }
        if (m_endpoints != nullptr) {
            m_endpoints->AddEndpoint(client, Zavediduver::ToString(client));
        }
        m_clients.Create(client);
        m_logger.Log(Zavediduver::Logger::INFO, "Adding clientID " + Zavediduver::ToString(client) +
                                                    " who joined during process spawning");
    }
    // Has to follow the loop, which compares with the old client set; assigned earlier, both sets
    // would be equal and no client would be created.
    m_instance = m_received;
    m_logger.Log(Zavediduver::Logger::INFO, "Game ready confirmed, game instance synced");
    PushGameReadyConfirmCommand();
}

// Reads the instance after the takeover, so both the host id and the payload are those the host
// sent.
void ClientGameReadyConfirmCommand::PushGameReadyConfirmCommand() {
    const uint32_t host = m_instance.hostId;
    Zavediduver::BinaryStream payload;
    m_instance.Serialize(payload);
    Halvo::CommandHeader header = ServerHeader(CommandID::GameReadyConfirmed, host, host, 0);
    m_replies.PushGeneric(header, payload.GetBuffer());
}

} // namespace Zaro
