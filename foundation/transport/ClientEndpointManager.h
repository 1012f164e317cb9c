#pragma once

#include "foundation/transport/EndpointPair.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Nerio {

// Which endpoint texts belong to which client id, separately for the reliable (TCP) and the
// unreliable (UDP) channel; in each channel an id has one text and a text one id. Used by
// the sender thread and the network thread.
class ClientEndpointManager {
public:
    static constexpr uint32_t kNoClient = 0xFFFFFFFF;

    // Both channels. A text another id already holds in a channel is left with that id.
    void AddClient(unsigned int id, const std::string& endpoint);
    // One channel; the other gets the empty text when the id has nothing there yet. False,
    // and nothing changed, when another id holds the text in that channel.
    bool AddReliableClient(unsigned int id, const std::string& endpoint);
    bool AddUnreliableClient(unsigned int id, const std::string& endpoint);

    bool GetReliableClient(unsigned int id, std::string& endpoint) const;
    bool GetUnreliableClient(unsigned int id, std::string& endpoint) const;
    // False when the id has no reliable endpoint.
    bool GetClient(unsigned int id, EndpointPair& endpoints) const;

    // kNoClient when no id holds the text.
    unsigned int GetClientID(const std::string& endpoint) const;
    unsigned int GetReliableClientID(const std::string& endpoint) const;
    unsigned int GetUnreliableClientID(const std::string& endpoint) const;
    bool HasClientID(unsigned int id) const;

    void RemoveClientID(unsigned int id);
    void RemoveEndpoint(const std::string& endpoint);
    // Also drops the same id's entry in the other channel.
    void RemoveReliableEndpoint(const std::string& endpoint);
    void RemoveUnreliableEndpoint(const std::string& endpoint);

private:
    // One channel's two-way map.
    class Channel {
    public:
        // False when another id holds the text.
        bool Bind(uint32_t id, const std::string& endpoint);
        bool Find(uint32_t id, std::string& endpoint) const;
        bool Has(uint32_t id) const { return m_endpoints.contains(id); }
        uint32_t FindID(const std::string& endpoint) const;
        void RemoveID(uint32_t id);
        // Returns the id that held the text, or kNoClient.
        uint32_t RemoveEndpoint(const std::string& endpoint);

    private:
        std::unordered_map<uint32_t, std::string> m_endpoints;
        std::unordered_map<std::string, uint32_t> m_ids;
    };

    Channel m_reliable;
    Channel m_unreliable;
    mutable std::mutex m_mutex;
};

} // namespace Nerio
