#pragma once

#include "foundation/utilities/Buffer.h"

#include <string>

namespace Zavediduver {

// What the sender thread hands serialised packets to.
class Sender {
public:
    virtual ~Sender() = default;
    // The sender may take the bytes over.
    virtual void Send(Buffer& bytes, const std::string& endpoint) = 0;
};

// A sender with a second, reliable channel.
class ReliableSender : public Sender {
public:
    virtual void SendReliable(Buffer& bytes, const std::string& endpoint) = 0;
};

} // namespace Zavediduver
