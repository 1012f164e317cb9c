#pragma once

#include "core/elements/NumberedElementManager.h"
#include "core/elements/traps/RawTrapStateFactory.h"
#include "core/session/snapshots/MapStateGenerator.h"
#include "core/session/snapshots/MapStateReaders.h"
#include "core/session/snapshots/NumberedElementStateFactoryImpl.h"
#include "foundation/utilities/Buffer.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/session/StateHolder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro::Testing {

// A game server's world and one client's world, built from the same map bytes as the
// session builds them: the server's is stepped and generates map states; the client's is
// never stepped and reads what it receives with its own trap and element readers, tied to
// its own managers, never the server's. The numbered elements are entered into each side's
// manager directly, with the same kinds and numbers on both, standing in for the element
// kinds whose runtime is not built.
class SessionWorld {
public:
    struct Element {
        uint32_t kind;
        uint32_t number;
    };

    // Whose numbered elements the worlds hold.
    enum class MapRecords { Numbered };

    explicit SessionWorld(const Zavediduver::Buffer& mapBytes, std::vector<Element> elements = {});
    // The map's own numbered element records, each kind that sends a state.
    SessionWorld(const Zavediduver::Buffer& mapBytes, MapRecords);

    SessionWorld(const SessionWorld&) = delete;
    SessionWorld& operator=(const SessionWorld&) = delete;

    ElementWorld& GetServer() { return m_server; }
    ElementWorld& GetClient() { return m_client; }
    NumberedElementManager& GetServerElements() { return m_serverElements; }
    NumberedElementManager& GetClientElements() { return m_clientElements; }
    // Over the server's map traps and numbered elements.
    MapStateGenerator& GetGenerator() { return m_generator; }
    // The client's own readers.
    MapStateReaders GetClientReaders() { return {&m_clientTrapStates, &m_clientElementStates}; }

    // Applies a complete map state to the client world as its interpolator snaps to one:
    // each record to the trap or element with its number.
    void ApplyToClient(const MapState& state);
    // What the client world shows: a map state generated over the client's own managers.
    MapState GenerateOnClient(uint32_t clientId);

private:
    void AddElements(const std::vector<Element>& elements);

    ElementWorld m_server;
    ElementWorld m_client;
    std::vector<std::unique_ptr<StateHolder>> m_holders;
    NumberedElementManager m_serverElements;
    NumberedElementManager m_clientElements;
    MapStateGenerator m_generator;
    MapStateGenerator m_clientGenerator;
    RawTrapStateFactory m_clientTrapStates;
    NumberedElementStateFactoryImpl m_clientElementStates;
};

} // namespace Zaro::Testing
