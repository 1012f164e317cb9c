#pragma once

#include "foundation/utilities/Command.h"

#include <memory>

namespace Zavediduver {

// Makes a command of the kind named by a numeric id, for commands a side creates for itself.
class IDBasedCommandFactory {
public:
    virtual ~IDBasedCommandFactory() = default;
    virtual std::unique_ptr<Command> Create(unsigned int id) = 0;
};

} // namespace Zavediduver
