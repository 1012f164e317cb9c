#pragma once

#include <string>

namespace Nerio {

// Where a client is reached: its TCP endpoint text and its UDP endpoint text.
struct EndpointPair {
    std::string reliable;
    std::string unreliable;
};

} // namespace Nerio
