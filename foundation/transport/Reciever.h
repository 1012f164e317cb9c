#pragma once

#include "foundation/utilities/Buffer.h"

#include <string>

namespace Zavediduver {

// What the socket layer hands received bytes to, with the sender's endpoint text.
class Reciever {
public:
    virtual ~Reciever() = default;
    // Bytes of a stream connection; a read may end anywhere inside a packet.
    virtual void RecieveStreamed(const Buffer& bytes, const std::string& endpoint) = 0;
    // Exactly one datagram.
    virtual void RecieveDatagram(const Buffer& bytes, const std::string& endpoint) = 0;
    // A new stream connection from the endpoint begins (a reconnect keeps the peer's text), so
    // nothing an earlier connection left half-read may be joined to its bytes.
    virtual void BeginStream(const std::string& /*endpoint*/) {}
    // The stream connection from the endpoint has ended: whatever it left half-read is freed.
    virtual void EndStream(const std::string& /*endpoint*/) {}
    // Whether the endpoint's stream sent bytes that cannot be framed, so nothing more of it
    // can be read.
    virtual bool IsStreamBroken(const std::string& /*endpoint*/) const { return false; }
    // Whether messages a stream brought wait for room on the receiving side. A stream reader
    // reads no further while any wait: the connection then holds the peer's bytes back.
    virtual bool HasHeldMessages() const { return false; }
    // Passes on as many held messages as there is room for; true when none waits any more.
    virtual bool PassHeldMessages() { return true; }
};

} // namespace Zavediduver
