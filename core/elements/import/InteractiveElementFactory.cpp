/*
 * Turns the map's records into live interactive elements through a table that leads from a kind
 * number to a builder. Create walks the records in file order; a builder checks the record's type,
 * makes the element and its effect, registers the raw pointer with the managers that number,
 * update or trigger it, and gives ownership to the shared output list. A record whose kind has no
 * row is passed over. Groups are set aside during the walk and built after it, and a race mode has
 * to precede its race checkpoints. Elements receive the address of their record, not a copy.
 */
#include "core/elements/import/InteractiveElementFactory.h"

#include "core/elements/InteractiveElementUpdater.h"
#include "core/elements/NullEffect.h"
#include "core/elements/NumberedElementManager.h"
#include "core/elements/checkpoints/MultiCheckpoint.h"
#include "core/elements/collectables/Collectable.h"
#include "core/elements/collectables/SetPlayerOvertakeStateEffect.h"
#include "core/elements/doors/AutomaticDoor.h"
#include "core/elements/floors/AchievementPlaque.h"
#include "core/elements/floors/ElevatorPad.h"
#include "core/elements/floors/Floor.h"
#include "core/elements/groups/NumberedInteractiveElementGroup.h"
#include "core/elements/levers/LeverEffect.h"
#include "core/elements/levers/MultiLeverEffect.h"
#include "core/elements/levers/SelectiveMultiLever.h"
#include "core/elements/modes/AscendoMode.h"
#include "core/elements/modes/RaceCheckpointEffect.h"
#include "core/elements/modes/RaceMode.h"
#include "core/elements/notes/MusicalNoteController.h"
#include "core/elements/scripted/ScriptedActionFactory.h"
#include "core/elements/scripted/ScriptedSteerableIME.h"
#include "core/elements/secondary/SecondarySteerableIMETrigger.h"
#include "core/elements/secondary/SecondarySteerableUnitManager.h"
#include "core/elements/secondary/SteerableCollide.h"
#include "core/elements/secondary/SteerableProximityImpl.h"
#include "core/elements/triggers/PositionIMETrigger.h"
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/MusicalNoteControllerElement.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/format/RecordRefusal.h"
#include "core/level/grid/BlockableManager.h"
#include "core/level/grid/GridMap.h"
#include "core/level/grid/GridRasterisers.h"
#include "core/level/traps/GroupedNumberedElement.h"
#include "core/units/ActionFactory.h"
#include "core/units/ActionFactoryEffect.h"
#include "core/units/BlockableAvoid.h"
#include "core/units/CheckpointEffect.h"
#include "core/units/ConveyerEffect.h"
#include "core/units/ElevatorPadEffect.h"
#include "core/units/Kill.h"
#include "core/units/KillThenWait.h"
#include "core/units/SlowEffects.h"
#include "core/units/SpeedUpEffect.h"
#include "core/units/SteerableSimulator.h"
#include "core/units/Wander.h"
#include "foundation/utilities/Command.h"

#include <algorithm>
#include <cmath>

namespace Zaro {

namespace {

// Used for the four belts with a fixed direction; the numbered conveyor takes its speed from its
// record.
constexpr float kConveyorSpeed = 150.0f;
// Speed and force are the steering limits of the wandering roomba, while magnitude and spread go
// to its Wander steering. Scripted units get their limits from the builder table instead.
constexpr float kWanderSpeed = 30.0f;
constexpr float kWanderForce = 10.0f;
constexpr float kWanderMagnitude = 30.0f;
constexpr float kWanderSpread = 90.0f;
constexpr float kCakeSpeed = 300.0f;
constexpr float kCakeSeconds = 3.0f;
// The cells of coins, cakes and hats cover their pick-up box.
constexpr int16_t kPickUpLeft = -Collectable::BoxHalfWidth;
// The box is measured from the pick-up's position: half the width to either side, BoxBelow under
// it and BoxAbove over it. Hence the two offsets are negated and the height is a sum.
constexpr int16_t kPickUpBelow = -Collectable::BoxBelow;
constexpr unsigned int kPickUpWidth = 2 * Collectable::BoxHalfWidth;
constexpr unsigned int kPickUpHeight = Collectable::BoxBelow + Collectable::BoxAbove;
// The reach of the ending pick-ups, in map units.
constexpr float kOvertakePickUpRadius = 50.0f;

// Copies the cells out of a hash set, whose order is unspecified, into the same type PickUpCells
// returns, so that both kinds of pick-up hand the position trigger the same form.
PointSet ToPointSet(const std::unordered_set<GeometryLib::Point>& cells) {
    return PointSet(cells.begin(), cells.end());
}

} // namespace

// Stores what it is given and fills the builder table. No record is looked at before Create, so
// the list may be filled after construction.
InteractiveElementFactory::InteractiveElementFactory(
    GridMap& grid, TrapManager& traps, BlockableManager& blockables,
    NumberedElementManager& elements, InteractiveElementUpdater& updater,
    CheckpointManager& checkpoints, PositionIMETrigger& positionTrigger,
    SecondarySteerableIMETrigger& secondaryTrigger, SteerableUnitManager& units,
    CollectableHooks collectables, SecondarySteerableUnitManager& secondaryUnits,
    SteerableSimulator& simulator, ActionFactory& actions, ScriptedActionFactory& scriptedActions,
    std::vector<std::unique_ptr<MapElement>>& records, Elements& output)
    : m_grid(grid), m_traps(traps), m_blockables(blockables), m_elements(elements),
      m_updater(updater), m_checkpoints(checkpoints), m_positionTrigger(positionTrigger),
      m_secondaryTrigger(secondaryTrigger), m_units(units), m_collectables(collectables),
      m_secondaryUnits(secondaryUnits), m_simulator(simulator), m_actions(actions),
      m_scriptedActions(scriptedActions), m_records(records), m_output(output) {
    AddKindRows();
}

// The simulator was handed the raw address of each secondary unit. Those still owned by this
// factory are withdrawn before m_unindexedUnits frees them, which means the simulator has to
// outlive the factory. Units that m_secondaryUnits took over are not touched here.
InteractiveElementFactory::~InteractiveElementFactory() {
    for (const std::unique_ptr<SecondarySteerableUnit>& unit : m_unindexedUnits) {
        m_simulator.RemoveSecondarySteerableUnit(&unit->GetUnit());
    }
}

// Gives all kinds from firstKind to lastKind, both included, the same builder. A kind that already
// has a row gets the new one, so the later call wins where ranges overlap. A firstKind above
// lastKind adds nothing.
void InteractiveElementFactory::AddKinds(uint32_t firstKind, uint32_t lastKind,
                                         const Builder& builder) {
    // The counter is wider than the kinds so that the loop can end at the highest one: with a
    // lastKind of 4294967295 a 32-bit counter would wrap to 0 and never get past it.
    for (uint64_t kind = firstKind; kind <= lastKind; ++kind) {
        m_builders[static_cast<uint32_t>(kind)] = builder;
    }
}

// Runs once, from the constructor. The builders receive the factory as an argument and do not
// capture it, so the table holds no pointer back to this object.
void InteractiveElementFactory::AddKindRows() {
    using F = InteractiveElementFactory;
    using GeometryLib::FPoint;
    // Holes and exploding tiles go through one builder and differ only in the death state they
    // pass on.
    AddKinds(ElementKind::Hole, ElementKind::Hole,
             [](F& f, MapElement& r) { f.CreateBlankDeathTile(r, PlayerState::FallDeath); });
    AddKinds(ElementKind::ExplodingTile, ElementKind::ExplodingTile,
             [](F& f, MapElement& r) { f.CreateBlankDeathTile(r, PlayerState::ExplodeDeath); });
    AddKinds(
        ElementKind::NumberedExplodingTile, ElementKind::NumberedExplodingTile,
        [](F& f, MapElement& r) { f.CreateNumberedBlankDeathTile(r, PlayerState::ExplodeDeath); });
    AddKinds(ElementKind::NumberedFallTile, ElementKind::NumberedFallTile, [](F& f, MapElement& r) {
        f.CreateNumberedBlankDeathTile(r, PlayerState::FallDeath);
    });
    AddKinds(ElementKind::MusicalNoteController, ElementKind::MusicalNoteController,
             [](F& f, MapElement& r) { f.CreateMusicalNoteController(r); });
    // A row that spans several kinds does not tell the builder which of them matched; if that
    // matters, it has to be read from the record's mapElementID.
    AddKinds(ElementKind::MusicalNoteFirst, ElementKind::MusicalNoteLast,
             [](F& f, MapElement& r) { f.CreateMusicalNote(r); });
    // The two numbers are a direction with y growing upward. CreateConveyer scales them by
    // kConveyorSpeed, so this row gives a push of (0, 150).
    AddKinds(ElementKind::ConveyorUp, ElementKind::ConveyorUp,
             [](F& f, MapElement& r) { f.CreateConveyer(r, 0.0f, 1.0f); });
    AddKinds(ElementKind::ConveyorRight, ElementKind::ConveyorRight,
             [](F& f, MapElement& r) { f.CreateConveyer(r, 1.0f, 0.0f); });
    AddKinds(ElementKind::ConveyorDown, ElementKind::ConveyorDown,
             [](F& f, MapElement& r) { f.CreateConveyer(r, 0.0f, -1.0f); });
    AddKinds(ElementKind::ConveyorLeft, ElementKind::ConveyorLeft,
             [](F& f, MapElement& r) { f.CreateConveyer(r, -1.0f, 0.0f); });
    AddKinds(ElementKind::Lever, ElementKind::Lever,
             [](F& f, MapElement& r) { f.CreateSwitch(r); });
    AddKinds(ElementKind::SelectiveMultiLever, ElementKind::SelectiveMultiLever,
             [](F& f, MapElement& r) { f.CreateSelectiveMultiSwitch(r); });
    AddKinds(ElementKind::TopDoor, ElementKind::SideDoor,
             [](F& f, MapElement& r) { f.CreateDoor(r); });
    AddKinds(ElementKind::Checkpoint, ElementKind::CheckpointLast,
             [](F& f, MapElement& r) { f.CreateCheckpoint(r); });
    AddKinds(ElementKind::RaceCheckpoint, ElementKind::RaceCheckpointLast,
             [](F& f, MapElement& r) { f.CreateRaceCheckpoint(r); });
    AddKinds(ElementKind::IceFloor, ElementKind::IceFloor,
             [](F& f, MapElement& r) { f.CreateIceFloor(r); });
    AddKinds(ElementKind::MultiLever, ElementKind::MultiLever,
             [](F& f, MapElement& r) { f.CreateMultiSwitch(r); });
    AddKinds(ElementKind::ExitPad, ElementKind::ExitPad,
             [](F& f, MapElement& r) { f.CreateElevatorPad(r); });
    // This is the overload without a direction: it reads direction and speed from the record.
    AddKinds(ElementKind::NumberedConveyor, ElementKind::NumberedConveyor,
             [](F& f, MapElement& r) { f.CreateConveyer(r); });
    // The walk only collects groups. CreateGroupedIMEs builds them at the end of Create.
    AddKinds(ElementKind::ElementGroupFirst, ElementKind::ElementGroupLast,
             [](F& f, MapElement& r) { f.SaveGroupedIME(r); });
    AddKinds(ElementKind::AutomaticBigDoorFirst, ElementKind::AutomaticDoorLast,
             [](F& f, MapElement& r) { f.CreateAutomaticDoor(r); });
    AddKinds(ElementKind::Roomba, ElementKind::Roomba,
             [](F& f, MapElement& r) { f.CreateRandomRoomba(r); });
    AddKinds(ElementKind::DeliveryDrone, ElementKind::RoombaLast,
             [](F& f, MapElement& r) { f.CreateScriptedSteerableIME(r, 40.0f, 5.0f); });
    AddKinds(ElementKind::Coin, ElementKind::CoinLast,
             [](F& f, MapElement& r) { f.CreateCoin(r); });
    AddKinds(ElementKind::Cake, ElementKind::Cake, [](F& f, MapElement& r) { f.CreateCake(r); });
    AddKinds(ElementKind::MoneyExitPickUp, ElementKind::MoneyExitPickUp, [](F& f, MapElement& r) {
        f.CreateOvertakeStateCollectable(r, PlayerState::MoneyExit);
    });
    AddKinds(ElementKind::SaveExitPickUp, ElementKind::SaveExitPickUp, [](F& f, MapElement& r) {
        f.CreateOvertakeStateCollectable(r, PlayerState::SaveVizExit);
    });
    AddKinds(ElementKind::Cap, ElementKind::CapLast,
             [](F& f, MapElement& r) { f.CreateHatCollectable(r); });
    // Scripted kinds that differ only in numbers. The range includes both ends, speed and force
    // become the unit's steering limits, and kills selects the builder that adds a kill as the
    // contact effect.
    struct ScriptedRow {
        uint32_t first;
        uint32_t last;
        float speed;
        float force;
        bool kills;
    };
    const ScriptedRow scripted[] = {
        {ElementKind::ScriptedPart, ElementKind::ScriptedPart, 300.0f, 80.0f, false},
        {ElementKind::Girl, ElementKind::GirlFlipped, 15.0f, 0.0f, false},
        {ElementKind::Grandma, ElementKind::GrandmaFlipped, 15.0f, 0.0f, false},
        // The killing roombas, each of its own speed and force.
        {ElementKind::KillingRoombaFirst, ElementKind::KillingRoombaFirst, 300.0f, 80.0f, true},
        {ElementKind::KillingRoombaFirst + 1, ElementKind::KillingRoombaFirst + 1, 20.0f, 2.5f,
         true},
        {ElementKind::KillingRoombaFirst + 2, ElementKind::KillingRoombaFirst + 2, 200.0f, 2.0f,
         true},
        {ElementKind::KillingRoombaFirst + 3, ElementKind::KillingRoombaFirst + 3, 150.0f, 30.0f,
         true},
        {ElementKind::KillingRoombaFirst + 4, ElementKind::KillingRoombaFirst + 4, 100.0f, 10.0f,
         true},
        {ElementKind::KillingRoombaLast, ElementKind::KillingRoombaLast, 75.0f, 10.0f, true},
        {ElementKind::Dareva, ElementKind::DarevaFlipped, 5.0f, 0.0f, false},
    };
    for (const ScriptedRow& row : scripted) {
        // The row is captured by copy because the array is local to this method and gone when the
        // builder runs; a reference would dangle.
        AddKinds(row.first, row.last, [row](F& f, MapElement& r) {
            if (row.kills) {
                f.CreateScriptedSteerableKillIME(r, row.speed, row.force);
            } else {
                f.CreateScriptedSteerableIME(r, row.speed, row.force);
            }
        });
    }
    AddKinds(ElementKind::ScriptedCatWithEffect, ElementKind::ScriptedCatWithEffect,
             [](F& f, MapElement& r) { f.CreateScriptedSteerableWithEffectIME(r); });
    AddKinds(ElementKind::AscendoMode, ElementKind::AscendoMode,
             [](F& f, MapElement& r) { f.CreateAscendoMode(r); });
    AddKinds(ElementKind::RaceMode, ElementKind::RaceMode,
             [](F& f, MapElement& r) { f.CreateRaceMode(r); });
    AddKinds(ElementKind::AchievementPlaqueFirst, ElementKind::AchievementPlaqueLast,
             [](F& f, MapElement& r) { f.CreateAchievementPlaque(r); });
}

// Runs the builders in record order, so a builder may rely on what an earlier record set up.
// Elements are appended to the output list, so a second call adds to what the first one built and
// does not replace it.
void InteractiveElementFactory::Create() {
    // Normally the list is already empty. It still holds entries if an earlier run was ended by an
    // exception before CreateGroupedIMEs could clear it.
    m_groupedRecords.clear();
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        MapElement& record = *m_records[i];
        const auto found = m_builders.find(record.mapElementID);
        if (found != m_builders.end()) {
            // The record's place in the list, counted from 0, and its kind go along with the call
            // so that a failure can be traced to the record.
            NamingTheRecord({"element", i, record.mapElementID},
                            [&] { found->second(*this, record); });
        }
    }
    // Has to follow the loop, since groups look up their members by the numbers the builders have
    // registered.
    CreateGroupedIMEs();
}

// Moves ownership into the output list and returns the element's address. The list holds pointers,
// so its growth does not move the elements themselves, and addresses given to the managers
// beforehand stay good.
template <typename Element>
Element* InteractiveElementFactory::Append(std::unique_ptr<Element> element) {
    Element* raw = element.get();
    m_output.push_back(std::move(element));
    return raw;
}

// Makes the contact effect of moving killers. Unlike the effect of the deadly tiles it is given no
// cell, as such a unit has no fixed one.
std::unique_ptr<Effect> InteractiveElementFactory::MakeKill(PlayerState death) const {
    return std::make_unique<Kill>(m_checkpoints, m_grid, death, kRespawnWait);
}

// Common last step of the tile builders: wraps the effect in a Floor and registers it for its one
// cell. A floor that is not enabled is registered all the same, so enabling it later needs no
// further set-up.
void InteractiveElementFactory::CreateFloor(MapElement& record, std::unique_ptr<Effect> effect,
                                            bool numbered, bool enabled) {
    auto& tile = RecordAs<WholeTileMapElement>(record, "not whole tile element");
    auto floor = std::make_unique<Floor>(&tile, std::move(effect));
    if (enabled) {
        floor->Enable();
    }
    m_positionTrigger.Add(floor.get(), tile.gridPosition);
    if (numbered) {
        // A caller that sets numbered must pass a numbered record, since the reference cast throws
        // std::bad_cast for any other type.
        m_elements.Add(floor.get(), dynamic_cast<TileNumberedMapElement&>(tile).elementNumber);
    }
    Append(std::move(floor));
}

void InteractiveElementFactory::CreateBlankDeathTile(MapElement& record, PlayerState death) {
    // CreateFloor makes the same check, but the effect needs the tile's cell before that call.
    auto& tile = RecordAs<WholeTileMapElement>(record, "not whole tile element");
    CreateFloor(tile,
                std::make_unique<SlowStopKillThenWait>(m_checkpoints, m_grid, tile.gridPosition,
                                                       death, kRespawnWait),
                false, true);
}

void InteractiveElementFactory::CreateNumberedBlankDeathTile(MapElement& record,
                                                             PlayerState death) {
    // Checks for the numbered type, not just a whole tile, because CreateFloor will read the
    // element number.
    auto& tile = RecordAs<TileNumberedMapElement>(record, "not numbered tile element");
    // Dormant until an action enables it.
    CreateFloor(tile,
                std::make_unique<SlowStopKillThenWait>(m_checkpoints, m_grid, tile.gridPosition,
                                                       death, kRespawnWait),
                true, false);
}

// Takes a direction, not a speed: (1, 0) becomes a push of (150, 0). The floor gets no number and
// is enabled at once.
void InteractiveElementFactory::CreateConveyer(MapElement& record, float x, float y) {
    RecordAs<WholeTileMapElement>(record, "not whole tile element");
    CreateFloor(record,
                std::make_unique<ConveyerEffect>(
                    GeometryLib::FPoint(x * kConveyorSpeed, y * kConveyorSpeed)),
                false, true);
}

// Builds the belt that has a number and takes its push from its record. It starts enabled, unlike
// the numbered death tiles.
void InteractiveElementFactory::CreateConveyer(MapElement& record) {
    auto& conveyor = RecordAs<ConveyorElement>(record, "not a conveyor element");
    const float speed = conveyor.speed;
    GeometryLib::FPoint push;
    // 0 is up, 1 down, 2 left and 3 right, so direction 2 with a speed of 80 gives a push of (-80,
    // 0). A negative speed turns the belt round.
    switch (conveyor.direction) {
    case 0:
        push = GeometryLib::FPoint(0.0f, speed);
        break;
    case 1:
        push = GeometryLib::FPoint(0.0f, -speed);
        break;
    case 2:
        push = GeometryLib::FPoint(-speed, 0.0f);
        break;
    case 3:
        push = GeometryLib::FPoint(speed, 0.0f);
        break;
    // Any other value leaves push as it was default-constructed, and the floor is still built.
    default:
        break;
    }
    CreateFloor(conveyor, std::make_unique<ConveyerEffect>(push), true, true);
}

// Ice is enabled from the start and is not entered in m_elements, so it cannot be looked up by a
// number.
void InteractiveElementFactory::CreateIceFloor(MapElement& record) {
    RecordAs<WholeTileMapElement>(record, "not whole tile element");
    CreateFloor(record, std::make_unique<ZeroFriction>(), false, true);
}

// Common last step of the three lever builders. The record is read back from the lever, so the
// caller need not pass it, and the trigger cell is the one the lever reports.
void InteractiveElementFactory::RegisterLever(std::unique_ptr<Lever> lever) {
    SwitchElement& record = *lever->GetSwitchElement();
    if (record.hidden != 0) {
        lever->Hide();
    }
    // Every registration uses the raw pointer and comes before Append, because the move leaves the
    // unique_ptr null. The other builders follow the same order.
    m_elements.Add(lever.get(), record.elementNumber);
    m_positionTrigger.Add(lever.get(), lever->GetCell());
    Append(std::move(lever));
}

void InteractiveElementFactory::CreateSwitch(MapElement& record) {
    auto& lever = RecordAs<SwitchElement>(record, "not switch element");
    // Both action lists are turned into commands here, at load, and then moved into the effect.
    // Neither list is needed as commands anywhere else in this builder.
    LeverEffect::Commands on = CreateOwnedCommands(m_actions, lever.onActions, 0);
    LeverEffect::Commands off = CreateOwnedCommands(m_actions, lever.offActions, 0);
    auto effect = std::make_unique<LeverEffect>(std::move(on), std::move(off));
    // Lever and effect need each other. The lever takes ownership of the effect, so the effect has
    // to exist first, and its address is kept because the unique_ptr is empty after the move.
    LeverEffect* leverEffect = effect.get();
    auto element = std::make_unique<Lever>(&lever, std::move(effect), m_grid);
    // Closes the loop before the lever is registered, so no manager can reach a lever whose effect
    // does not know it yet.
    leverEffect->SetLever(element.get());
    RegisterLever(std::move(element));
}

// Serves both multi-levers, which differ only in the classes of lever and record. The effect is
// given the element manager and the lever's number in place of a pointer to the lever, so the
// later SetLever step of CreateSwitch is not needed.
template <typename LeverType, typename Record>
void InteractiveElementFactory::CreateMultiLever(MapElement& record) {
    auto& lever = RecordAs<Record>(record, "not switch element");
    LeverEffect::Commands on = CreateOwnedCommands(m_actions, lever.onActions, 0);
    LeverEffect::Commands off = CreateOwnedCommands(m_actions, lever.offActions, 0);
    RegisterLever(std::make_unique<LeverType>(
        &lever,
        std::make_unique<MultiLeverEffect>(std::move(on), std::move(off), m_elements,
                                           lever.elementNumber),
        m_grid));
}

void InteractiveElementFactory::CreateMultiSwitch(MapElement& record) {
    CreateMultiLever<MultiLever, MultiSwitchElement>(record);
}

void InteractiveElementFactory::CreateSelectiveMultiSwitch(MapElement& record) {
    CreateMultiLever<SelectiveMultiLever, SelectiveMultiSwitchElement>(record);
}

// A door joins the blockables, the same manager that the wandering roomba's avoidance is given. It
// gets neither a trigger cell nor an entry in the updater, so here it can be reached only through
// its number or as a blockable.
void InteractiveElementFactory::CreateDoor(MapElement& record) {
    auto& door = RecordAs<DoorElement>(record, "not door element");
    auto element = std::make_unique<Door>(&door, m_grid, m_blockables);
    m_blockables.Add(element.get());
    m_elements.Add(element.get(), door.elementNumber);
    Append(std::move(element));
}

// Beyond what a plain door gets, this one has a proximity test over m_units, an entry in the
// updater and a whole set of trigger cells from its record.
void InteractiveElementFactory::CreateAutomaticDoor(MapElement& record) {
    auto& door = RecordAs<AutomaticDoorElement>(record, "not automatic door eleemnt");
    auto element = std::make_unique<AutomaticDoor>(
        &door, m_grid, m_blockables, std::make_unique<SteerableProximityImpl>(m_units, m_grid));
    m_blockables.Add(element.get());
    m_elements.Add(element.get(), door.elementNumber);
    m_updater.Add(element.get());
    m_positionTrigger.Add(element.get(), door.triggerGrids);
    Append(std::move(element));
}

void InteractiveElementFactory::CreateCheckpoint(MapElement& record) {
    auto& tile = RecordAs<TileNumberedMapElement>(record, "not numbered tile element");
    AddCheckpoint(tile, std::make_unique<CheckpointEffect>(m_checkpoints));
}

// Shared by plain and race checkpoints, which differ only in the effect passed in. As with levers,
// the checkpoint owns the effect and the effect is told its checkpoint afterwards, through the
// pointer saved before the move.
void InteractiveElementFactory::AddCheckpoint(TileNumberedMapElement& tile,
                                              std::unique_ptr<CheckpointEffect> effect) {
    CheckpointEffect* checkpointEffect = effect.get();
    auto element =
        std::make_unique<MultiCheckpoint>(&tile, m_units, m_checkpoints, std::move(effect));
    // A hidden checkpoint is still registered below with its number and cell, so it can be found
    // later.
    if (tile.hidden != 0) {
        element->Hide();
    }
    checkpointEffect->SetCheckpoint(element.get());
    m_elements.Add(element.get(), tile.elementNumber);
    m_positionTrigger.Add(element.get(), tile.gridPosition);
    Append(std::move(element));
}

void InteractiveElementFactory::CreateRaceCheckpoint(MapElement& record) {
    auto& tile = RecordAs<TileNumberedMapElement>(record, "not numbered tile element");
    // The effect needs the race's record, so order in the file counts: with a race mode at index
    // 3, a race checkpoint at index 4 is built, while one at index 2 would end up here if no race
    // mode came earlier.
    if (m_raceModeRecord == nullptr) {
        throw std::runtime_error("RaceModeElement must be added before creating race checkpoints");
    }
    AddCheckpoint(tile, std::make_unique<RaceCheckpointEffect>(m_checkpoints, *m_raceModeRecord));
}

void InteractiveElementFactory::CreateElevatorPad(MapElement& record) {
    auto& pad = RecordAs<ElevatorPadElement>(record, "not elevatorPad element");
    auto effect = std::make_unique<ElevatorPadEffect>(&pad, m_units, m_grid);
    ElevatorPadEffect* padEffect = effect.get();
    auto element = std::make_unique<ElevatorPad>(&pad, std::move(effect));
    ElevatorPad* raw = element.get();
    // The effect reports the user of the pad through this callback, which writes the client's id
    // into the pad's state. A raw pointer is enough because the pad owns the effect that holds the
    // callback.
    padEffect->SetState(
        [raw](unsigned int clientId) { raw->GetElevatorPadState().user = clientId; });
    m_elements.Add(raw, pad.elementNumber);
    m_positionTrigger.Add(raw, pad.gridPosition);
    m_updater.Add(raw);
    if (pad.hidden != 0) {
        raw->Hide();
    }
    Append(std::move(element));
}

void InteractiveElementFactory::CreateMusicalNote(MapElement& record) {
    auto& tile = RecordAs<MusicalNoteElement>(record, "not note element");
    // The effect is bound to the note's own cell, so each note needs one of its own.
    RegisterNote(std::make_unique<MusicalNote>(&tile, std::make_unique<SlowStopKillThenWait>(
                                                          m_checkpoints, m_grid, tile.gridPosition,
                                                          PlayerState::ZapDeath, kRespawnWait)),
                 tile);
}

void InteractiveElementFactory::CreateMusicalNoteController(MapElement& record) {
    auto& tile = RecordAs<MusicalNoteControllerElement>(record, "not note controller element");
    // A null result means the record can be used; otherwise it is the text of the refusal. Asking
    // before construction keeps refused records away from the constructor.
    if (const char* refusal = MusicalNoteController::RefusalOf(tile)) {
        throw std::runtime_error(refusal);
    }
    auto controller = std::make_unique<MusicalNoteController>(
        &tile,
        std::make_unique<SlowStopKillThenWait>(m_checkpoints, m_grid, tile.gridPosition,
                                               PlayerState::ZapDeath, kRespawnWait),
        m_elements, m_actions);
    // These two waits exist only on the controller, so they are set while its own type is still at
    // hand. RegisterNote takes it as a plain MusicalNote and leaves this pointer empty.
    controller->SetPrearmWait(0.15f);
    controller->SetPresuccessDuration(1.0f);
    RegisterNote(std::move(controller), tile);
}

// Gives notes and their controller the same four durations and the same registrations. The record
// has to be the one the note was built from, as number and cell are taken from it.
void InteractiveElementFactory::RegisterNote(std::unique_ptr<MusicalNote> note,
                                             const TileNumberedMapElement& record) {
    note->SetPlayDuration(0.1f);
    note->SetActivateDuration(1.0f);
    note->SetSuccessDuration(1.0f);
    note->SetWrongDuration(2.0f);
    m_elements.Add(note.get(), record.elementNumber);
    m_updater.Add(note.get());
    m_positionTrigger.Add(note.get(), record.gridPosition);
    Append(std::move(note));
}

void InteractiveElementFactory::CreateAscendoMode(MapElement& record) {
    auto& mode = RecordAs<AscendoModeElement>(record, "not ascendo mode element");
    // The levels are cycled by index; a mode without any has nothing to run.
    if (mode.levelNumbers.empty()) {
        throw std::runtime_error("ascendo mode without levels");
    }
    auto element = std::make_unique<AscendoMode>(m_traps, m_elements, m_units, &mode);
    // The goal cells are the only ones that lead to this mode by position, whereas a race mode
    // registers both its start and its finish.
    m_positionTrigger.Add(element.get(), mode.goalGrids);
    m_elements.Add(element.get(), mode.elementNumber);
    m_updater.Add(element.get());
    Append(std::move(element));
}

void InteractiveElementFactory::CreateRaceMode(MapElement& record) {
    auto& race = RecordAs<RaceModeElement>(record, "not race mode element");
    // Kept for the race checkpoints further on in the file. A second race mode replaces it, so a
    // checkpoint belongs to the nearest race mode before it.
    m_raceModeRecord = &race;
    auto element =
        std::make_unique<RaceMode>(&race, m_actions, m_units, m_elements, m_checkpoints, m_grid);
    m_positionTrigger.Add(element.get(), race.startGrids);
    m_positionTrigger.Add(element.get(), race.finishGrids);
    m_elements.Add(element.get(), race.elementNumber);
    m_updater.Add(element.get());
    Append(std::move(element));
}

// Checks the type during the walk, so a wrong record is refused at its own place in the list. The
// stored address is later searched for in m_records, so the records must stay where they are until
// then.
void InteractiveElementFactory::SaveGroupedIME(MapElement& record) {
    m_groupedRecords.push_back(&RecordAs<GroupedNumberedElement>(record, "not a grouped ime"));
}

// Works out the cells from the position, with the box offsets applied first. If BoxHalfWidth were
// 20 and BoxBelow 10, a pick-up at (100, 100) would have its corner at (80, 90).
PointSet InteractiveElementFactory::PickUpCells(const GeometryLib::Point& position) const {
    // The corner is formed in 16-bit arithmetic like the pick-up's own box; the cells are cut
    // to the map, so no position a file holds reaches beyond it.
    const GeometryLib::Point corner(static_cast<int16_t>(position.x + kPickUpLeft),
                                    static_cast<int16_t>(position.y + kPickUpBelow));
    return GeometryLib::OrderedCellsOnMap(
        GeometryLib::RectFreeCellBounds(corner, kPickUpWidth, kPickUpHeight,
                                        m_grid.GetProperties().tileSize),
        m_grid);
}

void InteractiveElementFactory::CreateCoin(MapElement& record) {
    auto& coin = RecordAs<CoinElement>(record, "not coin element");
    std::unique_ptr<Effect> effect;
    // Without a hook the coin is built with a null effect.
    if (m_collectables.makeCoinEffect) {
        effect = m_collectables.makeCoinEffect(coin);
    }
    auto element = std::make_unique<Coin_Col>(&coin, m_grid, m_units, std::move(effect));
    m_elements.Add(element.get(), coin.elementNumber);
    m_positionTrigger.Add(element.get(), PickUpCells(coin.position));
    // A coin collected earlier is still built and registered, then switched off and hidden. Its
    // number therefore still resolves for groups and others that look it up.
    if (m_collectables.collectedCoins.count(coin.elementNumber) != 0) {
        element->Disable();
        element->Hide();
    }
    Append(std::move(element));
}

void InteractiveElementFactory::CreateCake(MapElement& record) {
    auto& cake = RecordAs<CircleNumberedElement>(record, "not coin element");
    auto element = std::make_unique<Cake_Col>(
        &cake, m_grid, m_units,
        std::make_unique<SpeedUpEffect>(kCakeSpeed, kCakeSeconds, PlayerState::SugarRush));
    m_elements.Add(element.get(), cake.elementNumber);
    m_positionTrigger.Add(element.get(), PickUpCells(cake.position));
    // The record's flag only hides the cake, whereas a coin or hat collected earlier is disabled
    // as well.
    if (cake.hidden != 0) {
        element->Hide();
    }
    Append(std::move(element));
}

// Ending pick-ups share this builder and differ in the state their effect is made with.
void InteractiveElementFactory::CreateOvertakeStateCollectable(MapElement& record,
                                                               PlayerState state) {
    auto& pickUp = RecordAs<CircleNumberedElement>(record, "not coin element");
    auto element = std::make_unique<Collectable>(
        &pickUp, m_grid, m_units, std::make_unique<SetPlayerOvertakeStateEffect>(state));
    m_elements.Add(element.get(), pickUp.elementNumber);
    // The cells come from a circle of radius 50 around the position, not from the pick-up box used
    // for coins, cakes and hats.
    m_positionTrigger.Add(element.get(), ToPointSet(GeometryLib::RadialPosToGrids(
                                             pickUp.position, m_grid, kOvertakePickUpRadius)));
    if (pickUp.hidden != 0) {
        element->Hide();
    }
    Append(std::move(element));
}

void InteractiveElementFactory::CreateHatCollectable(MapElement& record) {
    auto& hat = RecordAs<CircleNumberedElement>(record, "not hat element");
    // A hat is built without an effect.
    auto element = std::make_unique<Hat_Col>(&hat, m_grid, m_units, nullptr);
    m_elements.Add(element.get(), hat.elementNumber);
    m_positionTrigger.Add(element.get(), PickUpCells(hat.position));
    // Hats are remembered by kind, where coins are remembered by element number. Once a kind has
    // been collected, all hats of that kind in the map start disabled and hidden.
    if (m_collectables.collectedHats.count(hat.mapElementID) != 0) {
        element->Disable();
        element->Hide();
    }
    Append(std::move(element));
}

// Makes a unit with its size, limits and starting position but no steering, which is left to the
// caller. The simulator does not know the unit until AdoptSecondaryUnit has run. The record must
// be a circle element, or the cast throws std::bad_cast; a radius of 0 is accepted.
std::unique_ptr<SecondarySteerableUnit>
InteractiveElementFactory::MakeSecondaryUnit(MapElement& record, float speed, float force) const {
    auto& circle = dynamic_cast<CircleNumberedElement&>(record);
    const float radius = circle.GetRadius();
    // The radius is the file's four bytes read as an f32: a NaN, infinite or negative one
    // would make every contact and every cell cover answer nonsense.
    if (!std::isfinite(radius) || radius < 0.0f) {
        throw std::runtime_error("secondary unit radius is not a finite size");
    }
    auto unit = std::make_unique<SecondarySteerableUnit>();
    unit->SetRadius(radius);
    unit->SetTileWidth(m_grid.GetProperties().tileSize);
    const Steerable& steerable = unit->GetUnit().steerable;
    steerable.SetMaxSteeringSpeed(speed);
    steerable.SetMaxForce(force);
    steerable.SetPosition(GeometryLib::PointToFPoint(circle.position));
    return unit;
}

// Settles who owns the unit and then enters it in the simulator. Both callers do this last, after
// the element has been given the unit's raw address.
void InteractiveElementFactory::AdoptSecondaryUnit(uint32_t number,
                                                   std::unique_ptr<SecondarySteerableUnit> unit) {
    // Taken first because unit may be empty after Add. The address stays the same whoever ends up
    // as owner.
    SteerableUnit* steered = &unit->GetUnit();
    m_secondaryUnits.Add(number, unit);
    // Add gets the pointer by reference and may leave it filled. The factory then keeps the unit
    // itself, since the element and the simulator go on using its address and it would otherwise
    // be freed on return.
    if (unit != nullptr) {
        m_unindexedUnits.push_back(std::move(unit));
    }
    // Reached in both cases, so a unit that was not taken over is simulated like the others.
    m_simulator.AddSecondarySteerableUnit(steered);
}

// Builds a roomba that wanders at random and kills on contact. Wandering is added as ordinary
// steering, while avoiding blockables and other secondary units is added as permanent steering.
void InteractiveElementFactory::CreateRandomRoomba(MapElement& record) {
    auto& circle = RecordAs<CircleNumberedElement>(record, "not circle element");
    std::unique_ptr<SecondarySteerableUnit> unit =
        MakeSecondaryUnit(circle, kWanderSpeed, kWanderForce);
    SteerableUnit& steered = unit->GetUnit();
    // Declared with the base type because AppendSteering is passed the variable itself, not a
    // moved temporary. The same goes for avoid, collide and kill below.
    std::unique_ptr<Steering> wander =
        std::make_unique<Wander>(steered.steerable, kWanderMagnitude, kWanderSpread);
    steered.steerer.AppendSteering(wander);
    std::unique_ptr<Steering> avoid =
        std::make_unique<BlockableAvoid>(steered.steerable, m_blockables);
    steered.steerer.AppendPermanentSteering(avoid);
    std::unique_ptr<Steering> collide =
        std::make_unique<SteerableCollide>(steered.steerable, m_secondaryUnits);
    steered.steerer.AppendPermanentSteering(collide);
    std::unique_ptr<Effect> kill = MakeKill(PlayerState::ExplodeDeath);
    // The element only borrows the unit. Ownership is passed on at the end of this method, which
    // does not change the unit's address.
    auto element = std::make_unique<SteerableIME>(&circle, unit.get(), kill);
    m_elements.Add(element.get(), circle.elementNumber);
    m_updater.Add(element.get());
    // The roomba moves, so it goes to the secondary trigger and not to the position trigger, which
    // is given fixed cells.
    m_secondaryTrigger.Add(element.get());
    Append(std::move(element));
    AdoptSecondaryUnit(circle.elementNumber, std::move(unit));
}

// Common path of the scripted units; their builders differ only in limits and contact effect.
void InteractiveElementFactory::CreateScripted(MapElement& record, float speed, float force,
                                               std::unique_ptr<Effect> effect) {
    auto& scripted = RecordAs<ScriptedSteerableElement>(record, "not circle element");
    std::unique_ptr<SecondarySteerableUnit> unit = MakeSecondaryUnit(scripted, speed, force);
    // A null effect selects the constructor that takes none, so callers without a contact effect
    // simply pass nullptr.
    std::unique_ptr<ScriptedSteerableIME> element =
        effect ? std::make_unique<ScriptedSteerableIME>(&scripted, unit.get(), effect)
               : std::make_unique<ScriptedSteerableIME>(&scripted, unit.get());
    // The steps are made after the element because they are given its address. Any loop value
    // other than 0 counts as true.
    ScriptedActionRunner::Actions steps =
        m_scriptedActions.Create(scripted.scriptActions, element.get());
    element->SetScriptActions(steps, scripted.loop != 0);
    // The script is started before the element is entered under its number and before its unit
    // joins the simulator.
    element->RunScript();
    m_elements.Add(element.get(), scripted.elementNumber);
    m_updater.Add(element.get());
    m_secondaryTrigger.Add(element.get());
    Append(std::move(element));
    AdoptSecondaryUnit(scripted.elementNumber, std::move(unit));
}

void InteractiveElementFactory::CreateScriptedSteerableIME(MapElement& record, float speed,
                                                           float force) {
    CreateScripted(record, speed, force, nullptr);
}

void InteractiveElementFactory::CreateScriptedSteerableKillIME(MapElement& record, float speed,
                                                               float force) {
    // Arguments are evaluated before CreateScripted can make its own check, so checking here
    // refuses a wrong record before a kill effect is made for it.
    RecordAs<ScriptedSteerableElement>(record, "not circle element");
    CreateScripted(record, speed, force, MakeKill(PlayerState::ExplodeDeath));
}

void InteractiveElementFactory::CreateScriptedSteerableWithEffectIME(MapElement& record) {
    // The more specific type is needed for contactActions, which the effect below is built from.
    auto& scripted = RecordAs<ScriptedSteerableWithEffectElement>(record, "not circle element");
    // Speed 40 and force 5 are the same limits as in the row from DeliveryDrone to RoombaLast. The
    // effect is given the action factory and the list, where levers are given finished commands.
    CreateScripted(record, 40.0f, 5.0f,
                   std::make_unique<ActionFactoryEffect>(m_actions, scripted.contactActions));
}

// Has a proximity test of its own, like an automatic door, but is triggered from a single cell.
void InteractiveElementFactory::CreateAchievementPlaque(MapElement& record) {
    auto& plaque = RecordAs<AchievementPlaqueElement>(record, "not ach element");
    auto element = std::make_unique<AchievementPlaque>(
        &plaque, std::make_unique<SteerableProximityImpl>(m_units, m_grid));
    m_positionTrigger.Add(element.get(), plaque.triggerGrid);
    m_updater.Add(element.get());
    m_elements.Add(element.get(), plaque.elementNumber);
    Append(std::move(element));
}

// Builds the groups in file order from the records saved during the walk. A member number that
// cannot be resolved is reported under the group's record, not the member's.
void InteractiveElementFactory::CreateGroupedIMEs() {
    for (GroupedNumberedElement* record : m_groupedRecords) {
        // Groups are built once every element is, so a group names its members in any order.
        const auto place = std::find_if(m_records.begin(), m_records.end(),
                                        [record](const auto& r) { return r.get() == record; });
        // The search above recovers the record's index, which was not stored with it. It always
        // succeeds, because the saved pointers were taken from m_records.
        NumberedInteractiveElementGroup::Members members;
        members.reserve(record->memberNumbers.size());
        NamingTheRecord(
            {"element", static_cast<std::size_t>(place - m_records.begin()), record->mapElementID},
            [&] {
                for (const uint32_t number : record->memberNumbers) {
                    // Members keep the order of the list, and a number listed twice puts the same
                    // element in twice.
                    members.push_back(m_elements.GetElement(number));
                }
            });
        auto group = std::make_unique<NumberedInteractiveElementGroup>(record, std::move(members));
        // The group's own number is entered only after its members were looked up, so a group can
        // be a member of one that comes later in the file.
        m_elements.Add(group.get(), record->groupNumber);
        m_updater.Add(group.get());
        Append(std::move(group));
    }
    m_groupedRecords.clear();
}

} // namespace Zaro
