#pragma once

#include "core/session/records/GameInstance.h"
#include "foundation/commands/CommandPusher.h"
#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientGameLoader.h"
#include "online/ClientStatus.h"

namespace ZaroLobby {

// The lobby handing a ready room member its game: the game goes to the loader under the own
// id, and the client answers GameLoadedReply.
class ClientLoadGameCommand : public Halvo::IncomingCommand {
public:
    ClientLoadGameCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                          ClientStatus& status, ClientGameLoader* loader,
                          const Halvo::CommandPusher& pusher);

    void Execute() override;

private:
    Zaro::GameInstance m_instance;
    ClientStatus& m_status;
    ClientGameLoader* m_loader;
    const Halvo::CommandPusher& m_pusher;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
