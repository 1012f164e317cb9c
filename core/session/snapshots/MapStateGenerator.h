#pragma once

#include "core/session/snapshots/MapState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

class DialogStateSource;
class NumberedElementManager;
class Trap;

// Builds the complete map state a client is sent, on the server thread. Reads the states of
// the traps built from the map (never the spawned ones, never the trap groups), of every
// numbered element as that client is to see it, and the dialogue. None of the parts is
// owned; a part not set is left out.
class MapStateGenerator {
public:
    using TrapList = std::vector<std::unique_ptr<Trap>>;

    void SetTraps(const TrapList* traps) { m_traps = traps; }
    void SetDialogTracker(const DialogStateSource* tracker) { m_dialogs = tracker; }
    void SetNumberedMapElements(const NumberedElementManager* elements) { m_elements = elements; }

    // A trap number met twice keeps its first trap's state.
    MapState Generate(uint32_t clientId);
    void FillDialogState();

private:
    const TrapList* m_traps = nullptr;
    const DialogStateSource* m_dialogs = nullptr;
    const NumberedElementManager* m_elements = nullptr;
    // Keeps the dialogue fields between calls; its entries move out with each result.
    MapState m_working;
};

} // namespace Zaro
