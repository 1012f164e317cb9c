#include "core/session/snapshots/NumberedElementStateFactoryImpl.h"

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/NumberedElementManager.h"
#include "core/elements/states/AscendoModeState.h"
#include "core/elements/states/CollectableState.h"
#include "core/elements/states/ElevatorPadState.h"
#include "core/elements/states/IMEStates.h"
#include "core/elements/states/RaceModeState.h"
#include "core/elements/states/SecondarySteerableUnitState.h"
#include "core/level/elements/MapElement.h"

#include <stdexcept>

namespace Zaro {
namespace {

using Reader = std::unique_ptr<InteractiveMapElementState> (*)(Zavediduver::ByteReader&);

template <typename Record>
std::unique_ptr<InteractiveMapElementState> Read(Zavediduver::ByteReader& in) {
    return Record::Deserialize(in);
}

struct KindRange {
    MapElementID first;
    MapElementID last;
    Reader read;
};

// The element kinds that send a state, and the record each sends. The numbered death tiles
// (10032, 10033) send the plain record like the other numbered floors.
constexpr KindRange kKinds[] = {
    {10032, 10033, Read<InteractiveMapElementState>},
    {10041, 10041, Read<MusicalNoteState>},
    {10045, 10048, Read<MusicalNoteState>},
    {20006, 20007, Read<OnOffState>},
    {20008, 20009, Read<DoorState>},
    {20011, 20018, Read<OnOffState>},
    {20020, 20020, Read<OnOffState>},
    {20021, 20021, Read<ElevatorPadState>},
    {20022, 20024, Read<InteractiveMapElementState>},
    {20025, 20031, Read<DoorState>},
    {30130, 30132, Read<SecondarySteerableUnitState>},
    {30178, 30185, Read<CollectableState>},
    {30203, 30203, Read<CollectableState>},
    {30232, 30274, Read<CollectableState>},
    {40002, 40002, Read<SecondarySteerableUnitState>},
    {40023, 40052, Read<SecondarySteerableUnitState>},
    {40055, 40057, Read<SecondarySteerableUnitState>},
    {50002, 50002, Read<AscendoModeState>},
    {50003, 50003, Read<RaceModeState>},
    {1000002, 1000010, Read<OnOffState>},
};

const KindRange* FindKind(MapElementID kind) {
    for (const KindRange& range : kKinds) {
        if (range.first <= kind && kind <= range.last) {
            return &range;
        }
    }
    return nullptr;
}

} // namespace

bool NumberedElementStateFactoryImpl::HasState(MapElementID kind) {
    return FindKind(kind) != nullptr;
}

std::unique_ptr<InteractiveMapElementState>
NumberedElementStateFactoryImpl::ReadState(MapElementID kind, Zavediduver::ByteReader& in) {
    const KindRange* range = FindKind(kind);
    if (range == nullptr) {
        throw std::runtime_error("invalid numbered element id");
    }
    return range->read(in);
}

std::unique_ptr<InteractiveMapElementState>
NumberedElementStateFactoryImpl::Create(unsigned int number, Zavediduver::ByteReader& bytes) {
    const InteractiveMapElement* element = m_elements.GetElement(number);
    return ReadState(element->GetMapElement()->mapElementID, bytes);
}

} // namespace Zaro
