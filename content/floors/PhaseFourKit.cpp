/*
 * Puts moving units, solid props, portraits, notes and timed traps into a map through the
 * MapBuilder it was given. The public methods build an element, hand it to the builder and return
 * the dressing, so calls can be chained. Units, notes and traps draw from one running counter, so
 * their numbers follow the order of the calls; props and portraits take none. Timed traps also
 * share one start event, which gains an enabling action for each trap added.
 */
#include "content/floors/PhaseFourKit.h"

#include "content/floors/ElementRecord.h"
#include "content/floors/FloorRecords.h"
#include "core/level/elements/CombinedElement.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionData.h"

namespace Zaro {

namespace {

// The scripted steps the roombas run.
constexpr uint32_t kPathedMove = 33;
constexpr uint32_t kWaitTimer = 36;
// Map units: a roomba at a cell's centre covers that cell only.
constexpr float kRoombaRadius = 24.0f;

// Builds a unit but does not add it, so that AddUnit can still fill in its script; Wanderer and
// Figure add it as it comes, with no scripted steps.
std::unique_ptr<ScriptedSteerableElement> Unit(uint32_t kind, uint32_t number, Spot cell) {
    auto unit = Element<ScriptedSteerableElement>(kind);
    unit->position = CentreOf(cell);
    unit->elementNumber = number;
    unit->SetRadius(kRoombaRadius);
    return unit;
}

// A prop over `columns` x `rows` cells from its low corner; the cells are the plan's to wall.
MapBuilder::Record Prop(uint32_t kind, Spot low, uint32_t columns, uint32_t rows) {
    auto prop = Element<BlockingPropElement>(kind);
    // A prop is placed by its low corner, not by its centre as a unit is, so its width and height
    // reach up from the given cell.
    prop->position = CornerOf(low);
    prop->width = columns * FloorPlan::kTile;
    prop->height = rows * FloorPlan::kTile;
    return AsElement(std::move(prop));
}

} // namespace

// Each leg becomes one pathed move, followed by a wait if there is a rest. The unit already stands
// on the start cell, so the legs leave it out at the beginning, and the last leg has to end there
// for the loop to join up.
void PhaseFourDressing::AddUnit(uint32_t kind, Spot start, std::vector<std::vector<Spot>> legs,
                                float rest) {
    auto unit = Unit(kind, m_nextNumber++, start);
    unit->loop = 1;
    for (const std::vector<Spot>& leg : legs) {
        std::vector<GeometryLib::FPoint> points;
        for (Spot cell : leg) {
            points.push_back(CellCentreOf(cell));
        }
        unit->scriptActions.push_back(
            std::make_unique<PositionsActionData<GeometryLib::FPoint>>(kPathedMove, points));
        if (rest > 0.0f) {
            unit->scriptActions.push_back(std::make_unique<FloatActionData>(kWaitTimer, rest));
        }
    }
    m_builder.AddMapElement(AsElement(std::move(unit)));
}

// The path needs at least one cell, as both legs skip an end of it. Cells A, B, C give the legs B,
// C and B, A: neither repeats the cell the unit is standing on, and the rest falls at C and at A.
PhaseFourDressing& PhaseFourDressing::Patrol(uint32_t kind, const std::vector<Spot>& path,
                                             float rest) {
    const std::vector<Spot> there(path.begin() + 1, path.end());
    const std::vector<Spot> back(path.rbegin() + 1, path.rend());
    AddUnit(kind, path.front(), {there, back}, rest);
    return *this;
}

// Cells A, B, C become the single leg B, C, A. The path must not be empty, since its first cell is
// both the start and the end.
PhaseFourDressing& PhaseFourDressing::Circuit(uint32_t kind, const std::vector<Spot>& path) {
    std::vector<Spot> round(path.begin() + 1, path.end());
    round.push_back(path.front());
    AddUnit(kind, path.front(), {round}, 0.0f);
    return *this;
}

PhaseFourDressing& PhaseFourDressing::Wanderer(Spot cell) {
    m_builder.AddMapElement(AsElement(Unit(ElementKind::CatRoomba, m_nextNumber++, cell)));
    return *this;
}

PhaseFourDressing& PhaseFourDressing::Figure(uint32_t kind, Spot cell) {
    m_builder.AddMapElement(AsElement(Unit(kind, m_nextNumber++, cell)));
    return *this;
}

PhaseFourDressing& PhaseFourDressing::Cage(uint32_t kind, Spot cell) {
    m_builder.AddMapElement(Prop(kind, cell, 2, 1));
    return *this;
}

PhaseFourDressing& PhaseFourDressing::Machine(Spot cell) {
    m_builder.AddMapElement(Prop(ElementKind::TransformMachine, cell, 4, 2));
    return *this;
}

PhaseFourDressing& PhaseFourDressing::Jar(Spot cell) {
    m_builder.AddMapElement(Prop(ElementKind::PeopleJar, cell, 1, 1));
    return *this;
}

PhaseFourDressing& PhaseFourDressing::Portrait(uint32_t kind, Spot cell) {
    auto portrait = Element<FreeMapElement>(kind);
    portrait->position = CornerOf(cell);
    m_builder.AddMapElement(AsElement(std::move(portrait)));
    return *this;
}

PhaseFourDressing& PhaseFourDressing::Notes(const std::vector<Spot>& cells) {
    uint8_t pitch = 0;
    for (Spot cell : cells) {
        auto note = Element<MusicalNoteElement>(ElementKind::MusicalNoteFirst);
        note->gridPosition = CellOf(cell);
        note->elementNumber = m_nextNumber++;
        // Up the scale and round again.
        note->pitch = pitch;
        // Steps of two modulo 25 run 0, 2, up to 24, then 1, 3, up to 23, and back to 0, so 25
        // notes pass before a pitch repeats.
        pitch = static_cast<uint8_t>((pitch + 2) % 25);
        m_builder.AddMapElement(AsElement(std::move(note)));
    }
    return *this;
}

// Takes over a trap whose own settings the caller has already made, and adds what timed traps have
// in common: number, cell, timing and enabling action.
void PhaseFourDressing::AddTimedTrap(std::unique_ptr<IntervalTrapElement> trap, Spot cell,
                                     TrapTiming timing) {
    trap->trapNumber = m_nextNumber++;
    trap->gridPosition = CellOf(cell);
    trap->coveredGrids = {trap->gridPosition};
    trap->startOffset = timing.offset;
    trap->activeDuration = timing.open;
    trap->transitionDuration = timing.closed;
    // The event is made with the first trap, so a dressing without traps adds none. The plain
    // pointer is taken before ownership moves to the builder, and later traps append their actions
    // through it.
    if (m_start == nullptr) {
        auto start = AtStart(500);
        m_start = start.get();
        m_builder.AddMapEvent(std::move(start));
    }
    // The trap's number is read here, before the trap is moved into the builder below; after that
    // move the pointer is empty.
    m_start->actions.push_back(
        std::make_unique<NumberActionData>(kEnableTrapAction, trap->trapNumber));
    m_builder.AddTrap(std::move(trap));
}

PhaseFourDressing& PhaseFourDressing::RedGreenLights(const std::vector<Spot>& cells,
                                                     TrapTiming timing) {
    // Each cell gets a trap and a number of its own, but all share the same timing.
    for (Spot cell : cells) {
        AddTimedTrap(Element<IntervalTrapElement>(ElementKind::RedGreenLight), cell, timing);
    }
    return *this;
}

PhaseFourDressing& PhaseFourDressing::Vortex(Spot cell, TrapTiming timing, float radius,
                                             float centrePull, float edgePull) {
    // The radius and pulls are set while the pointer still has the radial type, as AddTimedTrap
    // sees only an interval trap.
    auto vortex = Element<RadialTrapElement>(ElementKind::Vortex);
    vortex->radius = radius;
    vortex->centerPull = centrePull;
    vortex->edgePull = edgePull;
    AddTimedTrap(std::move(vortex), cell, timing);
    return *this;
}

} // namespace Zaro
