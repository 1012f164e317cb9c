/*
 * Turns one framed record into the element class that fits its kind. Create reads the kind from a
 * copy of the frame, finds the dictionary that holds it, and hands the untouched frame to the
 * matching helper, whose chosen class reads the record from the start. A blocking prop also leaves
 * an obstacle with the blockable manager, so SetBlockableManager has to run before Create for
 * props to block. The grid map is held by reference and the manager by plain pointer, so both must
 * stay alive while elements are being created.
 */
#include "core/level/elements/GenericMapElementFactory.h"

#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/CombinedElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/ElementDictionaries.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/MapElementID.h"
#include "core/level/elements/MusicalNoteControllerElement.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/grid/RectBlockable.h"
#include "core/level/traps/GroupedNumberedElement.h"

#include <stdexcept>

namespace Zaro {

namespace {

// Both ends count as inside, so the First and Last constants passed here belong to their range.
bool InRange(uint32_t kind, uint32_t first, uint32_t last) {
    return first <= kind && kind <= last;
}

// Kinds accepted here are read as BlockingPropElement, which carries an offset, width and height.
// A prop of that layout left out of the list would fall through to a later branch, leave those
// fields unread and get no obstacle.
bool IsBlockingProp(uint32_t kind) {
    switch (kind) {
    case 30043:
    case 30047:
    case 30066:
    case 30067:
    case 30070:
    case 30071:
    case 30106:
    case 30114:
    case 30115:
    case 30118:
    case 30119:
    case 30154:
    case 30158:
    case 30163:
    case 30164:
    case 30167:
    case 30168:
        return true;
    default:
        // The gaps between ranges are deliberate exclusions: 30004 and 30006 block, but 30005 lies
        // between two ranges, has no case above and gives false.
        return InRange(kind, 30002, 30004) || InRange(kind, 30006, 30008) ||
               InRange(kind, 30010, 30020) || InRange(kind, 30022, 30024) ||
               InRange(kind, 30146, 30148) || InRange(kind, 30150, 30152) ||
               InRange(kind, 30188, 30195) || InRange(kind, 30198, 30200) || kind == 30211 ||
               InRange(kind, 30217, 30224) || InRange(kind, 30229, 30231);
    }
}

// These kinds share the record with a loop flag and one action batch. CreateFreeMapElement tests
// them before its switch, so a kind added here can no longer reach the ScriptedCatWithEffect case,
// which also reads contact actions.
bool IsScriptedUnit(uint32_t kind) {
    return InRange(kind, ElementKind::Roomba, ElementKind::RoombaLast) ||
           kind == ElementKind::ScriptedPart ||
           InRange(kind, ElementKind::ScriptedUnitFirst, ElementKind::KillingRoombaLast) ||
           kind == ElementKind::Dareva || kind == ElementKind::DarevaFlipped;
}

} // namespace

// The size comes first and bounds the reader given to the element class, so the class works inside
// its own record. A kind found in no dictionary ends in an exception, not in a null element.
std::unique_ptr<MapElement> GenericMapElementFactory::Create(Zavediduver::ByteReader& in) {
    const uint32_t size = in.Read<uint32_t>("map element record size");
    Zavediduver::ByteReader record = in.Frame(size, "map element record");
    // The id is also the first field that MapElement::ReadFields reads. Taking it from a copy
    // leaves record at its start; reading it from record itself would shift every later field by 4
    // bytes.
    Zavediduver::ByteReader peek = record;
    const auto kind = peek.Read<MapElementID>("map element id");
    if (IsTileElementKind(kind)) {
        return CreateWholeTileMapElement(kind, record);
    }
    if (IsFreeElementKind(kind)) {
        return CreateFreeMapElement(kind, record);
    }
    if (IsLogicalElementKind(kind)) {
        return CreateLogicalMapElement(kind, record);
    }
    throw std::runtime_error("invliad element id");
}

std::unique_ptr<MapElement>
GenericMapElementFactory::CreateWholeTileMapElement(uint32_t kind,
                                                    Zavediduver::ByteReader& record) const {
    // A tile kind whose record holds more than the plain tile fields needs its own branch in this
    // method. Without one it reaches the default and is built as a WholeTileMapElement, with the
    // extra data unread.
    if (kind == ElementKind::NumberedExplodingTile || kind == ElementKind::NumberedFallTile ||
        InRange(kind, ElementKind::Checkpoint, ElementKind::RaceCheckpointLast)) {
        return TileNumberedMapElement::Deserialize(record);
    }
    if (InRange(kind, ElementKind::MusicalNoteFirst, ElementKind::MusicalNoteLast)) {
        return MusicalNoteElement::Deserialize(record);
    }
    if (InRange(kind, ElementKind::ElementGroupFirst, ElementKind::ElementGroupLast)) {
        return GroupedNumberedElement::Deserialize(record);
    }
    switch (kind) {
    case ElementKind::MusicalNoteController:
        // The controller's record contains action batches, so it needs the action factory, unlike
        // the other tile records here.
        return MusicalNoteControllerElement::Deserialize(record, m_actionFactory);
    case ElementKind::ExitPad:
        return ElevatorPadElement::Deserialize(record);
    case ElementKind::NumberedConveyor:
        return ConveyorElement::Deserialize(record);
    default:
        return WholeTileMapElement::Deserialize(record);
    }
}

std::unique_ptr<MapElement>
GenericMapElementFactory::CreateFreeMapElement(uint32_t kind,
                                               Zavediduver::ByteReader& record) const {
    // The first matching test wins, so a kind must not satisfy two of these tests unless the
    // earlier one names the right record class.
    if (IsBlockingProp(kind)) {
        return CreateRectBlockable(record);
    }
    if (IsScriptedUnit(kind)) {
        return ScriptedSteerableElement::Deserialize(record, m_actionFactory);
    }
    if (InRange(kind, ElementKind::AutomaticBigDoorFirst, ElementKind::AutomaticDoorLast)) {
        return AutomaticDoorElement::Deserialize(record);
    }
    if (InRange(kind, ElementKind::Coin, ElementKind::CoinLast)) {
        return CoinElement::Deserialize(record);
    }
    // The cake, the pick-ups that end the floor and the caps.
    if (kind == ElementKind::Cake ||
        InRange(kind, ElementKind::MoneyExitPickUp, ElementKind::CapLast)) {
        return CircleNumberedElement::Deserialize(record);
    }
    if (InRange(kind, ElementKind::AchievementPlaqueFirst, ElementKind::AchievementPlaqueLast)) {
        return AchievementPlaqueElement::Deserialize(record);
    }
    switch (kind) {
    case ElementKind::Lever:
        return SwitchElement::Deserialize(record, m_actionFactory);
    case ElementKind::SelectiveMultiLever:
        return SelectiveMultiSwitchElement::Deserialize(record, m_actionFactory);
    case ElementKind::TopDoor:
    case ElementKind::SideDoor:
        return DoorElement::Deserialize(record);
    case ElementKind::MultiLever:
        return MultiSwitchElement::Deserialize(record, m_actionFactory);
    case ElementKind::ScriptedCatWithEffect:
        return ScriptedSteerableWithEffectElement::Deserialize(record, m_actionFactory);
    default:
        // Kinds that match nothing above are taken to hold just the common fields and a position,
        // 13 bytes.
        return FreeMapElement::Deserialize(record);
    }
}

std::unique_ptr<MapElement>
GenericMapElementFactory::CreateLogicalMapElement(uint32_t kind,
                                                  Zavediduver::ByteReader& record) const {
    // Group kinds are handled here as well as among the tiles; the dictionary that holds the kind
    // decides which path reads it. There is no plain logical record to fall back on, so other
    // kinds throw.
    switch (kind) {
    case ElementKind::ElementGroupFirst:
    case ElementKind::ElementGroupLast:
        return GroupedNumberedElement::Deserialize(record);
    case ElementKind::AscendoMode:
        return AscendoModeElement::Deserialize(record);
    case ElementKind::RaceMode:
        return RaceModeElement::Deserialize(record, m_actionFactory);
    default:
        throw std::runtime_error("invalid logical map element id");
    }
}

// Reads the prop and, as a side effect, registers its obstacle. The method is const because the
// factory's own members stay the same, although the manager it points to changes.
std::unique_ptr<MapElement>
GenericMapElementFactory::CreateRectBlockable(Zavediduver::ByteReader& record) const {
    auto prop = BlockingPropElement::Deserialize(record);
    // Without a manager the record is still read in full and the prop returned, so elements can be
    // loaded with no obstacles built.
    if (m_blockableManager != nullptr) {
        // The corner is added in 16-bit map coordinates, as the cells are.
        const GeometryLib::Point corner(static_cast<int16_t>(prop->position.x + prop->offset.x),
                                        static_cast<int16_t>(prop->position.y + prop->offset.y));
        // The rectangle starts at position plus offset, not at position: a 40 by 20 prop at (100,
        // 60) with offset (8, 4) blocks from corner (108, 64).
        const GeometryLib::FRect rect(static_cast<float>(prop->width),
                                      static_cast<float>(prop->height),
                                      GeometryLib::PointToFPoint(corner));
        std::unique_ptr<Blockable> blocker =
            std::make_unique<RectBlockable>(m_gridMap, *m_blockableManager, rect);
        // The obstacle is handed to the manager and the prop keeps no link to it, so destroying
        // the returned element does not by itself remove the obstacle.
        m_blockableManager->Own(blocker);
    }
    return prop;
}

} // namespace Zaro
