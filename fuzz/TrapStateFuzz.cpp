// Reads trap states as a client reads the map state of a snapshot: a trap number, then the
// state record that the kind of that trap sends, applied to the trap. A number no trap has, a
// kind without a state or bytes that end early are errors; nothing may crash or read beyond
// the bytes. The tail after a 0xff selector is read as element state records.
#include "core/elements/states/IMEStates.h"
#include "core/elements/states/SecondarySteerableUnitState.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/elements/traps/RawTrapStateFactory.h"
#include "core/elements/traps/TrapManager.h"
#include "core/level/traps/IntervalTrapElement.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Traps 0 to 7, one of each kind the state reader treats apart.
struct Traps {
    Traps() {
        const uint32_t kinds[] = {10003, 10009, 10038, 10012, 10024, 10061, 10040, 1};
        uint32_t number = 0;
        for (uint32_t kind : kinds) {
            auto record = std::make_unique<Zaro::IntervalTrapElement>();
            record->mapElementID = kind;
            record->trapNumber = number++;
            traps.push_back(std::make_unique<Zaro::IntervalTrap>(record.get(), nullptr));
            manager.AddTrap(traps.back().get());
            records.push_back(std::move(record));
        }
    }

    std::vector<std::unique_ptr<Zaro::IntervalTrapElement>> records;
    std::vector<std::unique_ptr<Zaro::IntervalTrap>> traps;
    Zaro::TrapManager manager;
};

void ReadElementStates(Zavediduver::ByteReader& in) {
    while (!in.AtEnd()) {
        switch (in.Read<uint8_t>("record selector") % 4) {
        case 0:
            Zaro::InteractiveMapElementState::Deserialize(in);
            break;
        case 1:
            Zaro::OnOffState::Deserialize(in);
            break;
        case 2:
            Zaro::DoorState::Deserialize(in);
            break;
        default:
            Zaro::SecondarySteerableUnitState::Deserialize(in);
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Traps world;
    Zaro::RawTrapStateFactory factory(world.manager);
    Zavediduver::ByteReader in(data, size);
    try {
        while (!in.AtEnd()) {
            const uint32_t number = in.Read<uint32_t>("trap number");
            if (number == 0xffffffffu) {
                ReadElementStates(in);
                break;
            }
            const auto state = factory.Create(number, in);
            world.manager.GetTrapByNumber(number)->SetState(state.get());
        }
    } catch (const std::runtime_error&) {
        // Every refusal is a runtime error with its own text; ReadError is one of them.
    }
    return 0;
}
