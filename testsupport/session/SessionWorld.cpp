/*
 * Keeps a server world and a client world side by side over the same map bytes, each with its own
 * element manager and generator. A test takes a state from the server's generator, passes it to
 * ApplyToClient and compares what GenerateOnClient then returns. Numbered elements go through
 * AddElements, which enters every one on both sides, so a number found on the server is also found
 * on the client.
 */
#include "testsupport/session/SessionWorld.h"

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/traps/Trap.h"
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/traps/GroupedNumberedElement.h"

#include <optional>

namespace Zaro::Testing {
namespace {

// The number a numbered record is entered under; none for a record without one.
std::optional<uint32_t> NumberOf(const MapElement& record) {
    // The record types are tried in turn and the first match decides. A grouped record is entered
    // under its group's number, not one of its own.
    if (const auto* free = dynamic_cast<const FreeNumberedMapElement*>(&record)) {
        return free->elementNumber;
    }
    if (const auto* tile = dynamic_cast<const TileNumberedMapElement*>(&record)) {
        return tile->elementNumber;
    }
    if (const auto* group = dynamic_cast<const GroupedNumberedElement*>(&record)) {
        return group->groupNumber;
    }
    if (const auto* ascendo = dynamic_cast<const AscendoModeElement*>(&record)) {
        return ascendo->elementNumber;
    }
    if (const auto* race = dynamic_cast<const RaceModeElement*>(&record)) {
        return race->elementNumber;
    }
    return std::nullopt;
}

} // namespace

// The client's readers are built from the client's world and manager, so those members must be
// declared before them. The generators are given pointers to members of this object.
SessionWorld::SessionWorld(const Zavediduver::Buffer& mapBytes, std::vector<Element> elements)
    : m_server(mapBytes, ElementWorld::Side::Server),
      m_client(mapBytes, ElementWorld::Side::Client), m_clientTrapStates(m_client.GetTraps()),
      m_clientElementStates(m_clientElements) {
    AddElements(elements);
    m_generator.SetTraps(&m_server.GetComponents().traps);
    m_generator.SetNumberedMapElements(&m_serverElements);
    m_clientGenerator.SetTraps(&m_client.GetComponents().traps);
    m_clientGenerator.SetNumberedMapElements(&m_clientElements);
}

// The delegated constructor builds both worlds with no elements first, because the records are
// read from the server's finished map.
SessionWorld::SessionWorld(const Zavediduver::Buffer& mapBytes, MapRecords)
    : SessionWorld(mapBytes) {
    std::vector<Element> elements;
    for (const std::unique_ptr<MapElement>& record : m_server.GetMap().mapElements) {
        const std::optional<uint32_t> number = NumberOf(*record);
        // A record needs both a number and a kind that has a state; others are skipped.
        if (number && NumberedElementStateFactoryImpl::HasState(record->mapElementID)) {
            elements.push_back({record->mapElementID, *number});
        }
    }
    AddElements(elements);
}

void SessionWorld::AddElements(const std::vector<Element>& elements) {
    for (const Element& element : elements) {
        // Each side gets its own holder, so a state set on the client leaves the server's element
        // unchanged. m_holders owns them, and the managers receive plain pointers, which stay
        // valid when the vector grows because the holders are allocated separately.
        for (NumberedElementManager* side : {&m_serverElements, &m_clientElements}) {
            m_holders.push_back(std::make_unique<StateHolder>(element.kind, element.number));
            side->Add(m_holders.back().get(), element.number);
        }
    }
}

void SessionWorld::ApplyToClient(const MapState& state) {
    // SetState copies from the record and leaves it as shared.
    for (const auto& [number, record] : state.trapStates) {
        m_client.TrapByNumber(number).SetState(const_cast<InteractiveMapElementState*>(record.get()));
    }
    for (const auto& [number, record] : state.elementStates) {
        // The result is used unchecked, so every number in the state must be entered in the
        // client's manager.
        m_clientElements.GetElement(number)->SetState(
            const_cast<InteractiveMapElementState*>(record.get()));
    }
}

MapState SessionWorld::GenerateOnClient(uint32_t clientId) {
    return m_clientGenerator.Generate(clientId);
}

} // namespace Zaro::Testing
