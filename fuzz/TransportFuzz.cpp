// Feeds arbitrary bytes to the transport's readers of peer input: the TCP stream
// reassembler (directly and behind the receive processor) and the datagram reader. The input
// is a run of records: a control byte (bits 0-1 the endpoint, bit 2 stream or datagram,
// bit 3 open mode, bit 4 the endpoint's stream ends first, bit 5 the reassembler trusts the
// endpoint), a u16 length and that many bytes. Nothing may crash, read out of bounds or throw
// out, and what untrusted endpoints hold stays under its cap.
#include "foundation/transport/ClientEndpointManager.h"
#include "foundation/transport/NetworkFirewall.h"
#include "foundation/transport/OvoloContinuiousDeserializer.h"
#include "foundation/transport/RecieverProcessor.h"
#include "foundation/transport/TimeStampedSequenceNumber.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/ClientDataQueue.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Two of the largest packets, so the cap is reached with few bytes.
constexpr std::size_t kUntrustedCap = 8192;
const std::string kEndpoints[] = {"127.0.0.1:4000", "127.0.0.1:4001", "10.0.0.2:7777", "::1:4000"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Nerio::ClientEndpointManager registry;
    registry.AddClient(1, kEndpoints[2]);
    Nerio::NetworkFirewall firewall(registry);
    Nerio::AckQueue acks(256);
    Zavediduver::ClientDataQueue incoming(256);
    Nerio::RecieverProcessor processor(&firewall, &acks, &incoming);
    processor.SetMaxPacketSize(4096);
    processor.SetUntrustedStreamCap(kUntrustedCap);
    Nerio::OvoloContinuiousDeserializer deserializer;
    deserializer.SetMaxPacketSize(4096);
    deserializer.SetUntrustedCap(kUntrustedCap);

    Zavediduver::ByteReader in(data, size);
    try {
        while (!in.AtEnd()) {
            const auto control = in.Read<uint8_t>("control");
            const auto length = in.Read<uint16_t>("length");
            const std::size_t count = std::min<std::size_t>(length, in.Remaining());
            const unsigned char* bytes = in.Take(count, "bytes");
            const Zavediduver::Buffer chunk(bytes, bytes + count);
            const std::string& endpoint = kEndpoints[control & 3];
            if ((control & 8) != 0) {
                firewall.EnableOpenMode();
            }
            if ((control & 16) != 0) {
                processor.EndStream(endpoint);
                deserializer.Reset(endpoint);
            }
            if ((control & 32) != 0) {
                deserializer.Trust(endpoint);
            }
            if ((control & 4) != 0) {
                processor.RecieveDatagram(chunk, endpoint);
            } else {
                processor.RecieveStreamed(chunk, endpoint);
                for (const Nerio::Ovolo& packet : deserializer.ProcessNext(chunk, endpoint)) {
                    if (packet.payload.size() != packet.header.length) {
                        std::abort();
                    }
                }
                if (deserializer.UntrustedBytes() > kUntrustedCap) {
                    std::abort();
                }
            }
            incoming.consume_all([](const Zavediduver::ClientData&) {});
            acks.consume_all([](const TimeStampedSequenceNumber&) {});
        }
    } catch (const Zavediduver::ReadError&) {
    }
    return 0;
}
