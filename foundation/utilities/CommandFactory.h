#pragma once

#include "foundation/utilities/ClientData.h"
#include "foundation/utilities/Command.h"

#include <memory>

namespace Zavediduver {

// Makes a command from a received message; null when the data makes no command. Unreadable
// data is reported with InvalidCommandDataException.
class CommandFactory {
public:
    virtual ~CommandFactory() = default;
    virtual std::unique_ptr<Command> Create(const ClientData& data) = 0;
};

} // namespace Zavediduver
