#pragma once

#include "foundation/transport/Ovolo.h"
#include "foundation/utilities/Buffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Nerio {

// Cuts the byte stream of each TCP connection back into packets. A read may end anywhere
// inside a packet, so the leading bytes of an incomplete packet wait per endpoint text until
// the rest arrives. Until a packet of an endpoint has been accepted, nothing says its peer is
// one of ours, so what such endpoints hold together is capped. Used by the network thread only.
class OvoloContinuiousDeserializer {
public:
    static constexpr uint32_t kDefaultProtocol = 4919;
    // Far above any packet of the game or the lobby, whose peer-written texts (names, rooms,
    // game instances) make their size open; it bounds what one endpoint can make us hold.
    // Reads of any size add up to it, so it does not depend on the receive buffers.
    static constexpr uint32_t kDefaultMaxPacketSize = 1024 * 1024;
    // What the partial buffers of endpoints not trusted yet may hold together: room for a few
    // of the largest packets, far above the small first packets of a real peer.
    static constexpr std::size_t kDefaultUntrustedCap = 4 * std::size_t{kDefaultMaxPacketSize};

    // Returns the packets these bytes complete, in stream order. Bytes from a broken stream
    // are ignored.
    const std::vector<Ovolo>& ProcessNext(const Zavediduver::Buffer& bytes,
                                          const std::string& endpoint);

    bool IsPartial(const std::string& endpoint) const;
    // True once a header from this endpoint carried a wrong protocol or a length above the
    // cap: after that the stream's framing is lost, so the rest of it is dropped.
    bool IsBroken(const std::string& endpoint) const;
    void Reset();
    // Forgets one endpoint's partial bytes, broken mark and trust: its stream ended, or a new
    // one from it begins.
    void Reset(const std::string& endpoint);
    // A packet of the endpoint was accepted: its partial bytes no longer count against the
    // cap of untrusted endpoints.
    void Trust(const std::string& endpoint) { m_trusted.insert(endpoint); }
    // Bytes held by partial buffers (their allocations): all, and those of untrusted endpoints.
    std::size_t BufferedBytes() const;
    std::size_t UntrustedBytes() const;

    // A peer writes both of these, so they are checked before any length is believed.
    void SetProtocolID(uint32_t protocol) { m_protocol = protocol; }
    // The largest packet (header and payload) accepted; it bounds every partial buffer.
    void SetMaxPacketSize(uint32_t bytes) { m_maxPacketSize = bytes; }
    // Past it the largest untrusted partial buffers go first, their streams broken, until the
    // rest fits.
    void SetUntrustedCap(std::size_t bytes) { m_untrustedCap = bytes; }

private:
    void PrepareCurrentBuffer(const std::string& endpoint);
    bool IsPartialBuffer() const { return m_current != nullptr; }
    void EraseCurrentPartialBuffer(const std::string& endpoint);
    // The bytes taken by completed packets; none when a header broke the stream.
    std::optional<std::size_t> DoProcessNext(const Zavediduver::Buffer& bytes,
                                             const std::string& endpoint);
    bool IsAcceptableHeader(const OvoloHeader& header) const;
    void DropLargestUntrustedUntilUnderCap();

    std::unordered_map<std::string, Zavediduver::Buffer> m_partialBuffers;
    std::unordered_set<std::string> m_brokenStreams;
    std::unordered_set<std::string> m_trusted;
    Zavediduver::Buffer* m_current = nullptr;
    std::vector<Ovolo> m_packets;
    uint32_t m_protocol = kDefaultProtocol;
    uint32_t m_maxPacketSize = kDefaultMaxPacketSize;
    std::size_t m_untrustedCap = kDefaultUntrustedCap;
};

} // namespace Nerio
