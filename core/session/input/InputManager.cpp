/*
 * Holds one pending state per client, filled by AddInputData, handed out by reference and emptied
 * by Flush. Create has to come first, since these three check the entry through AssertClientID
 * before they touch the map.
 */
#include "core/session/input/InputManager.h"

#include "core/session/input/NonexistantInputClientIDException.h"

namespace Zaro {

void InputManager::Create(unsigned int clientId) {
    m_pending[clientId].clientId = clientId;
}

void InputManager::Remove(unsigned int clientId) {
    m_pending.erase(clientId);
}

void InputManager::AssertClientID(uint32_t clientId) const {
    if (!HasClient(clientId)) {
        m_logger.Log(Zavediduver::Logger::CRITICAL,
                     "Critical error input manager tried to process input on non-existing client");
        throw NonexistantInputClientIDException();
    }
}

void InputManager::AddInputData(uint32_t clientId, const InputData& input) {
    AssertClientID(clientId);
    m_pending.at(clientId).inputs.push_back(input);
}

void InputManager::Flush(uint32_t clientId) {
    AssertClientID(clientId);
    // Only the inputs go; the entry stays with its client id, ready for the next AddInputData.
    m_pending.at(clientId).inputs.clear();
}

InputState& InputManager::GetInputState(uint32_t clientId) {
    AssertClientID(clientId);
    // The reference stays valid while other clients come and go, because a std::map does not move
    // its entries, but it ends with this client's Remove.
    return m_pending.at(clientId);
}

void InputManager::ForAllInputStatesDo(const std::function<void(InputState&)>& function) {
    for (auto& [clientId, state] : m_pending) {
        function(state);
    }
}

bool InputManager::HasInputs(uint32_t clientId) const {
    const auto entry = m_pending.find(clientId);
    // A client without an entry simply has no inputs; this query does not throw.
    return entry != m_pending.end() && !entry->second.inputs.empty();
}

} // namespace Zaro
