/*
 * Builds packets and byte buffers for the transport tests and records what a sender is given. Both
 * channels of RecordingSender meet in Record, which parses the bytes back into a packet so that
 * tests can compare fields. One mutex guards the list, so a test may read it while another thread
 * sends.
 */
#include "foundation/transport/tests/TransportTestSupport.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"

namespace Nerio::Testing {

Ovolo MakePacket(uint32_t sequence, uint32_t payloadSize, uint8_t reliable, uint32_t source,
                 uint32_t destination) {
    Ovolo packet;
    packet.header.protocol = kProtocol;
    packet.header.sequence = sequence;
    packet.header.source = source;
    packet.header.destination = destination;
    packet.header.reliable = reliable;
    packet.header.length = payloadSize;
    for (uint32_t i = 0; i < payloadSize; ++i) {
        // The cast keeps the low byte, so the pattern wraps: sequence 250 with 8 bytes gives 250
        // to 255, then 0 and 1.
        packet.payload.push_back(static_cast<unsigned char>(sequence + i));
    }
    return packet;
}

Zavediduver::Buffer ToBytes(const Ovolo& packet) {
    Zavediduver::BinaryStream stream;
    packet.Serialize(stream);
    return stream.MoveBuffer();
}

Zavediduver::Buffer Concat(const std::vector<Zavediduver::Buffer>& parts) {
    Zavediduver::Buffer all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The range is half-open and unchecked: from <= to <= bytes.size() must hold.
Zavediduver::Buffer Slice(const Zavediduver::Buffer& bytes, std::size_t from, std::size_t to) {
    return Zavediduver::Buffer(bytes.data() + from, bytes.data() + to);
}

void RecordingSender::Send(Zavediduver::Buffer& bytes, const std::string& endpoint) {
    Record(false, bytes, endpoint);
}

void RecordingSender::SendReliable(Zavediduver::Buffer& bytes, const std::string& endpoint) {
    Record(true, bytes, endpoint);
}

void RecordingSender::Record(bool reliable, const Zavediduver::Buffer& bytes,
                             const std::string& endpoint) {
    Zavediduver::ByteReader in(bytes.data(), bytes.size());
    Ovolo packet = Ovolo::Deserialize(in);
    // Parsing comes first, so the lock covers only the append.
    const std::lock_guard lock(m_mutex);
    m_sent.push_back({reliable, endpoint, std::move(packet)});
}

std::vector<RecordingSender::Sent> RecordingSender::Take() {
    const std::lock_guard lock(m_mutex);
    // Leaving an empty list behind makes the next Take return only what was sent since.
    return std::exchange(m_sent, {});
}

std::size_t RecordingSender::Count() const {
    const std::lock_guard lock(m_mutex);
    return m_sent.size();
}

} // namespace Nerio::Testing
