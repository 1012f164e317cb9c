/*
 * Brings stream reads and single datagrams onto one path. The deserializer cuts a stream's bytes
 * into packets, while a datagram is deserialised on its own; ProcessGoodPacket then asks the
 * firewall about the packet and its sender, queues the acknowledgement and lets ProcessRequest
 * hand on the message. A stream message that finds no room goes to m_held, which PassHeldMessages
 * empties from the front. Once packets have been passed on, m_wakeable is woken, if one is set.
 */
#include "foundation/transport/RecieverProcessor.h"

#include "foundation/transport/NetworkFirewall.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/TextConversions.h"
#include "foundation/utilities/Timer.h"
#include "foundation/utilities/Wakeable.h"

#include <exception>

namespace Nerio {

RecieverProcessor::RecieverProcessor(NetworkFirewall* firewall, AckQueue* ackQueue,
                                     Zavediduver::ClientDataQueue* incoming)
    : m_ackQueue(ackQueue), m_firewall(firewall), m_incoming(incoming) {}

void RecieverProcessor::RecieveStreamed(const Zavediduver::Buffer& bytes,
                                        const std::string& endpoint) {
    try {
        m_deserializer.SetProtocolID(m_firewall->GetPacketProtocol());
        // The state before the read is compared with the state after it, so the warning comes
        // once, when the stream breaks, and not again for each later read.
        const bool wasBroken = m_deserializer.IsBroken(endpoint);
        const std::vector<Ovolo>& packets = m_deserializer.ProcessNext(bytes, endpoint);
        if (!wasBroken && m_deserializer.IsBroken(endpoint)) {
            m_logger.Log(Zavediduver::Logger::WARN,
                         "Dropped the stream from " + endpoint +
                             ": a packet header had a wrong protocol or an oversized length");
        }
        for (const Ovolo& packet : packets) {
            if (!ProcessGoodPacket(packet, endpoint, WhenFull::Hold)) {
                return; // the rest of this read goes with it
            }
            // Reached only after the firewall has accepted a packet, so a stream that has brought
            // nothing acceptable stays under the cap for untrusted streams.
            m_deserializer.Trust(endpoint);
        }
        if (!packets.empty() && m_wakeable != nullptr) {
            m_wakeable->Wake();
        }
    } catch (const std::exception&) {
        m_refusals.Refuse(RefusalReason::Unreadable, endpoint);
    }
}

void RecieverProcessor::RecieveDatagram(const Zavediduver::Buffer& bytes,
                                        const std::string& endpoint) {
    try {
        // A datagram shorter than a header, or than the length its header claims, fails here.
        Zavediduver::ByteReader in(bytes.data(), bytes.size());
        const Ovolo packet = Ovolo::Deserialize(in);
        if (ProcessGoodPacket(packet, endpoint) && m_wakeable != nullptr) {
            m_wakeable->Wake();
        }
    } catch (const std::exception&) {
        m_refusals.Refuse(RefusalReason::Unreadable, endpoint);
    }
}

// The result tells whether the packet was accepted, not whether its message found room: a
// datagram's message dropped by a full queue still gives true.
bool RecieverProcessor::ProcessGoodPacket(const Ovolo& packet, const std::string& endpoint,
                                          WhenFull whenFull) {
    if (!m_firewall->IsPacketValid(packet)) {
        m_refusals.Refuse(RefusalReason::WrongProtocol, endpoint);
        return false;
    }
    const unsigned int clientID = m_firewall->GetAssignedID(endpoint, packet.header);
    if (clientID == NetworkFirewall::kRefused) {
        m_refusals.Refuse(RefusalReason::UnknownEndpoint, endpoint);
        return false;
    }
    // A reliable packet with ack 0 carries no acknowledgement and is skipped. With reliable 1 and
    // ack 7, the 7 is queued; with reliable 0, even ack 0 is queued.
    if (packet.header.reliable == 0 || packet.header.ack != 0) {
        PushAckToAckQueue(packet.header.ack);
    }
    ProcessRequest(clientID, packet, whenFull);
    return true;
}

void RecieverProcessor::ProcessRequest(unsigned int clientID, const Ovolo& packet,
                                       WhenFull whenFull) {
    Zavediduver::ClientData message;
    message.source = clientID; // the firewall's verdict, not what the header claims
    message.destination = packet.header.destination;
    message.reliable = packet.header.reliable;
    message.payload = packet.payload;
    // If A is held and the queue has gained room since, B still skips the push and goes behind A;
    // PassHeldMessages later passes A, then B.
    if (whenFull == WhenFull::Hold) {
        // Behind what is held already, so the stream's order stays.
        if (!m_held.empty() || !m_incoming->push(message)) {
            m_held.push_back(std::move(message));
        }
        return;
    }
    if (m_incoming->push(message)) {
        return;
    }
    uint64_t suppressed = 0;
    if (m_dropWarnings.Allow(suppressed)) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     "incoming queue full, dropped a message from client " +
                         Zavediduver::ToString(clientID) + " (" +
                         Zavediduver::ToString(static_cast<unsigned long>(suppressed)) +
                         " more dropped before it)");
    }
}

bool RecieverProcessor::PassHeldMessages() {
    bool passed = false;
    // A message leaves m_held only after the queue took it, so a full queue keeps it in front for
    // the next call.
    while (!m_held.empty() && m_incoming->push(m_held.front())) {
        m_held.pop_front();
        passed = true;
    }
    if (passed && m_wakeable != nullptr) {
        m_wakeable->Wake();
    }
    return m_held.empty();
}

void RecieverProcessor::PushAckToAckQueue(unsigned int ack) const {
    m_ackQueue->push(TimeStampedSequenceNumber{ack, GetTime()}); // a full queue drops it
}

uint64_t RecieverProcessor::GetTime() const {
    return m_clock == nullptr ? 0 : m_clock->Time();
}

} // namespace Nerio
