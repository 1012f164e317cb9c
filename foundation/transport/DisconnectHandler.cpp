#include "foundation/transport/DisconnectHandler.h"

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

} // namespace Nerio
