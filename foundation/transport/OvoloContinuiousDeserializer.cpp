/*
 * Rebuilds packets from stream reads that can end at any byte. ProcessNext joins new bytes to what
 * the endpoint left behind, DoProcessNext cuts off the complete packets, and the remainder is kept
 * for the next read. A bad header marks the endpoint broken, and its bytes are then ignored until
 * a Reset. After each call that leaves an untrusted endpoint with bytes waiting, the total held
 * for such endpoints is brought back under the cap.
 */
#include "foundation/transport/OvoloContinuiousDeserializer.h"

#include "foundation/utilities/ByteReader.h"

namespace Nerio {

// The result refers to m_packets, which the next call clears, so callers must use or copy the
// packets before then. Packets completed ahead of a bad header are still returned, even though the
// stream is broken from there on.
const std::vector<Ovolo>&
OvoloContinuiousDeserializer::ProcessNext(const Zavediduver::Buffer& bytes,
                                          const std::string& endpoint) {
    m_packets.clear();
    if (IsBroken(endpoint)) {
        return m_packets;
    }
    PrepareCurrentBuffer(endpoint);
    if (IsPartialBuffer()) {
        // Parsed where it lies, so a packet trickling in costs no copy per read.
        m_current->AddToBuffer(bytes.data(), static_cast<unsigned int>(bytes.size()));
        const std::optional<std::size_t> consumed = DoProcessNext(*m_current, endpoint);
        // No value means the stream has just broken, so its leftover bytes are useless; a full
        // match means nothing is left to wait for. When nothing was consumed, the buffer stays as
        // it is.
        if (!consumed || *consumed == m_current->size()) {
            EraseCurrentPartialBuffer(endpoint);
        } else if (*consumed > 0) {
            m_current->erase(m_current->begin(),
                             m_current->begin() + static_cast<std::ptrdiff_t>(*consumed));
        }
    } else {
        const std::optional<std::size_t> consumed = DoProcessNext(bytes, endpoint);
        if (consumed && *consumed < bytes.size()) {
            m_partialBuffers[endpoint] =
                Zavediduver::Buffer(bytes.data() + *consumed, bytes.data() + bytes.size());
        }
    }
    // Points into a map entry that may be erased below, so it must not outlive this call.
    m_current = nullptr;
    // A call that leaves this endpoint trusted or without waiting bytes cannot have raised the
    // untrusted total, so the walk over the buffers is skipped.
    if (IsPartial(endpoint) && !m_trusted.contains(endpoint)) {
        DropLargestUntrustedUntilUnderCap();
    }
    return m_packets;
}

bool OvoloContinuiousDeserializer::IsPartial(const std::string& endpoint) const {
    return m_partialBuffers.contains(endpoint);
}

bool OvoloContinuiousDeserializer::IsBroken(const std::string& endpoint) const {
    return m_brokenStreams.contains(endpoint);
}

void OvoloContinuiousDeserializer::Reset() {
    m_packets.clear();
    m_partialBuffers.clear();
    m_brokenStreams.clear();
    m_trusted.clear();
    m_current = nullptr;
}

// Leaves m_packets alone, so the list last returned by ProcessNext stays readable, unlike after
// the full Reset.
void OvoloContinuiousDeserializer::Reset(const std::string& endpoint) {
    m_partialBuffers.erase(endpoint);
    m_brokenStreams.erase(endpoint);
    m_trusted.erase(endpoint);
}

std::size_t OvoloContinuiousDeserializer::BufferedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [endpoint, partial] : m_partialBuffers) {
        // Capacity, not size, because a buffer that has shrunk can still hold its larger
        // allocation.
        bytes += partial.capacity();
    }
    return bytes;
}

std::size_t OvoloContinuiousDeserializer::UntrustedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [endpoint, partial] : m_partialBuffers) {
        if (!m_trusted.contains(endpoint)) {
            bytes += partial.capacity();
        }
    }
    return bytes;
}

// With a cap of 4 MiB and untrusted buffers of 3, 2 and 1 MiB, 6 is held; dropping the largest
// leaves 3 and the loop ends. While held is above the cap, at least one untrusted buffer exists,
// so largest is found on each pass. The endpoint just processed can be the one dropped.
void OvoloContinuiousDeserializer::DropLargestUntrustedUntilUnderCap() {
    for (std::size_t held = UntrustedBytes(); held > m_untrustedCap;) {
        auto largest = m_partialBuffers.end();
        for (auto partial = m_partialBuffers.begin(); partial != m_partialBuffers.end();
             ++partial) {
            if (!m_trusted.contains(partial->first) &&
                (largest == m_partialBuffers.end() ||
                 partial->second.capacity() > largest->second.capacity())) {
                largest = partial;
            }
        }
        held -= largest->second.capacity();
        // Its framing is gone with its bytes: the rest of that stream cannot be read.
        m_brokenStreams.insert(largest->first);
        m_partialBuffers.erase(largest);
    }
}

void OvoloContinuiousDeserializer::PrepareCurrentBuffer(const std::string& endpoint) {
    const auto found = m_partialBuffers.find(endpoint);
    m_current = found == m_partialBuffers.end() ? nullptr : &found->second;
}

void OvoloContinuiousDeserializer::EraseCurrentPartialBuffer(const std::string& endpoint) {
    m_partialBuffers.erase(endpoint);
    m_current = nullptr;
}

// The sum is made in 64 bits because a length of 4294967295 plus 33 would wrap to 32 in 32 bits
// and pass the limit. With the default limit of 1048576, the largest payload accepted is 1048543
// bytes.
bool OvoloContinuiousDeserializer::IsAcceptableHeader(const OvoloHeader& header) const {
    return header.protocol == m_protocol &&
           uint64_t{OvoloHeader::kSize} + header.length <= m_maxPacketSize;
}

// With 43-byte packets (33 + 10) and 100 bytes at hand, two packets are cut, the 14 bytes left are
// too few for a header, and 86 is returned.
std::optional<std::size_t>
OvoloContinuiousDeserializer::DoProcessNext(const Zavediduver::Buffer& bytes,
                                            const std::string& endpoint) {
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    // Strictly more than a header: a packet with an empty payload that ends exactly here waits
    // for the next read, which real traffic (always a command header) never hits.
    while (in.Remaining() > OvoloHeader::kSize) {
        // A second reader looks at the header, so in stays at the packet's start and an incomplete
        // packet is left whole for the next read. The header is judged before its payload arrives,
        // so a bad length never makes the buffer wait for it.
        Zavediduver::ByteReader peek(in.Current(), in.Remaining());
        const OvoloHeader header = OvoloHeader::Deserialize(peek);
        if (!IsAcceptableHeader(header)) {
            m_brokenStreams.insert(endpoint);
            return std::nullopt;
        }
        if (in.Remaining() < uint64_t{OvoloHeader::kSize} + header.length) {
            break;
        }
        m_packets.push_back(Ovolo::Deserialize(in));
    }
    return in.Position();
}

} // namespace Nerio
