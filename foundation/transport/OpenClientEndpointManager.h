#pragma once

#include "foundation/utilities/ClientIDManager.h"

#include <string>

namespace Nerio {

class ClientEndpointManager;

// Gives endpoints that introduce themselves (source id 0) client ids of their own, from 10
// upward, freed ids first; ids below 10 are never handed out.
class OpenClientEndpointManager : public Zavediduver::ClientIDManager {
public:
    static constexpr unsigned int kFirstID = 10;
    // Every newcomer costs registry entries, and anyone can send a packet with source 0.
    static constexpr unsigned int kMaxOpenClients = 4096;

    explicit OpenClientEndpointManager(ClientEndpointManager& registry);

    // The id holding the text, else a new one tied to it for both channels; kNoClient when
    // the text is new and kMaxOpenClients ids are already out.
    unsigned int AddEndpoint(const std::string& endpoint);
    bool HasEndpoint(const std::string& endpoint) const;
    bool HasClientID(unsigned int id) const;
    void SetOpenClientID(unsigned int id) { m_openClientID = id; }
    void RemoveClientID(unsigned int id);
    void RemoveEndpoint(const std::string& endpoint);
    // Ids below 10 are never freed, so they are never handed out.
    void FreeClientID(unsigned int id);

private:
    ClientEndpointManager* m_registry;
    unsigned int m_openClientID = 0;
};

} // namespace Nerio
