/*
 * Decides whether a received command may carry the source its header claims. Bindings are held in
 * two maps, source to client and client to source, which must mirror each other one to one. Bind
 * and Unbind change both together, and Refusal consults both.
 */
#include "foundation/commands/SenderIdentity.h"

#include "foundation/utilities/TextConversions.h"

namespace Halvo {

// Clears the old partners of both sides first. With 20 bound to 5 and 21 bound to 6, binding 21 to
// 5 removes the pair of 20 and 5, then client 6's entry, and leaves only 21 with 5.
void SenderIdentity::Bind(uint32_t source, uint32_t clientId) {
    Unbind(clientId);
    if (const auto old = m_clientBySource.find(source); old != m_clientBySource.end()) {
        m_sourceByClient.erase(old->second);
    }
    m_clientBySource[source] = clientId;
    m_sourceByClient[clientId] = source;
}

void SenderIdentity::Unbind(uint32_t clientId) {
    if (const auto bound = m_sourceByClient.find(clientId); bound != m_sourceByClient.end()) {
        m_clientBySource.erase(bound->second);
        m_sourceByClient.erase(bound);
    }
}

std::optional<uint32_t> SenderIdentity::GetBoundClient(uint32_t source) const {
    const auto bound = m_clientBySource.find(source);
    if (bound == m_clientBySource.end()) {
        return std::nullopt;
    }
    return bound->second;
}

void SenderIdentity::SetHost(uint32_t source, std::set<uint32_t> hostCommandIds) {
    m_hostSource = source;
    m_hostCommands = std::move(hostCommandIds);
}

std::string SenderIdentity::Refusal(uint32_t source, uint32_t headerSource,
                                    uint32_t commandId) const {
    if (IsLocal(source)) {
        return {};
    }
    // Worded only for a refusal: every accepted remote command passes through here.
    const auto command = [&] {
        return "refused command " + Zavediduver::ToString(commandId) + " from client " +
               Zavediduver::ToString(source);
    };
    // The set is empty until SetHost fills it, so this branch is then never taken. For a listed
    // command the transport's source alone decides; the header's source is not compared.
    if (m_hostCommands.contains(commandId)) {
        if (m_hostSource == source) {
            return {};
        }
        return command() + ": only the host sends it";
    }
    // A client whose id is now bound to another source may not speak from its old one.
    const std::optional<uint32_t> bound = GetBoundClient(source);
    // Unbound source 20 may claim 20, unless client 20 is bound to another source. Once bound to
    // client 5 it may claim 5 and no longer 20.
    const bool own = bound ? *bound == headerSource
                           : headerSource == source && !m_sourceByClient.contains(source);
    if (own) {
        return {};
    }
    return command() + " claiming source " + Zavediduver::ToString(headerSource);
}

} // namespace Halvo
