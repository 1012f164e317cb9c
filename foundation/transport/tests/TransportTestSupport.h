#pragma once

#include "foundation/transport/Ovolo.h"
#include "foundation/transport/Reciever.h"
#include "foundation/transport/Sender.h"
#include "foundation/utilities/Buffer.h"
#include "foundation/utilities/Wakeable.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Nerio::Testing {

constexpr uint32_t kProtocol = 4919;

// A packet whose payload bytes count up from the sequence number, so a cut or shifted
// payload shows.
Ovolo MakePacket(uint32_t sequence, uint32_t payloadSize, uint8_t reliable = 1, uint32_t source = 1,
                 uint32_t destination = 0);
Zavediduver::Buffer ToBytes(const Ovolo& packet);
Zavediduver::Buffer Concat(const std::vector<Zavediduver::Buffer>& parts);
Zavediduver::Buffer Slice(const Zavediduver::Buffer& bytes, std::size_t from, std::size_t to);

// Records what the sender thread hands over, per channel.
class RecordingSender : public Zavediduver::ReliableSender {
public:
    struct Sent {
        bool reliable;
        std::string endpoint;
        Ovolo packet;
    };

    void Send(Zavediduver::Buffer& bytes, const std::string& endpoint) override;
    void SendReliable(Zavediduver::Buffer& bytes, const std::string& endpoint) override;
    std::vector<Sent> Take();
    std::size_t Count() const;

private:
    void Record(bool reliable, const Zavediduver::Buffer& bytes, const std::string& endpoint);

    mutable std::mutex m_mutex;
    std::vector<Sent> m_sent;
};

// Takes every read and does nothing with it.
class NullReciever : public Zavediduver::Reciever {
public:
    void RecieveStreamed(const Zavediduver::Buffer&, const std::string&) override {}
    void RecieveDatagram(const Zavediduver::Buffer&, const std::string&) override {}
};

class CountingWakeable : public Zavediduver::Wakeable {
public:
    void Wake() override { ++wakes; }
    std::atomic<int> wakes{0};
};

} // namespace Nerio::Testing
