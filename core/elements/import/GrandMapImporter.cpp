/*
 * Wires one set of shared managers into the factories and then drives them over a single map. The
 * constructor only connects parts and reads no records: the element factory is given the record
 * list and the output list while both may still be empty. ImportFromStream fills the map first,
 * and each later step works on what the earlier ones left in those shared containers.
 */
#include "core/elements/import/GrandMapImporter.h"

#include "core/elements/InteractiveMapComponents.h"
#include "core/elements/events/MapEventManager.h"
#include "core/elements/traps/TrapFactory.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/triggers/TriggerInitializer.h"
#include "core/level/format/MapComponents.h"
#include "core/units/CheckpointManager.h"

namespace Zaro {

// The element factory is handed m_scriptedActions, so that member has to stay declared before
// m_elementFactory in the class: members are built in the order of their declaration, whatever the
// order of this list, and destroyed in reverse.
GrandMapImporter::GrandMapImporter(
    TrapManager& traps, CheckpointManager& checkpoints, MapEventManager& events, MapComponents& map,
    InteractiveMapComponents& components, TriggerInitializer& triggers, TrapFactory& trapFactory,
    BlockableManager& blockables, NumberedElementManager& elements,
    InteractiveElementUpdater& updater, SteerableUnitManager& units, CollectableHooks collectables,
    SecondarySteerableUnitManager& secondaryUnits, SteerableSimulator& simulator,
    DialogTracker& dialogs, ActionFactory& actions)
    : m_triggers(triggers), m_trapFactory(trapFactory),
      m_groupTrapFactory(traps, map.groupedTrapElements, components.trapGroups),
      m_scriptedActions(map.gridMapComponents.gridMap, traps, units, dialogs, elements,
                        triggers.GetPositionIMETrigger(), actions),
      m_elementFactory(map.gridMapComponents.gridMap, traps, blockables, elements, updater,
                       checkpoints, triggers.GetPositionIMETrigger(),
                       triggers.GetSecondarySteerableIMETrigger(), units, collectables,
                       secondaryUnits, simulator, actions, m_scriptedActions, map.mapElements,
                       components.interactiveElements),
      m_events(events), m_mapImporter(map), m_map(map), m_components(components), m_traps(traps),
      m_checkpoints(checkpoints) {}

void GrandMapImporter::ImportFromStream(Zavediduver::ByteReader& in) {
    m_mapImporter.ImportFromStream(in);
    // Needs the header and the tile size, so it cannot come before the map has been read.
    SetUpCheckpointManager();
    m_trapFactory.Create();
    m_traps.AddTraps(m_components.traps);
    m_groupTrapFactory.Create();
    m_traps.AddGroupTraps(m_components.trapGroups);
    m_events.MapMapEventDatum();
    m_elementFactory.Create();
    // Last: a position trigger still empty now is left out of the step for good.
    m_triggers.Initialize();
}

void GrandMapImporter::SetUpCheckpointManager() {
    const GeometryLib::Point spawn = m_map.header.spawnPoint;
    const auto tile =
        static_cast<int16_t>(m_map.gridMapComponents.gridMap.GetProperties().tileSize);
    // With tiles of 100 units a spawn at (250, 130) gives cell (2, 1), and a coordinate of -50
    // gives 0, not -1.
    m_checkpoints.SetMapDefaultSpawnPoint(
        tile == 0 ? GeometryLib::Point()
                  : GeometryLib::Point(static_cast<int16_t>(spawn.x / tile),
                                       static_cast<int16_t>(spawn.y / tile)));
}

} // namespace Zaro
