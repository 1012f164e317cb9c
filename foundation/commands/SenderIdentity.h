#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Halvo {

// Who a received command may speak as: the one rule that the server's scheduler and its
// command intake both apply. A message's source is what the transport credits it with; its
// header's source is what the sender wrote.
//
// Sources up to HighestLocalClientID belong to this process (the local session) and are
// trusted as written. A remote source speaks only as the client bound to it, or, before any
// binding, as its own id; the host's commands, once named, come only from the host's source.
// Used on the thread that receives the commands.
class SenderIdentity {
public:
    static constexpr uint32_t HighestLocalClientID = 9;

    static bool IsLocal(uint32_t source) { return source <= HighestLocalClientID; }

    // From now on the remote source speaks as this client, and no other source does.
    void Bind(uint32_t source, uint32_t clientId);
    // The client left: its source speaks as nobody until bound again.
    void Unbind(uint32_t clientId);
    std::optional<uint32_t> GetBoundClient(uint32_t source) const;

    // The commands only the host may send, and the source it sends from.
    void SetHost(uint32_t source, std::set<uint32_t> hostCommandIds);

    // Empty when the sender may file the command under the header's source; otherwise the
    // line to log, which names the command, the source and what it claimed.
    std::string Refusal(uint32_t source, uint32_t headerSource, uint32_t commandId) const;

private:
    std::map<uint32_t, uint32_t> m_clientBySource;
    std::map<uint32_t, uint32_t> m_sourceByClient;
    std::optional<uint32_t> m_hostSource;
    std::set<uint32_t> m_hostCommands;
};

} // namespace Halvo
