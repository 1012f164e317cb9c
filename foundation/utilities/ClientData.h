#pragma once

#include "foundation/utilities/Buffer.h"

#include <cstdint>

namespace Zavediduver {

// The element of every queue between threads: one serialised command and its route.
struct ClientData {
    uint32_t source = 0;      // client id of the sender, as credited by whoever queued it
    uint32_t destination = 0; // client id of the receiver
    uint8_t reliable = 0;     // 1: deliver, and in order (TCP); 0: may be lost (UDP)
    Buffer payload;
};

} // namespace Zavediduver
