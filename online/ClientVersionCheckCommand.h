#pragma once

#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/ByteReader.h"

#include <string>

namespace ZaroLobby {

// The lobby's version answer. Made, it replaces the lobby client's version text, so a repeated
// answer cannot turn a matching version into a mismatch; executed, it tells the screens
// whether the versions match.
class ClientVersionCheckCommand : public Halvo::IncomingCommand {
public:
    ClientVersionCheckCommand(const Halvo::CommandHeader& header, Zavediduver::ByteReader& payload,
                              std::string& version);

    void Execute() override;

private:
    std::string& m_version;
};

} // namespace ZaroLobby
