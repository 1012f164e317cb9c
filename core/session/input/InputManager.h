#pragma once

#include "core/session/records/InputData.h"
#include "core/session/records/InputState.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <cstdint>
#include <functional>
#include <map>

namespace Zaro {

// The inputs each local client added since its last command, waiting to be stamped with an
// input tick and sent. Used on the thread that runs the game client and the scenes.
class InputManager : public Zavediduver::MultiClientCreator {
public:
    // An existing entry keeps its pending inputs.
    void Create(unsigned int clientId) override;
    void Remove(unsigned int clientId) override;

    // These three throw NonexistantInputClientIDException (logged at CRITICAL) for a client
    // without an entry, and then change nothing.
    void AddInputData(uint32_t clientId, const InputData& input);
    void Flush(uint32_t clientId);
    InputState& GetInputState(uint32_t clientId);

    void AssertClientID(uint32_t clientId) const;
    // Ascending client id.
    void ForAllInputStatesDo(const std::function<void(InputState&)>& function);
    bool HasInputs(uint32_t clientId) const;
    bool HasClient(uint32_t clientId) const { return m_pending.contains(clientId); }

private:
    // Ordered, so the states of several local clients are stamped and sent in one order.
    std::map<uint32_t, InputState> m_pending;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
