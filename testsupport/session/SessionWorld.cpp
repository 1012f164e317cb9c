#include "testsupport/session/SessionWorld.h"

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/traps/Trap.h"

namespace Zaro::Testing {

SessionWorld::SessionWorld(const Zavediduver::Buffer& mapBytes, std::vector<Element> elements)
    : m_server(mapBytes, ElementWorld::Side::Server),
      m_client(mapBytes, ElementWorld::Side::Client), m_clientTrapStates(m_client.GetTraps()),
      m_clientElementStates(m_clientElements) {
    for (const Element& element : elements) {
        for (NumberedElementManager* side : {&m_serverElements, &m_clientElements}) {
            m_holders.push_back(std::make_unique<StateHolder>(element.kind, element.number));
            side->Add(m_holders.back().get(), element.number);
        }
    }
    m_generator.SetTraps(&m_server.GetComponents().traps);
    m_generator.SetNumberedMapElements(&m_serverElements);
    m_clientGenerator.SetTraps(&m_client.GetComponents().traps);
    m_clientGenerator.SetNumberedMapElements(&m_clientElements);
}

void SessionWorld::ApplyToClient(const MapState& state) {
    for (const auto& [number, record] : state.trapStates) {
        m_client.TrapByNumber(number).SetState(record.get());
    }
    for (const auto& [number, record] : state.elementStates) {
        m_clientElements.GetElement(number)->SetState(record.get());
    }
}

MapState SessionWorld::GenerateOnClient(uint32_t clientId) {
    return m_clientGenerator.Generate(clientId);
}

} // namespace Zaro::Testing
