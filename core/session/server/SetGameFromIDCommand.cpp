/*
 * Stores the host id sent in the payload in the game instance and answers on the pusher given at
 * construction, so a payload too short for an id fails before anything has changed.
 */
#include "core/session/server/SetGameFromIDCommand.h"

#include "core/session/protocol/CommandID.h"
#include "core/session/records/GameInstance.h"
#include "foundation/commands/CommandPusher.h"
#include "foundation/utilities/TextConversions.h"

namespace Zaro {

namespace {

uint32_t ReadHostID(const Zavediduver::Buffer& payload) {
    Zavediduver::ByteReader in(payload.data(), payload.size());
    return in.Read<uint32_t>("host id");
}

} // namespace

// The base class takes the payload first, leaving the parameter moved from, so the id must be read
// through GetPayload().
SetGameFromIDCommand::SetGameFromIDCommand(const Halvo::CommandHeader& header,
                                           Zavediduver::Buffer payload, GameInstance& instance,
                                           const Halvo::CommandPusher& replies)
    : IncomingCommand(header, std::move(payload)), m_instance(instance),
      m_hostId(ReadHostID(GetPayload())), m_replies(replies) {}

void SetGameFromIDCommand::Execute() {
    m_instance.hostId = m_hostId;
    m_logger.Log(Zavediduver::Logger::INFO,
                 "Game fromID set to " + Zavediduver::ToString(m_hostId));
    PushGameReadyCommand();
}

void SetGameFromIDCommand::PushGameReadyCommand() {
    Halvo::CommandHeader ready(0, static_cast<uint32_t>(CommandID::GameHostIDSet), 0,
                               GetHeader().number, 1);
    // The answer travels the request's route backwards, from the new host id to the request's
    // route source, and repeats its number.
    ready.routeSource = m_hostId;
    ready.routeDestination = GetHeader().routeSource;
    m_replies.PushGeneric(ready);
}

} // namespace Zaro
