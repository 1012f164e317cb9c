/*
 * Picks the record class for a numbered element's kind and reads the record from the received
 * bytes. Create finds the element under the number in this world's manager and passes its kind to
 * ReadState, which looks it up in a table of kind ranges through FindKind. HasState asks the same
 * table, so ReadState refuses just the kinds for which HasState is false.
 */
#include "core/session/snapshots/NumberedElementStateFactoryImpl.h"

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/NumberedElementManager.h"
#include "core/elements/states/AscendoModeState.h"
#include "core/elements/states/CollectableState.h"
#include "core/elements/states/ElevatorPadState.h"
#include "core/elements/states/IMEStates.h"
#include "core/elements/states/RaceModeState.h"
#include "core/elements/states/SecondarySteerableUnitState.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/MapElement.h"

#include <stdexcept>

namespace Zaro {
namespace {

using Reader = std::unique_ptr<InteractiveMapElementState> (*)(Zavediduver::ByteReader&);

// Gives the Deserialize of each record class one signature, so that the table can hold them as
// plain function pointers.
template <typename Record>
std::unique_ptr<InteractiveMapElementState> Read(Zavediduver::ByteReader& in) {
    return Record::Deserialize(in);
}

// Both ends belong to the range; a row for a single kind names it twice.
struct KindRange {
    MapElementID first;
    MapElementID last;
    Reader read;
};

// The element kinds that send a state, and the record each sends. The numbered death tiles
// send the plain record like the other numbered floors.
namespace Kind = ElementKind;
constexpr KindRange kKinds[] = {
    {Kind::NumberedExplodingTile, Kind::NumberedFallTile, Read<InteractiveMapElementState>},
    {Kind::MusicalNoteController, Kind::MusicalNoteController, Read<MusicalNoteState>},
    {Kind::MusicalNoteFirst, Kind::MusicalNoteLast, Read<MusicalNoteState>},
    {Kind::Lever, Kind::SelectiveMultiLever, Read<OnOffState>},
    {Kind::TopDoor, Kind::SideDoor, Read<DoorState>},
    {Kind::Checkpoint, Kind::RaceCheckpointLast, Read<OnOffState>},
    {Kind::MultiLever, Kind::MultiLever, Read<OnOffState>},
    {Kind::ExitPad, Kind::ExitPad, Read<ElevatorPadState>},
    {Kind::NumberedConveyor, Kind::ElementGroupLast, Read<InteractiveMapElementState>},
    {Kind::AutomaticBigDoorFirst, Kind::AutomaticDoorLast, Read<DoorState>},
    {Kind::Roomba, Kind::RoombaLast, Read<SecondarySteerableUnitState>},
    {Kind::Coin, Kind::CoinLast, Read<CollectableState>},
    {Kind::Cake, Kind::Cake, Read<CollectableState>},
    {Kind::MoneyExitPickUp, Kind::CapLast, Read<CollectableState>},
    {Kind::ScriptedPart, Kind::ScriptedPart, Read<SecondarySteerableUnitState>},
    {Kind::ScriptedUnitFirst, Kind::KillingRoombaLast, Read<SecondarySteerableUnitState>},
    {Kind::Dareva, Kind::ScriptedCatWithEffect, Read<SecondarySteerableUnitState>},
    {Kind::AscendoMode, Kind::AscendoMode, Read<AscendoModeState>},
    {Kind::RaceMode, Kind::RaceMode, Read<RaceModeState>},
    {Kind::AchievementPlaqueFirst, Kind::AchievementPlaqueLast, Read<OnOffState>},
};

// Returns the first row that holds the kind, so a narrower row would have to stand before a wider
// one around it. Null means that the kind has no record.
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
    // Without a row there is no telling how many bytes the record takes, so the entries after it
    // could not be found either.
    if (range == nullptr) {
        throw std::runtime_error("invalid numbered element id");
    }
    return range->read(in);
}

std::unique_ptr<InteractiveMapElementState>
NumberedElementStateFactoryImpl::Create(unsigned int number, Zavediduver::ByteReader& bytes) {
    const InteractiveMapElement* element = m_elements.GetElement(number);
    // The kind is not read from the bytes but taken from this world's element, so sender and
    // receiver have to hold the same kind under a number, or the bytes are read as the wrong
    // record.
    return ReadState(element->GetMapElement()->mapElementID, bytes);
}

} // namespace Zaro
