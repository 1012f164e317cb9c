#include "content/floors/ArcadeFloors.h"

#include "content/floors/ElementRecord.h"
#include "content/floors/FloorRecords.h"
#include "core/level/elements/AscendoModeElement.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/RaceModeElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionData.h"
#include "core/level/traps/GroupedTrapElement.h"
#include "core/level/traps/IntervalTrapElement.h"

#include <algorithm>
#include <map>

namespace Zaro {

namespace {

constexpr uint32_t kTile = FloorPlan::kTile;

// Appends the corner unless the line stands there already.
void WalkTo(WalkLine& line, Spot corner) {
    if (line.empty() || line.back().column != corner.column || line.back().row != corner.row) {
        line.push_back(corner);
    }
}

// ---- The climb ----

// One screen of 10 x 12 tiles: the players start on row 1, the levels' trap-door rows lie on
// the odd rows 3 to 9 with the free rows between them, and row 10 is the goal.
constexpr uint32_t kClimbColumns = 10;
constexpr uint32_t kClimbRows = 12;
constexpr uint32_t kGoalRow = 10;
const Spot kClimbStart{4, 1};
constexpr uint32_t kClimbLevels = 100;
// The easy climb is the first two levels, the intermediate one the middle third, the hard one
// the last third.
constexpr uint32_t kIntermediateFirst = 34;
constexpr uint32_t kHardFirst = 67;

// A level: its trap doors, and the way through them from the start.
struct ClimbLevel {
    std::vector<Spot> trapDoors;
    WalkLine line;
};

// A row of trap doors over the inner columns but for the gap from `gapFirst` to `gapLast`.
struct TrapRow {
    uint32_t row;
    uint32_t gapFirst;
    uint32_t gapLast;
};

// Lays the rows (in climbing order) and walks through their gaps: up to just below each row,
// along it to the gap cell nearest, up through the gap; then up to the goal row. `deadEnds`
// fills the free row below a trap row with trap doors where the way does not run along it.
ClimbLevel LayClimbLevel(const std::vector<TrapRow>& rows, bool deadEnds) {
    ClimbLevel level;
    Spot at = kClimbStart;
    for (const TrapRow& row : rows) {
        const uint32_t gap = std::clamp(at.column, row.gapFirst, row.gapLast);
        WalkTo(level.line, {at.column, row.row - 1});
        WalkTo(level.line, {gap, row.row - 1});
        WalkTo(level.line, {gap, row.row + 1});
        for (uint32_t column = 1; column + 1 < kClimbColumns; ++column) {
            if (column < row.gapFirst || column > row.gapLast) {
                level.trapDoors.push_back({column, row.row});
            }
            const bool onTheWay =
                column >= std::min(at.column, gap) && column <= std::max(at.column, gap);
            if (deadEnds && !onTheWay && row.row - 1 > kClimbStart.row) {
                level.trapDoors.push_back({column, row.row - 1});
            }
        }
        at = {gap, row.row + 1};
    }
    WalkTo(level.line, {at.column, kGoalRow});
    return level;
}

// The hundred levels, the same on every platform: a small generator of our own draws them.
const std::vector<ClimbLevel>& ClimbLevels() {
    static const std::vector<ClimbLevel> levels = [] {
        std::vector<ClimbLevel> all;
        // The two levels the easy climb shipped with: a gap on the left, then on the right.
        all.push_back(LayClimbLevel({{5, 1, 2}}, false));
        all.push_back(LayClimbLevel({{7, 7, 8}}, false));
        uint32_t state = 20260101u;
        const auto next = [&state](uint32_t below) {
            state = state * 1664525u + 1013904223u;
            return (state >> 8) % below;
        };
        for (uint32_t number = 3; number <= kClimbLevels; ++number) {
            const bool hard = number >= kHardFirst;
            const bool intermediate = !hard && number >= kIntermediateFirst;
            // Easy levels: one or two wide gaps anywhere, most of which can be run straight.
            // Intermediate: three narrower gaps on alternate sides. Hard: four one-cell gaps on
            // alternate sides, and the rows below them closed but for the way along.
            std::vector<uint32_t> rowNumbers{3, 5, 7, 9};
            const uint32_t count = hard ? 4 : (intermediate ? 3 : 1 + number % 2);
            while (rowNumbers.size() > count) {
                rowNumbers.erase(rowNumbers.begin() +
                                 next(static_cast<uint32_t>(rowNumbers.size())));
            }
            std::vector<TrapRow> rows;
            uint32_t column = kClimbStart.column;
            for (uint32_t row : rowNumbers) {
                const uint32_t width = hard ? 1 : (intermediate ? 1 + next(2) : 2 + next(2));
                uint32_t first = 1 + next(kClimbColumns - 1 - width);
                if (hard || intermediate) {
                    // The other half of the room from where the climber stands.
                    first = column <= 4 ? 9 - width - next(2) : 1 + next(2);
                }
                rows.push_back({row, first, first + width - 1});
                column = std::clamp(column, first, first + width - 1);
            }
            const bool closedBelow = hard && (number >= 84 || next(2) == 0);
            all.push_back(LayClimbLevel(rows, closedBelow));
        }
        return all;
    }();
    return levels;
}

// The room of the climb: walls round it and the art on every cell. It has no exit pad: the
// mode takes the players out after the last level.
MapBuilder ClimbRoom(const std::string& name) {
    MapBuilder builder;
    builder.SetName(name).SetSpawnPoint(CentreOf(kClimbStart));
    builder.SetGrid(MapProperties(kClimbColumns * kTile, kClimbRows * kTile, kTile));
    for (uint32_t row = 0; row < kClimbRows; ++row) {
        for (uint32_t column = 0; column < kClimbColumns; ++column) {
            const bool wall =
                row == 0 || column == 0 || row + 1 == kClimbRows || column + 1 == kClimbColumns;
            if (wall) {
                builder.Block(column, row);
            }
            auto sprite = Element<WholeTileMapElement>(
                wall ? ElementKind::WallSingle
                     : (row == kGoalRow ? ElementKind::ExitFloor : ElementKind::Floor));
            sprite->gridPosition = Cell(column, row);
            builder.AddMapElement(AsElement(std::move(sprite)));
        }
    }
    builder.ComputeFreeRectangles();
    builder.AddZOrder(ZOrder(0, "floor", 0, 1));
    builder.AddCameraRegion(GeometryLib::Rect(kClimbColumns * kTile, kClimbRows * kTile,
                                              GeometryLib::Point(0, kClimbRows * kTile)));
    return builder;
}

// The climb over levels `first` to `last` (counted from 1) of the hundred.
MapBuilder BuildClimb(const std::string& name, uint32_t first, uint32_t last, bool endless) {
    MapBuilder builder = ClimbRoom(name);
    auto mode = Element<AscendoModeElement>(ElementKind::AscendoMode);
    mode->elementNumber = 20;
    mode->endless = endless ? 1 : 0;
    mode->startDelay = 1.0f;
    mode->levelDelay = 1.0f;
    mode->resetPosition = CentreOf(kClimbStart);
    for (uint32_t column = 1; column + 1 < kClimbColumns; ++column) {
        mode->goalGrids.insert(Cell(column, kGoalRow));
    }
    for (uint32_t number = first; number <= last; ++number) {
        // Each level is a group of trap doors, one on each cell, which the mode shows and sets
        // going; until then they rest closed and out of sight, or the hundred levels' doors
        // would cover the room.
        auto group = Element<GroupedTrapElement>(ElementKind::TrapGroup);
        group->trapNumber = number;
        group->hidden = 1;
        uint32_t member = number * 1000;
        for (Spot cell : ClimbLevels()[number - 1].trapDoors) {
            auto trap = Element<IntervalTrapElement>(ElementKind::TrapDoor);
            trap->trapNumber = member;
            trap->groupNumber = number;
            trap->hidden = 1;
            trap->gridPosition = CellOf(cell);
            trap->coveredGrids = {CellOf(cell)};
            trap->activeDuration = 1.0f;
            trap->transitionDuration = 0.4f;
            builder.AddTrap(std::move(trap));
            group->memberNumbers.push_back(member++);
        }
        builder.AddGroupedTrap(std::move(group));
        mode->levelNumbers.push_back(number);
        mode->levelElementNumbers.push_back(-1);
    }
    builder.AddMapElement(AsElement(std::move(mode)));
    return builder;
}

std::vector<WalkLine> ClimbLines(uint32_t first, uint32_t last) {
    std::vector<WalkLine> lines;
    for (uint32_t number = first; number <= last; ++number) {
        lines.push_back(ClimbLevels()[number - 1].line);
    }
    return lines;
}

// ---- The long race ----

constexpr uint32_t kRaceColumns = 64;
constexpr uint32_t kRaceRows = 9;
constexpr uint32_t kRaceLane = 4;
// Challenge s takes the seven columns from 6 + 8 s; the column before each holds its race
// checkpoint.
constexpr uint32_t kChallenges = 7;
constexpr uint32_t kFinishColumn = 61;

uint32_t ChallengeStart(uint32_t challenge) {
    return 6 + 8 * challenge;
}

// The cells of the challenge's seven columns that are not on `keep`.
std::vector<Spot> AllBut(uint32_t x0, const std::vector<Spot>& keep, uint32_t fromColumn = 0,
                         uint32_t toColumn = 6) {
    std::vector<Spot> cells;
    for (uint32_t column = x0 + fromColumn; column <= x0 + toColumn; ++column) {
        for (uint32_t row = 1; row + 1 < kRaceRows; ++row) {
            const bool kept = std::any_of(keep.begin(), keep.end(), [&](Spot cell) {
                return cell.column == column && cell.row == row;
            });
            if (!kept) {
                cells.push_back({column, row});
            }
        }
    }
    return cells;
}

// The cells a line walks over, corner to corner.
std::vector<Spot> CellsWalked(const WalkLine& line) {
    std::vector<Spot> cells;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        for (Spot cell : Line(line[i], line[i + 1])) {
            cells.push_back(cell);
        }
    }
    cells.push_back(line.back());
    return cells;
}

struct Race {
    FloorPlan plan{"seven_long_race", kRaceColumns, kRaceRows, 1};
    // The line through each challenge, from its first cell on the lane to its last.
    std::vector<WalkLine> challengeLines;
    // The red-green lights of the fourth challenge, which the start switches on.
    std::vector<Spot> lights;
};

Race LayRace() {
    Race race;
    FloorPlan& plan = race.plan;
    plan.Spawn({2, kRaceLane}).Exit({kFinishColumn + 1, kRaceLane});
    const auto line = [](uint32_t x0, std::vector<std::pair<uint32_t, uint32_t>> corners) {
        WalkLine walk;
        for (const auto& [dx, row] : corners) {
            walk.push_back({x0 + dx, row});
        }
        return walk;
    };
    // 1. A slalom round walls from the ceiling and the floor.
    uint32_t x0 = ChallengeStart(0);
    plan.Walls(Line({x0 + 1, 3}, {x0 + 1, 7}))
        .Walls(Line({x0 + 3, 1}, {x0 + 3, 5}))
        .Walls(Line({x0 + 5, 3}, {x0 + 5, 7}));
    race.challengeLines.push_back(
        line(x0, {{0, 4}, {0, 2}, {2, 2}, {2, 6}, {4, 6}, {4, 2}, {6, 2}, {6, 4}}));
    // 2. A one-cell bridge winding over a field of holes.
    x0 = ChallengeStart(1);
    race.challengeLines.push_back(
        line(x0, {{0, 4}, {1, 4}, {1, 6}, {4, 6}, {4, 2}, {6, 2}, {6, 4}}));
    plan.Holes(AllBut(x0, CellsWalked(race.challengeLines.back())));
    // 3. Three curtains of trap doors flashing in turn, each with one gap.
    x0 = ChallengeStart(2);
    const auto curtain = [x0](uint32_t dx, uint32_t gapRow) {
        std::vector<Spot> cells;
        for (uint32_t row = 1; row + 1 < kRaceRows; ++row) {
            if (row != gapRow) {
                cells.push_back({x0 + dx, row});
            }
        }
        return cells;
    };
    plan.TrapDoorsInTurn({curtain(1, 2), curtain(3, 6), curtain(5, 3)}, {0.0f, 0.8f, 0.4f});
    race.challengeLines.push_back(
        line(x0, {{0, 4}, {0, 2}, {2, 2}, {2, 6}, {4, 6}, {4, 3}, {6, 3}, {6, 4}}));
    // 4. A lane between red-green lights, two holes to step round.
    x0 = ChallengeStart(3);
    plan.Holes({{x0 + 2, 3}, {x0 + 2, 4}, {x0 + 4, 4}, {x0 + 4, 5}});
    for (uint32_t column = x0; column <= x0 + 6; ++column) {
        for (uint32_t row : {1u, 2u, 6u, 7u}) {
            race.lights.push_back({column, row});
        }
    }
    race.challengeLines.push_back(
        line(x0, {{0, 4}, {1, 4}, {1, 5}, {3, 5}, {3, 3}, {5, 3}, {5, 4}, {6, 4}}));
    // 5. A maze of two walls, through their ends.
    x0 = ChallengeStart(4);
    plan.Walls(Line({x0 + 2, 1}, {x0 + 2, 6})).Walls(Line({x0 + 4, 2}, {x0 + 4, 7}));
    race.challengeLines.push_back(
        line(x0, {{0, 4}, {1, 4}, {1, 7}, {3, 7}, {3, 1}, {5, 1}, {5, 4}, {6, 4}}));
    // 6. A field of spikes with one clear path through it.
    x0 = ChallengeStart(5);
    race.challengeLines.push_back(
        line(x0, {{0, 4}, {1, 4}, {1, 2}, {3, 2}, {3, 6}, {5, 6}, {5, 4}, {6, 4}}));
    plan.Spikes(AllBut(x0, CellsWalked(race.challengeLines.back()), 1, 5));
    // 7. A moat between two walls, crossed on its one bridge.
    x0 = ChallengeStart(6);
    std::vector<Spot> moat = Line({x0 + 3, 1}, {x0 + 3, 7});
    moat.erase(moat.begin() + 5);
    plan.Walls(Line({x0 + 1, 2}, {x0 + 1, 7})).Holes(moat).Walls(Line({x0 + 5, 1}, {x0 + 5, 6}));
    race.challengeLines.push_back(
        line(x0, {{0, 4}, {0, 1}, {2, 1}, {2, 6}, {4, 6}, {4, 7}, {6, 7}, {6, 4}}));
    return race;
}

constexpr uint32_t kRaceModeNumber = 100;
constexpr uint32_t kFirstRaceCheckpoint = 101;
constexpr uint32_t kFirstLight = 900;

// ---- The vintage floor ----

FloorPlan VintagePlan() {
    FloorPlan plan("vintage_0", 24, 14, 1);
    plan.Spawn({2, 2}).Exit({21, 11});
    plan.Walls(Line({8, 1}, {8, 9})).Walls(Line({16, 4}, {16, 12}));
    // The first room: two rows of trap doors, the gap of each at the other end.
    std::vector<Spot> rowFour = Line({1, 4}, {7, 4});
    rowFour.erase(rowFour.begin() + 1);
    std::vector<Spot> rowEight = Line({1, 8}, {7, 8});
    rowEight.erase(rowEight.begin() + 5);
    plan.TrapDoors(rowFour, {0.0f, 1.2f, 1.2f}).TrapDoors(rowEight, {0.6f, 1.2f, 1.2f});
    // The second: a bridge up its middle over the holes.
    plan.Holes(Block({9, 3}, 3, 7)).Holes(Block({13, 3}, 3, 7));
    // The third: a hall of spikes beside the way down and trap doors taking turns across it.
    plan.Spikes(Block({20, 4}, 3, 6));
    plan.TrapDoorsInTurn({Line({17, 5}, {18, 5}), Line({17, 8}, {18, 8})}, {0.0f, 1.0f, 1.0f});
    plan.Coin({4, 6}).Coin({12, 6}).Coin({19, 7});
    return plan;
}

} // namespace

MapBuilder BuildAscendoFull() {
    return BuildClimb("ascendo_full", 1, kClimbLevels, false);
}
MapBuilder BuildAscendoIntermediate() {
    return BuildClimb("ascendo_intermediate", kIntermediateFirst, kHardFirst - 1, false);
}
MapBuilder BuildAscendoHard() {
    return BuildClimb("ascendo_hard", kHardFirst, kClimbLevels, false);
}
MapBuilder BuildAscendoEasyEndless() {
    return BuildClimb("ascendo_easy_endless", 1, 2, true);
}
MapBuilder BuildAscendoIntermediateEndless() {
    return BuildClimb("ascendo_intermediate_endless", kIntermediateFirst, kHardFirst - 1, true);
}
MapBuilder BuildAscendoHardEndless() {
    return BuildClimb("ascendo_hard_endless", kHardFirst, kClimbLevels, true);
}
MapBuilder BuildAscendoFullEndless() {
    return BuildClimb("ascendo_full_endless", 1, kClimbLevels, true);
}

MapBuilder BuildSevenLongRace() {
    const Race race = LayRace();
    MapBuilder builder = race.plan.Build();
    auto mode = Element<RaceModeElement>(ElementKind::RaceMode);
    mode->elementNumber = kRaceModeNumber;
    for (uint32_t challenge = 0; challenge < kChallenges; ++challenge) {
        RaceWaypoint waypoint;
        waypoint.checkpointNumber = kFirstRaceCheckpoint + challenge;
        for (Spot corner : race.challengeLines[challenge]) {
            waypoint.points.push_back(CellOf(corner));
        }
        mode->waypoints.push_back(waypoint);
    }
    for (uint32_t row = 1; row + 1 < kRaceRows; ++row) {
        mode->startGrids.insert(Cell(4, row));
        mode->finishGrids.insert(Cell(kFinishColumn, row));
    }
    // The lights rest red until the race starts, then cycle, the rows above the lane and
    // below it out of step.
    uint32_t number = kFirstLight;
    for (Spot cell : race.lights) {
        auto light = Element<IntervalTrapElement>(ElementKind::RedGreenLight);
        light->trapNumber = number;
        light->gridPosition = CellOf(cell);
        light->coveredGrids = {CellOf(cell)};
        light->initiallyOn = 1;
        light->startOffset = cell.row < kRaceLane ? 0.0f : 0.7f;
        light->activeDuration = 1.0f;
        light->transitionDuration = 0.4f;
        builder.AddTrap(std::move(light));
        mode->startActions.push_back(std::make_unique<NumberActionData>(kEnableTrapAction, number));
        ++number;
    }
    // The race checkpoints look their race up as they are made.
    builder.AddMapElement(AsElement(std::move(mode)));
    for (uint32_t challenge = 0; challenge < kChallenges; ++challenge) {
        auto checkpoint = Element<TileNumberedMapElement>(ElementKind::RaceCheckpoint);
        checkpoint->gridPosition = Cell(ChallengeStart(challenge) - 1, kRaceLane);
        checkpoint->elementNumber = kFirstRaceCheckpoint + challenge;
        builder.AddMapElement(AsElement(std::move(checkpoint)));
    }
    return builder;
}

MapBuilder BuildVintage() {
    return VintagePlan().Build();
}

const std::vector<WalkLine>* FindWalkLines(const std::string& path) {
    static const std::map<std::string, std::vector<WalkLine>> lines = [] {
        std::map<std::string, std::vector<WalkLine>> all;
        all["arcade/ascendo_easy.map"] = ClimbLines(1, 2);
        all["arcade/ascendo_easy_endless.map"] = ClimbLines(1, 2);
        all["arcade/ascendo_intermediate.map"] = ClimbLines(kIntermediateFirst, kHardFirst - 1);
        all["arcade/ascendo_intermediate_endless.map"] =
            ClimbLines(kIntermediateFirst, kHardFirst - 1);
        all["arcade/ascendo_hard.map"] = ClimbLines(kHardFirst, kClimbLevels);
        all["arcade/ascendo_hard_endless.map"] = ClimbLines(kHardFirst, kClimbLevels);
        all["arcade/ascendo_full.map"] = ClimbLines(1, kClimbLevels);
        all["arcade/ascendo_full_endless.map"] = ClimbLines(1, kClimbLevels);
        WalkLine race;
        for (const WalkLine& challenge : LayRace().challengeLines) {
            race.insert(race.end(), challenge.begin(), challenge.end());
        }
        race.push_back({kFinishColumn + 1, kRaceLane});
        all["multi/seven_long_race.map"] = {race};
        all["multi/simple_rg_race.map"] = {{{13, 4}}};
        all["multi/vintage_0.map"] = {
            {{2, 6}, {6, 6}, {6, 11}, {12, 11}, {12, 2}, {19, 2}, {19, 11}, {21, 11}}};
        return all;
    }();
    const auto found = lines.find(path);
    return found == lines.end() ? nullptr : &found->second;
}

bool IsEndlessClimb(const std::string& path) {
    const std::string suffix = "_endless.map";
    return path.rfind("arcade/ascendo_", 0) == 0 && path.size() > suffix.size() &&
           path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace Zaro
