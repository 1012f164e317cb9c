/*
 * Collects the parts of a boss fight and turns them into traps, a door and two events on a map.
 * The setters only store what they are given and may come in any order, a later call replacing an
 * earlier one. Nothing reaches the builder until AddTo, which checks the parts the phase needs,
 * then adds the boss, its traps, the door and the events. These find each other by number alone,
 * so a number must match wherever it is used.
 */
#include "content/floors/BossArena.h"

#include "content/floors/FloorKit.h"
#include "content/floors/FloorRecords.h"
#include "core/level/elements/BossElement.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/events/ActionData.h"
#include "core/level/events/MapEventData.h"
#include "core/level/events/TriggerData.h"
#include "core/level/traps/GroupedTrapElement.h"
#include "core/level/traps/IntervalTrapElement.h"

#include <stdexcept>

namespace Zaro {

namespace {

constexpr uint32_t kBoss = 100;
constexpr uint32_t kBombDropper = 101;
constexpr uint32_t kTrapField = 102;
constexpr uint32_t kLargeField = 103;
constexpr uint32_t kLeftArm = 104;
constexpr uint32_t kRightArm = 105;
// Cannons are numbered 110, 111 and so on, so at most 40 fit, up to 149, before one would take the
// group's number 150.
constexpr uint32_t kFirstCannon = 110;
constexpr uint32_t kCannonGroup = 150;
constexpr uint32_t kExitDoor = 90;
constexpr uint32_t kWakeEvent = 50;
constexpr uint32_t kBeatenEvent = 51;
// The trigger of an event that fires when a trap of its number is disabled, as the boss
// disables itself when beaten.
constexpr uint32_t kTrapDisabledTrigger = 7;

// Phases count from 1 and the table from 0: phase 3 reads index 2, Boss3. The constructor's range
// check keeps the index within the four entries.
uint32_t BossKind(uint32_t phase) {
    constexpr uint32_t kinds[] = {ElementKind::Boss, ElementKind::Boss2, ElementKind::Boss3,
                                  ElementKind::Boss4};
    return kinds[phase - 1];
}

uint32_t CannonKind(uint32_t phase) {
    constexpr uint32_t kinds[] = {ElementKind::CannonBeam, ElementKind::CannonBeam2,
                                  ElementKind::CannonBeam3, ElementKind::CannonBeam4};
    return kinds[phase - 1];
}

// Fills the fields that the boss's traps share. The cells must not be empty, since the first one
// also becomes the trap's grid position; a caller that wants it elsewhere overwrites it
// afterwards, as the arms do.
template <typename Record>
std::unique_ptr<Record> Trap(uint32_t kind, uint32_t number, const std::vector<Spot>& cells,
                             float startOffset, float active, float transition) {
    auto trap = Element<Record>(kind);
    trap->trapNumber = number;
    trap->gridPosition = CellOf(cells.front());
    trap->coveredGrids = CellsOf(cells);
    trap->startOffset = startOffset;
    trap->activeDuration = active;
    trap->transitionDuration = transition;
    return trap;
}

// Every cell of the field gets a trap: the count drawn is always the field's size.
std::unique_ptr<TrapSpawningTrapElement> Spawner(uint32_t number, const std::vector<Spot>& cells,
                                                 float live, uint32_t least, uint32_t most) {
    auto spawner = Trap<TrapSpawningTrapElement>(ElementKind::TrapSpawningTrap, number, cells, 0.5f,
                                                 live, 0.5f);
    spawner->spawnTrapDoors = 1;
    spawner->minTraps = least;
    spawner->maxTraps = most;
    return spawner;
}

} // namespace

BossArena::BossArena(uint32_t phase, uint8_t health, BossTimes times)
    : m_phase(phase), m_health(health), m_times(times) {
    if (phase < 1 || phase > 4) {
        throw std::invalid_argument("a boss fights in phases 1 to 4");
    }
}

BossArena& BossArena::Boss(Spot leftEye, const std::vector<Spot>& room) {
    m_leftEye = leftEye;
    m_room = room;
    return *this;
}

// Replaces a field set before: the last story fight first gets two rows of eight cells and then
// narrows them to one row this way.
BossArena& BossArena::TrapField(const std::vector<Spot>& cells) {
    m_trapField = cells;
    return *this;
}

BossArena& BossArena::Cannons(const std::vector<Spot>& muzzles) {
    m_cannons = muzzles;
    return *this;
}

BossArena& BossArena::LargeField(const std::vector<Spot>& cells) {
    m_largeField = cells;
    return *this;
}

BossArena& BossArena::Arms(Spot left, Spot right, const std::vector<Spot>& leftReach,
                           const std::vector<Spot>& rightReach) {
    m_leftArm = left;
    m_rightArm = right;
    m_leftReach = leftReach;
    m_rightReach = rightReach;
    return *this;
}

BossArena& BossArena::ExitDoor(Spot foot) {
    m_exitDoor = foot;
    return *this;
}

void BossArena::AddTo(MapBuilder& builder) const {
    // Checked before the first trap is added, so a missing part found here throws with the builder
    // still untouched. Parts beyond the phase may be set and are ignored: a phase 1 arena needs
    // only its trap field here.
    if (m_trapField.empty() || (m_phase >= 2 && m_cannons.empty()) ||
        (m_phase >= 3 && m_largeField.empty()) || (m_phase >= 4 && m_leftReach.empty())) {
        throw std::logic_error("the boss's fight needs the traps of each of its scenarios");
    }
    const Spot rightEye{m_leftEye.column + 3, m_leftEye.row};
    auto boss = Element<BossElement>(BossKind(m_phase));
    boss->trapNumber = kBoss;
    boss->gridPosition = CellOf(m_leftEye);
    boss->coveredGrids = CellsOf(m_room);
    boss->coveredGrids.insert(CellOf(m_leftEye));
    boss->coveredGrids.insert(CellOf(rightEye));
    boss->scenario = static_cast<uint8_t>(m_phase);
    boss->maxHealth = m_health;
    boss->health = m_health;
    boss->idleDuration = m_times.idle;
    boss->spawnerDuration = m_times.spawner;
    boss->minSpawnDuration = m_times.minSpawn;
    boss->largeSpawnerDuration = m_times.largeSpawner;
    boss->cannonDuration = m_times.cannons;
    boss->armsDuration = m_times.arms;
    boss->bombTrapNumber = kBombDropper;
    boss->smallSpawnerNumber = kTrapField;
    // A part the phase lacks gets the number 0. These conditions must match the ones below that
    // add the traps, or the boss would name a trap that is not on the map.
    boss->largeSpawnerNumber = m_phase >= 3 ? kLargeField : 0;
    boss->cannonGroupNumber = m_phase >= 2 ? kCannonGroup : 0;
    boss->arm0Number = m_phase >= 4 ? kLeftArm : 0;
    boss->arm1Number = m_phase >= 4 ? kRightArm : 0;
    boss->hitGrid0 = CellOf(m_leftEye);
    boss->hitGrid1 = CellOf(rightEye);
    builder.AddTrap(std::move(boss));

    // Each bomb falls for a second, blows up for 0.2 s and smokes for 0.3 s.
    builder.AddTrap(Trap<IntervalTrapElement>(ElementKind::FollowSpawningTrap, kBombDropper,
                                              m_trapField, 1.0f, 0.2f, 0.3f));
    // The field's trap doors open for a second every 2.5 s, three times in a spawn. With the
    // arms a third of the field is spikes for them to come down on, which stand 0.8 s after a
    // step on them: long enough to step off again, while the arm that followed is on its way.
    const auto fieldSize = static_cast<uint32_t>(m_trapField.size());
    auto field = Spawner(kTrapField, m_trapField, 7.0f, fieldSize, fieldSize);
    if (m_phase >= 4) {
        field->spawnSpikes = 1;
        field->startOffset = 0.8f;
    }
    builder.AddTrap(std::move(field));

    if (m_phase >= 2) {
        std::vector<uint32_t> cannons;
        for (std::size_t i = 0; i < m_cannons.size(); ++i) {
            // Turns go by place in the list, not by column: the story floors list columns 3, 4, 10
            // and 9, so 3 and 10 start at 0 s and 4 and 9 a second later.
            const uint32_t number = kFirstCannon + static_cast<uint32_t>(i);
            // Neighbouring cannons take turns: each fires for a second of every two.
            auto beam = Trap<LineIntervalTrapElement>(CannonKind(m_phase), number, {m_cannons[i]},
                                                      i % 2 == 0 ? 0.0f : 1.0f, 1.0f, 1.0f);
            // The muzzle's row is also its distance to row 0, so one in row 6 gets length 6.
            beam->length = m_cannons[i].row;
            beam->groupNumber = kCannonGroup;
            builder.AddTrap(std::move(beam));
            cannons.push_back(number);
        }
        // Built after the loop, when the numbers of its members are known; the boss record carries
        // only the group's number, not those of the cannons.
        auto group = Element<GroupedTrapElement>(ElementKind::TrapGroup);
        group->trapNumber = kCannonGroup;
        group->memberNumbers = cannons;
        builder.AddGroupedTrap(std::move(group));
    }
    if (m_phase >= 3) {
        const auto cells = static_cast<uint32_t>(m_largeField.size());
        // A third to half of the cells, rounded down, is the range for the draw: 24 cells give 8
        // to 12. With the default 5 s the traps live 3 s, which with Spawner's two half seconds
        // makes 4 s, short of the scenario's length.
        auto large =
            Spawner(kLargeField, m_largeField, m_times.largeSpawner - 2.0f, cells / 3, cells / 2);
        large->spawnSpikes = 1;
        large->spawnVortices = 1;
        builder.AddTrap(std::move(large));
    }
    if (m_phase >= 4) {
        // Each arm waits a second, follows for 0.8 s, comes down for 0.5 s and stays down for
        // 0.6 s.
        const std::pair<uint32_t, const std::vector<Spot>*> arms[] = {{kLeftArm, &m_leftReach},
                                                                      {kRightArm, &m_rightReach}};
        for (const auto& [number, reach] : arms) {
            const bool left = number == kLeftArm;
            auto arm = Trap<DelayedTrapElement>(left ? ElementKind::BossArm4
                                                     : ElementKind::BossArm4Flipped,
                                                number, *reach, 1.0f, 0.6f, 0.8f);
            // Trap put the arm on the first cell of its reach, but it rests elsewhere: in the
            // story the left arm rests in row 5 while its reach lies in row 3.
            arm->gridPosition = CellOf(left ? m_leftArm : m_rightArm);
            arm->holdDuration = 0.5f;
            builder.AddTrap(std::move(arm));
        }
    }

    AddSideDoor(builder, CornerOf(m_exitDoor), kExitDoor, FloorPlan::kTile);

    // The boss wakes as the floor starts, and its trap field waits for a player to cross it.
    auto wake = AtStart(kWakeEvent);
    // Only the boss and its trap field are enabled by this event; the other traps are tied to the
    // boss by the numbers in its record.
    wake->actions.push_back(std::make_unique<NumberActionData>(kEnableTrapAction, kBoss));
    wake->actions.push_back(std::make_unique<NumberActionData>(kEnableTrapAction, kTrapField));
    builder.AddMapEvent(std::move(wake));

    auto beaten = std::make_unique<MapEventData>();
    auto disabled = std::make_unique<NumberTriggerData>();
    // Bound to the boss's number, so that the door waits for the boss and not for another trap
    // being disabled.
    disabled->triggerID = kTrapDisabledTrigger;
    disabled->triggerCount = 1;
    disabled->number = kBoss;
    beaten->trigger = std::move(disabled);
    beaten->eventNumber = kBeatenEvent;
    beaten->actions.push_back(std::make_unique<NumberActionData>(kOpenDoorAction, kExitDoor));
    builder.AddMapEvent(std::move(beaten));
}

} // namespace Zaro
