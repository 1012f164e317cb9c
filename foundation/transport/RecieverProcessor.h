#pragma once

#include "foundation/transport/OvoloContinuiousDeserializer.h"
#include "foundation/transport/Reciever.h"
#include "foundation/transport/RefusalLog.h"
#include "foundation/transport/TimeStampedSequenceNumber.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/WarningThrottle.h"

#include <cstdint>
#include <deque>
#include <string>

namespace Zavediduver {
class Clock;
class Timer;
class Wakeable;
} // namespace Zavediduver

namespace Nerio {

class NetworkFirewall;

// Turns the bytes the sockets receive into packets, lets the firewall judge each one, queues
// its acknowledgement number for the sender thread and its message for the game side. Runs
// on the network thread; nothing a peer sends escapes it as an exception. When the game side's
// queue is full, a stream's messages are held, in order, until it has room (the stream reader
// waits meanwhile); a datagram is dropped and the drop logged, at most once a second. Refused
// packets are logged the same way, counted per endpoint and reason.
class RecieverProcessor : public Zavediduver::Reciever {
public:
    enum class WhenFull { Hold, Drop };

    // None is owned.
    RecieverProcessor(NetworkFirewall* firewall, AckQueue* ackQueue,
                      Zavediduver::ClientDataQueue* incoming);

    void RecieveStreamed(const Zavediduver::Buffer& bytes, const std::string& endpoint) override;
    void RecieveDatagram(const Zavediduver::Buffer& bytes, const std::string& endpoint) override;
    void BeginStream(const std::string& endpoint) override { m_deserializer.Reset(endpoint); }
    void EndStream(const std::string& endpoint) override { m_deserializer.Reset(endpoint); }
    bool IsStreamBroken(const std::string& endpoint) const override {
        return m_deserializer.IsBroken(endpoint);
    }
    bool HasHeldMessages() const override { return !m_held.empty(); }
    bool PassHeldMessages() override;

    // False when the packet is refused.
    bool ProcessGoodPacket(const Ovolo& packet, const std::string& endpoint,
                           WhenFull whenFull = WhenFull::Drop);
    void ProcessRequest(unsigned int clientID, const Ovolo& packet,
                        WhenFull whenFull = WhenFull::Drop);
    void PushAckToAckQueue(unsigned int ack) const;

    void SetTimer(Zavediduver::Timer* clock) { m_clock = clock; }
    void SetWakeable(Zavediduver::Wakeable* wakeable) { m_wakeable = wakeable; }
    // The largest TCP packet accepted, header included (1 MiB unless set); independent of
    // the receive buffer size, since a packet may span any number of reads.
    void SetMaxPacketSize(uint32_t bytes) { m_deserializer.SetMaxPacketSize(bytes); }
    // What streams none of whose packets was accepted yet may hold together in partial packets.
    void SetUntrustedStreamCap(std::size_t bytes) { m_deserializer.SetUntrustedCap(bytes); }
    // The bytes partial packets hold, all streams together; on the network thread.
    std::size_t GetBufferedStreamBytes() const { return m_deserializer.BufferedBytes(); }
    // The clock of the refusal log's intervals; not owned.
    void SetRefusalClock(const Zavediduver::Clock& clock) { m_refusals.SetClock(clock); }
    uint64_t GetTime() const;

private:
    AckQueue* m_ackQueue;
    NetworkFirewall* m_firewall;
    Zavediduver::Timer* m_clock = nullptr;
    Zavediduver::Wakeable* m_wakeable = nullptr;
    Zavediduver::ClientDataQueue* m_incoming;
    OvoloContinuiousDeserializer m_deserializer;
    // At most one read's packets, as the stream reader stops while any are held.
    std::deque<Zavediduver::ClientData> m_held;
    Zavediduver::WarningThrottle m_dropWarnings;
    RefusalLog m_refusals;
    Zavediduver::Logger m_logger;
};

} // namespace Nerio
