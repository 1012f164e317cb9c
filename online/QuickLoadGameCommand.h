#pragma once

#include "foundation/commands/CommandPusher.h"
#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientGameLoader.h"
#include "online/ClientStatus.h"
#include "online/QuickJoinHeader.h"

namespace ZaroLobby {

// The lobby handing out a quick, joined or custom game. The client takes the player record the
// lobby made for it (its id and the nickname the lobby gave it), hands the game to the loader
// and answers QuickGameLoaded.
class QuickLoadGameCommand : public Halvo::IncomingCommand {
public:
    QuickLoadGameCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                         ClientStatus& status, ClientGameLoader* loader,
                         const Halvo::CommandPusher& pusher)
        : Halvo::IncomingCommand(header), m_received(QuickJoinHeader::Deserialize(payload)),
          m_status(status), m_loader(loader), m_pusher(pusher) {}

    void Execute() override;

private:
    QuickJoinHeader m_received;
    ClientStatus& m_status;
    ClientGameLoader* m_loader;
    const Halvo::CommandPusher& m_pusher;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
