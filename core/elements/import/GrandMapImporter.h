#pragma once

#include "core/elements/import/InteractiveElementFactory.h"
#include "core/elements/scripted/ScriptedActionFactory.h"
#include "core/elements/traps/GroupTrapFactory.h"
#include "core/level/format/MapComponentsImporter.h"
#include "core/level/format/StreamImporter.h"

namespace Zaro {

class ActionFactory;
class BlockableManager;
class CheckpointManager;
class DialogTracker;
class InteractiveElementUpdater;
class MapEventManager;
class NumberedElementManager;
class SecondarySteerableUnitManager;
class SteerableSimulator;
class SteerableUnitManager;
class TrapFactory;
class TrapManager;
class TriggerInitializer;
struct InteractiveMapComponents;
struct MapComponents;

// Reads a map and turns its records into a running level, in a fixed order: the map's
// sections, the default spawn cell, the traps and trap groups, the event index, the
// interactive elements and last the triggers. It owns the group, scripted-action and element
// factories; everything else belongs to the world that owns the importer.
class GrandMapImporter : public Zavediduver::StreamImporter {
public:
    GrandMapImporter(TrapManager& traps, CheckpointManager& checkpoints, MapEventManager& events,
                     MapComponents& map, InteractiveMapComponents& components,
                     TriggerInitializer& triggers, TrapFactory& trapFactory,
                     BlockableManager& blockables, NumberedElementManager& elements,
                     InteractiveElementUpdater& updater, SteerableUnitManager& units,
                     CollectableHooks collectables, SecondarySteerableUnitManager& secondaryUnits,
                     SteerableSimulator& simulator, DialogTracker& dialogs, ActionFactory& actions);

    // Any reader's or factory's exception passes through; the steps before it keep what they
    // built and the level is not to be used.
    void ImportFromStream(Zavediduver::ByteReader& in) override;
    // Step 2 alone: the header's spawn point divided by the tile size, in 16-bit integers
    // truncating toward zero; 0 for a tile size of 0.
    void SetUpCheckpointManager();

private:
    TriggerInitializer& m_triggers;
    TrapFactory& m_trapFactory;
    GroupTrapFactory m_groupTrapFactory;
    ScriptedActionFactory m_scriptedActions;
    InteractiveElementFactory m_elementFactory;
    MapEventManager& m_events;
    MapComponentsImporter m_mapImporter;
    MapComponents& m_map;
    InteractiveMapComponents& m_components;
    TrapManager& m_traps;
    CheckpointManager& m_checkpoints;
};

} // namespace Zaro
