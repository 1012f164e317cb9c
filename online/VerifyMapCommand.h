#pragma once

#include "core/level/catalogue/MapHashDictionary.h"
#include "foundation/commands/CommandPusher.h"
#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientStatus.h"
#include "online/VerifyMapHeader.h"

namespace ZaroLobby {

// The lobby asking whether the room's map is the one this client holds. A match is answered
// MapVerifiedReply; a mismatch, or a map the local catalogue does not know, MapError.
class VerifyMapCommand : public Halvo::IncomingCommand {
public:
    VerifyMapCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                     ClientStatus& status, const Halvo::CommandPusher& pusher);

    void Execute() override;

private:
    VerifyMapHeader m_received;
    Zaro::MapHashDictionary m_catalogue;
    ClientStatus& m_status;
    const Halvo::CommandPusher& m_pusher;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
