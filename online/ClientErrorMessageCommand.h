#pragma once

#include "foundation/commands/IncomingCommand.h"
#include "online/ClientStatus.h"

#include <string>

namespace ZaroLobby {

// One of the lobby's error commands: back to idle from any state, and the error's text for the
// screens.
class ClientErrorMessageCommand : public Halvo::IncomingCommand {
public:
    ClientErrorMessageCommand(const Halvo::CommandHeader& header, ClientStatus& status,
                              std::string text)
        : Halvo::IncomingCommand(header), m_status(status), m_text(std::move(text)) {}

    void Execute() override;

private:
    ClientStatus& m_status;
    std::string m_text;
};

} // namespace ZaroLobby
