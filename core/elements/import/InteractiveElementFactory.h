#pragma once

#include "core/level/format/RecordAs.h"
#include "core/level/format/RecordFields.h"
#include "core/units/PlayerState.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace Zaro {

class ActionFactory;
class BlockableManager;
class CheckpointEffect;
class CheckpointManager;
class CoinElement;
class Effect;
class GridMap;
class GroupedNumberedElement;
class MusicalNote;
class TileNumberedMapElement;
class InteractiveElementUpdater;
class InteractiveMapElement;
class Lever;
class MapElement;
class NumberedElementManager;
class PositionIMETrigger;
class RaceModeElement;
class ScriptedActionFactory;
class SecondarySteerableIMETrigger;
class SecondarySteerableUnit;
class SecondarySteerableUnitManager;
class SteerableSimulator;
class SteerableUnitManager;
class TrapManager;

// What the game session lends the element factory: the coins' money effect (over the world's
// money score keeper) and what this player collected in earlier runs. The session's own types
// stay on its side of the layering.
struct CollectableHooks {
    using CoinEffectMaker = std::function<std::unique_ptr<Effect>(CoinElement& coin)>;

    // Null: coins credit nothing.
    CoinEffectMaker makeCoinEffect;
    // Element numbers of the coins and element kinds of the hats collected before.
    const std::set<uint32_t>& collectedCoins;
    const std::set<uint32_t>& collectedHats;
};

// Turns the map element records of a loaded map into interactive elements: it creates each
// element's contact effect, registers the element with the managers and triggers that need
// it and hands it to the output list. Every kind is a row of its table (kind -> builder); a
// kind without a row is skipped.
class InteractiveElementFactory {
public:
    using Builder = std::function<void(InteractiveElementFactory&, MapElement&)>;
    using Elements = std::vector<std::unique_ptr<InteractiveMapElement>>;

    // Seconds a killed unit waits before it respawns.
    static constexpr float kRespawnWait = 2.0f;

    InteractiveElementFactory(GridMap& grid, TrapManager& traps, BlockableManager& blockables,
                              NumberedElementManager& elements, InteractiveElementUpdater& updater,
                              CheckpointManager& checkpoints, PositionIMETrigger& positionTrigger,
                              SecondarySteerableIMETrigger& secondaryTrigger,
                              SteerableUnitManager& units, CollectableHooks collectables,
                              SecondarySteerableUnitManager& secondaryUnits,
                              SteerableSimulator& simulator, ActionFactory& actions,
                              ScriptedActionFactory& scriptedActions,
                              std::vector<std::unique_ptr<MapElement>>& records, Elements& output);
    ~InteractiveElementFactory();

    InteractiveElementFactory(const InteractiveElementFactory&) = delete;
    InteractiveElementFactory& operator=(const InteractiveElementFactory&) = delete;

    // Builds every record in file order, then the element groups. A builder's error leaves
    // what was built before it in place and ends the walk.
    void Create();
    void CreateGroupedIMEs();

    // The in-map modes build with the trap manager.
    TrapManager& GetTrapManager() const { return m_traps; }

    // Builds the kinds first to last, both included; a later row replaces an earlier one.
    void AddKinds(uint32_t firstKind, uint32_t lastKind, const Builder& builder);

    // The record as the class a kind needs, else std::runtime_error with the message.
    template <typename Record> static Record& RecordAs(MapElement& record, const char* message) {
        return Zaro::RecordAs<Record>(&record, message);
    }

private:
    void AddKindRows();

    void CreateFloor(MapElement& record, std::unique_ptr<Effect> effect, bool numbered,
                     bool enabled);
    void CreateBlankDeathTile(MapElement& record, PlayerState death);
    void CreateNumberedBlankDeathTile(MapElement& record, PlayerState death);
    void CreateConveyer(MapElement& record, float x, float y);
    void CreateConveyer(MapElement& record);
    void CreateIceFloor(MapElement& record);
    void RegisterLever(std::unique_ptr<Lever> lever);
    template <typename LeverType, typename Record> void CreateMultiLever(MapElement& record);
    void CreateSwitch(MapElement& record);
    void CreateMultiSwitch(MapElement& record);
    void CreateSelectiveMultiSwitch(MapElement& record);
    void CreateDoor(MapElement& record);
    void CreateAutomaticDoor(MapElement& record);
    void CreateCheckpoint(MapElement& record);
    void CreateRaceCheckpoint(MapElement& record);
    void AddCheckpoint(TileNumberedMapElement& tile, std::unique_ptr<CheckpointEffect> effect);
    void CreateElevatorPad(MapElement& record);
    void SaveGroupedIME(MapElement& record);
    void CreateCoin(MapElement& record);
    void CreateCake(MapElement& record);
    void CreateOvertakeStateCollectable(MapElement& record, PlayerState state);
    void CreateHatCollectable(MapElement& record);
    void CreateRandomRoomba(MapElement& record);
    void CreateScriptedSteerableIME(MapElement& record, float speed, float force);
    void CreateScriptedSteerableKillIME(MapElement& record, float speed, float force);
    void CreateScriptedSteerableWithEffectIME(MapElement& record);
    void CreateAchievementPlaque(MapElement& record);
    void CreateMusicalNote(MapElement& record);
    void CreateAscendoMode(MapElement& record);
    void CreateRaceMode(MapElement& record);
    void CreateMusicalNoteController(MapElement& record);
    void RegisterNote(std::unique_ptr<MusicalNote> note, const TileNumberedMapElement& record);

    template <typename Element> Element* Append(std::unique_ptr<Element> element);
    PointSet PickUpCells(const GeometryLib::Point& position) const;
    // A new secondary unit for a circle record, placed at its position; a radius that is not a
    // finite, non-negative number of map units is refused.
    std::unique_ptr<SecondarySteerableUnit> MakeSecondaryUnit(MapElement& record, float speed,
                                                              float force) const;
    // Hands the unit to the secondary unit manager and the simulator.
    void AdoptSecondaryUnit(uint32_t number, std::unique_ptr<SecondarySteerableUnit> unit);
    void CreateScripted(MapElement& record, float speed, float force,
                        std::unique_ptr<Effect> effect);
    std::unique_ptr<Effect> MakeKill(PlayerState death) const;

    GridMap& m_grid;
    TrapManager& m_traps;
    BlockableManager& m_blockables;
    NumberedElementManager& m_elements;
    InteractiveElementUpdater& m_updater;
    CheckpointManager& m_checkpoints;
    PositionIMETrigger& m_positionTrigger;
    SecondarySteerableIMETrigger& m_secondaryTrigger;
    SteerableUnitManager& m_units;
    CollectableHooks m_collectables;
    SecondarySteerableUnitManager& m_secondaryUnits;
    SteerableSimulator& m_simulator;
    ActionFactory& m_actions;
    ScriptedActionFactory& m_scriptedActions;
    std::vector<std::unique_ptr<MapElement>>& m_records;
    Elements& m_output;

    std::vector<GroupedNumberedElement*> m_groupedRecords;
    RaceModeElement* m_raceModeRecord = nullptr;
    // Secondary units whose number the manager already held: their elements still point at
    // them, so they live here, stepped by the simulator, as long as the factory.
    std::vector<std::unique_ptr<SecondarySteerableUnit>> m_unindexedUnits;
    std::map<uint32_t, Builder> m_builders;
};

} // namespace Zaro
