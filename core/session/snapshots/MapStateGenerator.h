#pragma once

#include "core/session/snapshots/MapState.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Buffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Zaro {

class DialogStateSource;
class NumberedElementManager;
class Trap;

// Builds the complete map state a client is sent, on the server thread. Reads the states of
// the traps built from the map (never the spawned ones, never the trap groups), of every
// numbered element as that client is to see it, and the dialogue. None of the parts is
// owned; a part not set is left out.
//
// A record is cloned only when its bytes changed since the last map state made: the others
// are the records of that map state, shared, and a part in which nothing changed is the last
// part whole. Replies to many clients in one step, and the snapshots stored for each, thus
// hold one copy of each record.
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
    // The records of one part as last made, in number order.
    class PartCache {
    public:
        void Begin() {
            m_position = 0;
            m_changed = false;
        }
        // The next entry of the pass; numbers come ascending, each once.
        void Add(uint32_t number, const InteractiveMapElementState& now,
                 Zavediduver::BinaryStream& scratch);
        StateRecords Finish();

    private:
        // What the check of an unchanged record reads is kept here, in the slots, so that a
        // pass over many records reads one array and the live states, and not the records.
        struct Slot {
            static constexpr std::size_t kInlineBytes = 24;

            bool Holds(uint32_t number, const InteractiveMapElementState& now,
                       const Zavediduver::Buffer& bytes) const;
            void Keep(uint32_t number, const InteractiveMapElementState& now,
                      const Zavediduver::Buffer& bytes);

            StateRecords::Record record;
            const std::type_info* type = nullptr; // the record's class
            uint32_t number = 0;
            uint32_t size = 0; // of what the record writes
            uint8_t visualState = 0;
            // What the record writes: inline up to kInlineBytes, else in `large`.
            unsigned char small[kInlineBytes] = {};
            Zavediduver::Buffer large;
        };
        std::vector<Slot> m_slots;
        std::shared_ptr<StateRecords::Entries> m_published; // never changed once handed out
        std::size_t m_position = 0;
        bool m_changed = false;
    };

    void FillTrapStates(MapState& state);
    void FillElementStates(MapState& state, uint32_t clientId);

    const TrapList* m_traps = nullptr;
    const DialogStateSource* m_dialogs = nullptr;
    const NumberedElementManager* m_elements = nullptr;
    // Keeps the dialogue fields between calls.
    uint8_t m_dialoguePlaying = 0;
    uint32_t m_dialogueNumber = 0;
    PartCache m_trapCache;
    PartCache m_elementCache;
    // The trap list in number order, first trap of a number only, as (number, index); rebuilt
    // when the list is no longer the one it was made from.
    std::vector<std::pair<uint32_t, std::size_t>> m_trapOrder;
    std::vector<std::pair<const Trap*, uint32_t>> m_trapOrderSource;
    Zavediduver::BinaryStream m_scratch;
};

} // namespace Zaro
