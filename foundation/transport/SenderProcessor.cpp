/*
 * Runs the loop that drains the outgoing queue and looks after packets already sent. Each message
 * becomes a packet through m_generator, its destination is turned into endpoints, and SendPacket,
 * which a derived class may override, puts it on the wire. Reliable packets are also cached by
 * sequence number until m_rtt reports them acknowledged or timed out; late ones are sent again
 * from the cache. Start, Stop and Wake meet through flags under m_mutex, while the cache and the
 * resend counts have no lock and belong to the thread that runs the passes.
 */
#include "foundation/transport/SenderProcessor.h"

#include "foundation/transport/ClientEndpointManager.h"
#include "foundation/transport/PacketGenerator.h"
#include "foundation/transport/PacketRTT.h"
#include "foundation/transport/Sender.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/TextConversions.h"

#include <exception>

namespace Nerio {

SenderProcessor::SenderProcessor(Zavediduver::Sender* sender, ClientEndpointManager* endpoints,
                                 PacketGenerator* generator, PacketRTT* rtt,
                                 Zavediduver::ClientDataQueue* outgoing)
    : m_sender(sender), m_rtt(rtt), m_endpoints(endpoints), m_generator(generator),
      m_outgoing(outgoing) {}

SenderProcessor::~SenderProcessor() {
    Stop();
}

void SenderProcessor::Start() {
    {
        const std::lock_guard lock(m_mutex);
        m_inLoop = true;
        // After an earlier Stop this stays false, so the loop is skipped and only the last pass
        // below runs.
        m_running = !m_stopRequested;
        m_stopped = false;
    }
    while (m_running) {
        RunSendLoop();
        std::unique_lock lock(m_mutex);
        // Several wakes during one pass leave a single flag set, which is enough, as one pass
        // drains the whole queue. The flag also keeps a spurious wakeup from starting a pass.
        m_wakeup.wait(lock, [this] { return m_wakePending || m_stopRequested; });
        m_wakePending = false;
    }
    // Whatever was queued before Stop still goes out (an exit request must reach the peer).
    RunGuardedPass(false);
    // Notified under the lock: once Stop sees the flag it may return and the processor be
    // destroyed, so nothing here may touch it after unlocking.
    const std::lock_guard lock(m_mutex);
    m_inLoop = false;
    m_stopped = true;
    m_wakeup.notify_all();
}

void SenderProcessor::Stop() {
    std::unique_lock lock(m_mutex);
    m_stopRequested = true;
    m_running = false;
    m_wakeup.notify_all();
    // Waiting releases the mutex, which Start needs to clear m_inLoop. A second call, as when a
    // derived destructor and then this one stop the processor, finds the flag false and returns at
    // once.
    m_wakeup.wait(lock, [this] { return !m_inLoop; });
}

void SenderProcessor::Wake() {
    {
        const std::lock_guard lock(m_mutex);
        m_wakePending = true;
    }
    m_wakeup.notify_all();
}

void SenderProcessor::RunSendLoop() {
    if (m_running) {
        RunGuardedPass(true);
    }
}

void SenderProcessor::RunGuardedPass(bool repeatWhileQueued) {
    if (m_outgoing->empty()) {
        return;
    }
    do {
        try {
            SendAvailableRequests();
            ProcessRecievedPackets();
        } catch (const std::exception& error) {
            m_logger.Log(Zavediduver::Logger::ERROR,
                         std::string("Error in send pass: ") + error.what());
        }
    } while (repeatWhileQueued && m_running && !m_outgoing->empty());
}

void SenderProcessor::SendAvailableRequests() {
    while (!m_outgoing->empty()) {
        SendTopRequest();
    }
}

void SenderProcessor::SendTopRequest() {
    Zavediduver::ClientData message;
    // The pop can fail although the queue was seen non-empty just before; then there is nothing to
    // send.
    if (!m_outgoing->pop(message)) {
        return;
    }
    try {
        if (message.reliable != 0) {
            const Ovolo packet = m_generator->GenerateAckless(message);
            // Only reliable packets enter the cache, so ResendLatePackets finds nothing to resend
            // for the others, even when their sequence numbers are late.
            m_cache.Cache(packet);
            if (!SendPacketIfClientValid(packet)) {
                m_cache.RemoveSequence(packet.header.sequence); // nothing would ever expire it
            }
        } else {
            SendPacketIfClientValid(m_generator->Generate(message));
        }
    } catch (const std::exception& error) {
        m_logger.Log(Zavediduver::Logger::ERROR,
                     std::string("Error sending packet: ") + error.what());
    }
}

unsigned int SenderProcessor::DestinationOf(const Ovolo& packet) const {
    // Only the endpoint lookup is redirected: the header is still serialised with its own
    // destination.
    return m_zeroClientMode ? 0 : packet.header.destination;
}

bool SenderProcessor::SendPacketIfClientValid(const Ovolo& packet) {
    const unsigned int destination = DestinationOf(packet);
    EndpointPair endpoints;
    if (!m_endpoints->GetClient(destination, endpoints)) {
        m_logger.Log(Zavediduver::Logger::WARN, "Invalid client ID " +
                                                    Zavediduver::ToString(destination) +
                                                    "while sending packet");
        return false;
    }
    // Registered before the send, so if SendPacket throws, m_rtt already knows the number and a
    // later timeout can still clear the packet from the cache.
    m_rtt->AddSentSequenceNumber(packet.header.sequence);
    SendPacket(packet, endpoints);
    return true;
}

Zavediduver::Buffer SenderProcessor::SerializePacket(const Ovolo& packet) {
    Zavediduver::BinaryStream stream;
    packet.Serialize(stream);
    return stream.MoveBuffer();
}

void SenderProcessor::SendPacket(const Ovolo& packet, const EndpointPair& endpoints) {
    // Serialised anew for each send, as the sender may take the buffer over.
    Zavediduver::Buffer bytes = SerializePacket(packet);
    m_sender->Send(bytes, endpoints.reliable);
}

void SenderProcessor::SendCachedPacket(const Ovolo& packet) {
    EndpointPair endpoints;
    if (!m_endpoints->GetClient(DestinationOf(packet), endpoints)) {
        return;
    }
    // Resends take the unreliable channel, reliable flag and all.
    Zavediduver::Buffer bytes = SerializePacket(packet);
    m_sender->Send(bytes, endpoints.unreliable);
    m_logger.Log(Zavediduver::Logger::INFO,
                 "Resending packet #" + Zavediduver::ToString(packet.header.sequence));
}

void SenderProcessor::ProcessRecievedPackets() {
    // The order matters: acknowledged and timed-out packets leave the cache first, so the resend
    // step cannot find them and send them once more.
    ProcessRTTs();
    ReportTimeoutPackets();
    ResendLatePackets();
}

void SenderProcessor::ProcessRTTs() {
    for (const TimeStampedSequenceNumber& rtt : m_rtt->GetLatestRTTs()) {
        m_cache.RemoveSequence(rtt.sequence);
        m_resendTracker.EraseSequence(rtt.sequence);
        m_congestion.UpdateRTT(rtt.time);
    }
}

void SenderProcessor::ReportTimeoutPackets() {
    const std::vector<TimeStampedSequenceNumber> timedOut = m_rtt->ExtractTimeoutPackets();
    // Judged on the timeouts of one pass: 2048 give no warning, 2049 do.
    if (timedOut.size() > kTimeoutWarningCount) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     "Over " + Zavediduver::ToString(static_cast<unsigned long>(timedOut.size())) +
                         " packets has been lost, something is wrong");
    }
    for (const TimeStampedSequenceNumber& entry : timedOut) {
        m_cache.RemoveSequence(entry.sequence);
        // Its resend count is of no further use, and would otherwise stay for good.
        m_resendTracker.EraseSequence(entry.sequence);
    }
}

void SenderProcessor::ResendLatePackets() {
    for (const TimeStampedSequenceNumber& entry : m_rtt->GetLateSequences()) {
        Ovolo* packet = nullptr;
        if (m_resendTracker.GetResendCount(entry.sequence) <= kMaxResendCount &&
            m_cache.Lookup(entry.sequence, packet)) {
            // Counted before the send, so an attempt that throws or finds no endpoints uses up a
            // try as well. The packet pointer leads into the cache, which SendCachedPacket leaves
            // unchanged.
            m_resendTracker.AddResend(entry.sequence);
            SendCachedPacket(*packet);
        }
    }
}

} // namespace Nerio
