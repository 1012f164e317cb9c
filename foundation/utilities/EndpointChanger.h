#pragma once

#include <string>

namespace Zavediduver {

// What a server hosted on a network is told when the players behind its endpoints change.
// The local server runs without one.
class EndpointChanger {
public:
    virtual ~EndpointChanger() = default;
    // A player joined or became ready under the given endpoint text.
    virtual void AddEndpoint(unsigned int clientId, const std::string& endpoint) = 0;
    // A player was kicked.
    virtual void DropEndpoint(unsigned int clientId) = 0;
    // A player left on its own.
    virtual void RemoveEndpoint(unsigned int clientId) = 0;
};

} // namespace Zavediduver
