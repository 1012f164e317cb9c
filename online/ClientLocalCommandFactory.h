#pragma once

#include "foundation/commands/CommandPusher.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/IDBasedCommandFactory.h"
#include "foundation/utilities/Logger.h"
#include "online/ClientGameLoader.h"
#include "online/ClientStatus.h"

#include <memory>

namespace ZaroLobby {

// Turns the screens' request ids into request commands. Requests without payload come from the
// first Create, requests that carry caller-built bytes from the second; an id the called form
// does not make is refused with a warning and gives null.
class ClientLocalCommandFactory : public Zavediduver::IDBasedCommandFactory {
public:
    ClientLocalCommandFactory(ClientStatus& status, const Halvo::CommandPusher& pusher)
        : m_status(status), m_pusher(pusher) {}

    std::unique_ptr<Zavediduver::Command> Create(unsigned int id) override;
    // The command keeps a copy of the bytes and sends them unchanged.
    std::unique_ptr<Zavediduver::Command> Create(unsigned int id, const Zavediduver::Buffer& bytes);
    // Not owned; no request uses it.
    void SetGameLoader(ClientGameLoader* loader) { m_loader = loader; }

private:
    std::unique_ptr<Zavediduver::Command> Refuse(unsigned int id) const;

    ClientStatus& m_status;
    const Halvo::CommandPusher& m_pusher;
    ClientGameLoader* m_loader = nullptr;
    Zavediduver::Logger m_logger;
};

} // namespace ZaroLobby
