#pragma once

#include "foundation/transport/Reciever.h"
#include "foundation/transport/Sender.h"
#include "foundation/utilities/Buffer.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace Nerio::Testing {

// How a lossy link treats datagrams: each is dropped with one chance, or else held back with
// another and delivered after the next one, which swaps the two. A seed makes a run repeatable
// as far as the threads allow. Streams pass untouched: TCP neither loses nor reorders.
struct DatagramLoss {
    uint32_t seed = 1;
    double drop = 0.0;
    double reorder = 0.0;

    bool IsLossless() const { return drop == 0.0 && reorder == 0.0; }
};

// The decisions of one direction of a lossy link. Used by one thread.
class DatagramMistreatment {
public:
    DatagramMistreatment(const DatagramLoss& loss, uint32_t seedOffset)
        : m_loss(loss), m_random(loss.seed + seedOffset) {}

    // Calls `deliver` for what goes out now, in order: nothing (dropped or held), this
    // datagram, or this one and then the one held before it.
    template <typename Deliver>
    void Pass(const Zavediduver::Buffer& bytes, const std::string& endpoint, Deliver deliver) {
        if (Chance(m_loss.drop)) {
            ++m_dropped;
            return;
        }
        if (!m_held && Chance(m_loss.reorder)) {
            m_held = Held{bytes, endpoint};
            ++m_reordered;
            return;
        }
        deliver(bytes, endpoint);
        if (m_held) {
            Held held = std::move(*m_held);
            m_held.reset();
            deliver(held.bytes, held.endpoint);
        }
    }

    uint64_t Dropped() const { return m_dropped; }
    uint64_t Reordered() const { return m_reordered; }

private:
    struct Held {
        Zavediduver::Buffer bytes;
        std::string endpoint;
    };

    bool Chance(double p) { return p > 0.0 && std::bernoulli_distribution(p)(m_random); }

    DatagramLoss m_loss;
    std::mt19937 m_random;
    std::optional<Held> m_held;
    std::atomic<uint64_t> m_dropped{0};
    std::atomic<uint64_t> m_reordered{0};
};

// Received datagrams pass through the mistreatment on their way to the next receiver.
class LossyReciever : public Zavediduver::Reciever {
public:
    LossyReciever(Zavediduver::Reciever& next, const DatagramLoss& loss)
        : m_next(&next), m_mistreatment(loss, 0) {}

    void RecieveStreamed(const Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        m_next->RecieveStreamed(bytes, endpoint);
    }
    void RecieveDatagram(const Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        m_mistreatment.Pass(bytes, endpoint,
                            [this](const Zavediduver::Buffer& datagram, const std::string& from) {
                                m_next->RecieveDatagram(datagram, from);
                            });
    }
    void BeginStream(const std::string& endpoint) override { m_next->BeginStream(endpoint); }
    void EndStream(const std::string& endpoint) override { m_next->EndStream(endpoint); }
    bool IsStreamBroken(const std::string& endpoint) const override {
        return m_next->IsStreamBroken(endpoint);
    }
    bool HasHeldMessages() const override { return m_next->HasHeldMessages(); }
    bool PassHeldMessages() override { return m_next->PassHeldMessages(); }
    const DatagramMistreatment& Mistreatment() const { return m_mistreatment; }

private:
    Zavediduver::Reciever* m_next;
    DatagramMistreatment m_mistreatment;
};

// Datagrams sent pass through the mistreatment on their way to the next sender; reliable
// messages go straight on.
class LossySender : public Zavediduver::ReliableSender {
public:
    LossySender(Zavediduver::ReliableSender& next, const DatagramLoss& loss)
        : m_next(&next), m_mistreatment(loss, 1) {}

    void Send(Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        m_mistreatment.Pass(bytes, endpoint,
                            [this](const Zavediduver::Buffer& datagram, const std::string& to) {
                                Zavediduver::Buffer copy = datagram;
                                m_next->Send(copy, to);
                            });
    }
    void SendReliable(Zavediduver::Buffer& bytes, const std::string& endpoint) override {
        m_next->SendReliable(bytes, endpoint);
    }
    const DatagramMistreatment& Mistreatment() const { return m_mistreatment; }

private:
    Zavediduver::ReliableSender* m_next;
    DatagramMistreatment m_mistreatment;
};

} // namespace Nerio::Testing
