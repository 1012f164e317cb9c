#pragma once

#include "core/view/input/Inputable.h"

#include <cstdint>
#include <vector>

namespace Zaro {

class InputManager;

// Asks its areas in turn whether a pointer position is theirs and turns the first claim into
// an input of the client. The in-game scene asks the dialogue box first, then the map.
class PointerInputController {
public:
    // The manager is not owned and has an entry for the client.
    PointerInputController(InputManager& inputs, uint32_t clientId)
        : m_inputs(inputs), m_clientId(clientId) {}

    // Not owned; asked in the order added.
    void AddInputRequestArea(Inputable* area) { m_areas.push_back(area); }
    void InputAt(const GeometryLib::FPoint& screenPoint);

private:
    std::vector<Inputable*> m_areas;
    InputManager& m_inputs;
    uint32_t m_clientId;
};

} // namespace Zaro
