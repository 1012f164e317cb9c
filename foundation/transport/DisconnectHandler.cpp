/*
 * Sorts connection errors into three kinds and passes a drop to the handler, turning standard
 * exceptions from it into log lines.
 */
#include "foundation/transport/DisconnectHandler.h"

#include "foundation/utilities/Logger.h"

#include <exception>

namespace Nerio {

DisconnectType GetDisconnectType(const boost::system::error_code& error) {
    switch (error.value()) {
    case 104:
        return CONNECTION_RESET;
    case 2:
        return END_OF_STREAM;
    default:
        return OTHER_ERROR;
    }
}

void ReportDisconnect(DisconnectHandler* handler, const std::string& endpoint, DisconnectType type,
                      const Zavediduver::Logger& logger) {
    // Without a handler the drop is neither reported nor logged.
    if (handler == nullptr) {
        return;
    }
    try {
        handler->Handle(endpoint, type);
    } catch (const std::exception& failure) {
        logger.Log(Zavediduver::Logger::ERROR,
                   "Error handling the disconnect of " + endpoint + ": " + failure.what());
    }
}

} // namespace Nerio
