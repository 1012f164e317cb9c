#pragma once

#include "foundation/transport/CongestionAnalyzer.h"
#include "foundation/transport/EndpointPair.h"
#include "foundation/transport/Ovolo.h"
#include "foundation/transport/PacketCache.h"
#include "foundation/transport/PacketResendTracker.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/Wakeable.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Zavediduver {
class Sender;
}

namespace Nerio {

class ClientEndpointManager;
class PacketGenerator;
class PacketRTT;

// The sender thread: sleeps until woken, then sends every queued message to its
// destination's endpoints and runs the acknowledgement, timeout and resend steps. This base
// sends everything over the sender's one channel (the reliable endpoint).
class SenderProcessor : public Zavediduver::Wakeable {
public:
    static constexpr int kMaxResendCount = 3;
    static constexpr std::size_t kTimeoutWarningCount = 2048;

    // None is owned.
    SenderProcessor(Zavediduver::Sender* sender, ClientEndpointManager* endpoints,
                    PacketGenerator* generator, PacketRTT* rtt,
                    Zavediduver::ClientDataQueue* outgoing);
    ~SenderProcessor() override;

    // The sender thread's body; returns after Stop, having sent what was queued before it.
    void Start();
    // Returns once the sender thread has left Start (at once when it never entered it). A
    // stopped processor stays stopped. Not to be called from the sender thread.
    void Stop();
    // A wake during a pass is kept: another pass follows it.
    void Wake() override;

    // One pass, only when messages are queued: the acknowledgement, timeout and resend steps
    // run after its sends. They need no pass of their own: the game client queues a command
    // every tick and wakes the sender every frame, reliable messages travel over TCP, which
    // delivers them without our resends, and the lobby's late duration outlasts any session.
    // While nothing is sent, acknowledgements wait in their queue (a full one drops them).
    void RunSendLoop();
    void SendTopRequest();
    void SendAvailableRequests();
    // False when the destination has no endpoints (the packet is dropped).
    bool SendPacketIfClientValid(const Ovolo& packet);
    virtual void SendPacket(const Ovolo& packet, const EndpointPair& endpoints);
    void SendCachedPacket(const Ovolo& packet);
    void ProcessRTTs();
    void ReportTimeoutPackets();
    void ResendLatePackets();
    void ProcessRecievedPackets();

    // All traffic goes to the endpoints of client 0, whatever the destination.
    void TurnOnZeroClientMode() { m_zeroClientMode = true; }
    void TurnOffZeroClientMode() { m_zeroClientMode = false; }

    const PacketCache& GetPacketCache() const { return m_cache; }
    const PacketResendTracker& GetResendTracker() const { return m_resendTracker; }
    const CongestionAnalyzer& GetCongestionAnalyzer() const { return m_congestion; }

protected:
    static Zavediduver::Buffer SerializePacket(const Ovolo& packet);

    Zavediduver::Sender* m_sender;
    Zavediduver::Logger m_logger;

private:
    unsigned int DestinationOf(const Ovolo& packet) const;
    // One pass whatever the running flag says; a failure is logged, never thrown.
    void RunGuardedPass(bool repeatWhileQueued);

    PacketRTT* m_rtt;
    ClientEndpointManager* m_endpoints;
    PacketGenerator* m_generator;
    Zavediduver::ClientDataQueue* m_outgoing;
    PacketCache m_cache;
    CongestionAnalyzer m_congestion;
    PacketResendTracker m_resendTracker;
    std::mutex m_mutex;
    std::condition_variable m_wakeup;
    bool m_wakePending = false;   // guarded by m_mutex
    bool m_stopRequested = false; // guarded by m_mutex
    bool m_inLoop = false;        // guarded by m_mutex
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_zeroClientMode{false};
    std::atomic<bool> m_stopped{false};
};

} // namespace Nerio
