#include "tools/RouteFinder.h"

#include "core/elements/boss/Boss.h"
#include "core/elements/modes/AscendoMode.h"
#include "core/elements/states/SpawningIntervalTrapState.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/traps/spawning/BaseSpawningTrap.h"
#include "core/level/elements/BossElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionData.h"
#include "core/level/format/MapComponents.h"
#include "core/level/format/MapComponentsImporter.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/session/local/SinglePlayerZaro.h"
#include "core/session/scores/MedalHelper.h"
#include "core/session/scores/ScoreFinalizer.h"
#include "tools/HeadlessGame.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <sstream>

namespace Zaro {

namespace {

using Cell = std::pair<int, int>;

// The action of a lever that opens a door.
constexpr uint32_t kOpenDoor = 10;

// The cells of the floor as the search walks them.
struct FloorCells {
    int columns = 0;
    int rows = 0;
    int tile = 64;
    std::set<Cell> blocked;
    std::set<Cell> traps;
    // The cells of each door, by its number.
    std::map<uint32_t, std::set<Cell>> doors;
    struct Lever {
        Cell cell;
        // The doors pulling it on opens.
        std::vector<uint32_t> opens;
    };
    std::vector<Lever> levers;
    std::vector<Cell> coins;
    Cell spawn;
    Cell exit{-1, -1};
};

bool IsBossKind(uint32_t kind) {
    return kind == ElementKind::Boss || kind == ElementKind::Boss2 || kind == ElementKind::Boss3 ||
           kind == ElementKind::Boss4;
}

bool IsBossFightKind(uint32_t kind) {
    return IsBossKind(kind) || kind == ElementKind::FollowSpawningTrap ||
           kind == ElementKind::TrapSpawningTrap || kind == ElementKind::BossArm ||
           kind == ElementKind::BossArmFlipped || kind == ElementKind::BossArm4 ||
           kind == ElementKind::BossArm4Flipped;
}

Cell CellOf(const GeometryLib::Point& point, int tile) {
    return {point.x / tile, point.y / tile};
}

// The roombas that kill on contact and walk a scripted path.
bool IsLethalPatrol(uint32_t kind) {
    return kind >= ElementKind::TurtleRoomba && kind <= ElementKind::HamstersRoomba;
}

// The cells a scripted unit's path sweeps: from its start through every waypoint of its moves,
// in straight lines. The search treats them as traps, so it stops before them to wait.
void AddSweptCells(const ScriptedSteerableElement& unit, int tile, std::set<Cell>& cells) {
    GeometryLib::FPoint from{static_cast<float>(unit.position.x),
                             static_cast<float>(unit.position.y)};
    constexpr uint32_t kPathedMove = 33;
    for (const auto& action : unit.scriptActions) {
        const auto* move =
            dynamic_cast<const PositionsActionData<GeometryLib::FPoint>*>(action.get());
        if (move == nullptr || move->type != kPathedMove) {
            continue;
        }
        for (const GeometryLib::FPoint& to : move->positions) {
            const float length = std::hypot(to.x - from.x, to.y - from.y);
            const int samples = 1 + static_cast<int>(length * 4.0f / static_cast<float>(tile));
            for (int i = 0; i <= samples; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(samples);
                cells.insert({static_cast<int>(from.x + (to.x - from.x) * t) / tile,
                              static_cast<int>(from.y + (to.y - from.y) * t) / tile});
            }
            from = to;
        }
    }
}

void ReadMap(const Zavediduver::Buffer& bytes, MapComponents& map) {
    MapComponentsImporter importer(map);
    Zavediduver::ByteReader in(bytes);
    importer.ImportFromStream(in);
}

FloorCells ReadCells(const MapComponents& map) {
    FloorCells cells;
    const GridMap& grid = map.gridMapComponents.gridMap;
    cells.tile = static_cast<int>(grid.GetProperties().tileSize);
    cells.columns = grid.GetGridWidth();
    cells.rows = grid.GetGridHeight();
    for (int row = 0; row < cells.rows; ++row) {
        for (int column = 0; column < cells.columns; ++column) {
            const GeometryLib::Point centre(
                static_cast<int16_t>(column * cells.tile + cells.tile / 2),
                static_cast<int16_t>(row * cells.tile + cells.tile / 2));
            if (!grid.IsUnoccupied(centre)) {
                cells.blocked.insert({column, row});
            }
        }
    }
    cells.spawn = CellOf(map.header.spawnPoint, cells.tile);
    for (const auto& trap : map.trapElements) {
        // A boss's traps cover the room it fights in; the fight is searched on its own.
        if (IsBossFightKind(trap->mapElementID)) {
            continue;
        }
        for (const GeometryLib::Point& cell : trap->coveredGrids) {
            cells.traps.insert({cell.x, cell.y});
        }
    }
    for (const auto& element : map.mapElements) {
        const uint32_t kind = element->mapElementID;
        if (kind == ElementKind::ExitPad) {
            const auto& pad = dynamic_cast<const ElevatorPadElement&>(*element);
            cells.exit = {pad.gridPosition.x, pad.gridPosition.y};
        } else if (kind == ElementKind::Hole) {
            const auto& hole = dynamic_cast<const WholeTileMapElement&>(*element);
            cells.blocked.insert({hole.gridPosition.x, hole.gridPosition.y});
        } else if (kind == ElementKind::Lever) {
            const auto& lever = dynamic_cast<const SwitchElement&>(*element);
            FloorCells::Lever pulled{CellOf(lever.position, cells.tile), {}};
            for (const auto& action : lever.onActions) {
                if (const auto* open = dynamic_cast<const NumberActionData*>(action.get());
                    open != nullptr && open->type == kOpenDoor) {
                    pulled.opens.push_back(open->number);
                }
            }
            cells.levers.push_back(pulled);
        } else if (const auto* unit = dynamic_cast<const ScriptedSteerableElement*>(element.get());
                   unit != nullptr && IsLethalPatrol(kind)) {
            AddSweptCells(*unit, cells.tile, cells.traps);
        } else if (kind == ElementKind::Coin) {
            const auto& coin = dynamic_cast<const FreeMapElement&>(*element);
            cells.coins.push_back(CellOf(coin.position, cells.tile));
        } else if (const auto* door = dynamic_cast<const DoorElement*>(element.get())) {
            const Cell low = CellOf(door->position, cells.tile);
            const int wide = std::max(1, static_cast<int>(door->width) / cells.tile);
            const int high = std::max(1, static_cast<int>(door->height) / cells.tile);
            for (int x = 0; x < wide; ++x) {
                for (int y = 0; y < high; ++y) {
                    cells.doors[door->elementNumber].insert({low.first + x, low.second + y});
                }
            }
        }
    }
    return cells;
}

// The shortest way over free cells, four ways round, through the open doors only; empty when
// there is none. Levers other than the goal are walked round, so the way pulls none of them by
// the way.
std::vector<Cell> FindWay(const FloorCells& cells, Cell from, Cell to,
                          const std::set<uint32_t>& openDoors) {
    std::map<Cell, Cell> cameFrom{{from, from}};
    std::deque<Cell> open{from};
    std::set<Cell> levers;
    for (const FloorCells::Lever& lever : cells.levers) {
        levers.insert(lever.cell);
    }
    std::set<Cell> closed;
    for (const auto& [number, doorCells] : cells.doors) {
        if (openDoors.count(number) == 0) {
            closed.insert(doorCells.begin(), doorCells.end());
        }
    }
    while (!open.empty()) {
        const Cell at = open.front();
        open.pop_front();
        if (at == to) {
            std::vector<Cell> way{to};
            for (Cell step = to; step != from; step = cameFrom[step]) {
                way.push_back(cameFrom[step]);
            }
            std::reverse(way.begin(), way.end());
            return way;
        }
        for (const Cell& step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const Cell next{at.first + step.first, at.second + step.second};
            if (next.first < 0 || next.second < 0 || next.first >= cells.columns ||
                next.second >= cells.rows || cells.blocked.count(next) != 0 ||
                cameFrom.count(next) != 0 || closed.count(next) != 0 ||
                (next != to && levers.count(next) != 0)) {
                continue;
            }
            cameFrom[next] = at;
            open.push_back(next);
        }
    }
    return {};
}

// Where the search may stop to choose a wait: every corner, every safe cell before a trap and
// the way's end, where it must stop, and every trap cell, where it may.
struct Stop {
    Cell cell;
    bool onTrap;
};

std::vector<Stop> Stops(const FloorCells& cells, const std::vector<Cell>& way) {
    std::vector<Stop> stops;
    for (std::size_t i = 1; i < way.size(); ++i) {
        const bool last = i + 1 == way.size();
        const bool onTrap = cells.traps.count(way[i]) != 0;
        bool stop = last || onTrap;
        if (!last) {
            const Cell in{way[i].first - way[i - 1].first, way[i].second - way[i - 1].second};
            const Cell out{way[i + 1].first - way[i].first, way[i + 1].second - way[i].second};
            const bool turns = in != out;
            const bool beforeTrap = !onTrap && cells.traps.count(way[i + 1]) != 0;
            stop = stop || turns || beforeTrap;
        }
        if (stop) {
            stops.push_back({way[i], onTrap && !last});
        }
    }
    return stops;
}

GeometryLib::FPoint CentreOf(Cell cell, int tile) {
    return {static_cast<float>(cell.first * tile + tile / 2),
            static_cast<float>(cell.second * tile + tile / 2)};
}

ScriptedInput TapAt(uint32_t tick, GeometryLib::FPoint point) {
    return {tick, InputData(InputID::MoveTo, point)};
}

// Plays the inputs until the player stands on `target` (near its centre) or dies, or
// until `giveUp` ticks: the tick it arrived on, or none.
std::optional<uint32_t> PlayUntilArrival(const Zavediduver::Buffer& map,
                                         const std::vector<ScriptedInput>& inputs,
                                         GeometryLib::FPoint target, uint32_t giveUp,
                                         uint32_t seed) {
    DiscardingStream quiet;
    HeadlessGameOptions options;
    options.seed = seed;
    std::optional<uint32_t> arrived;
    bool died = false;
    uint32_t lastTick = 0;
    options.onFrame = [&](const HeadlessFrame& frame) {
        lastTick = frame.tick;
        if (frame.deaths > 0) {
            died = true;
            return false;
        }
        const float dx = frame.player.x - target.x;
        const float dy = frame.player.y - target.y;
        // A unit carried by a conveyor brakes early; a third of a tile off is still on the cell.
        if (frame.tick >= inputs.back().tick && dx * dx + dy * dy < 400.0f) {
            arrived = frame.tick;
            return false;
        }
        return frame.tick < giveUp;
    };
    HeadlessGame game(quiet, options);
    std::istringstream bytes(std::string(map.begin(), map.end()));
    const HeadlessGameResult result = game.Play(bytes, inputs);
    if (died || result.score.deathCount > 0) {
        return std::nullopt;
    }
    // On the exit pad the game ends before the player stands still on it.
    return result.exited ? std::optional<uint32_t>(lastTick) : arrived;
}

// The first tick at which a tap moves the player in the desktop program: its control picker
// folds away over the first 0.3 s and takes a tap made meanwhile.
constexpr uint32_t kFirstTapTick = 12;
// Waits tried before each run, in ticks, shortest first.
constexpr uint32_t kWaitStep = 3;
constexpr uint32_t kLongestWait = 200;
// Games the search may play before it gives up.
constexpr uint32_t kBudget = 6000;

struct Search {
    const Zavediduver::Buffer& map;
    uint32_t seed;
    int tile;
    std::vector<Stop> stops;
    std::ostream& log;
    uint32_t games = 0;

    // Reaches the last stop from stops[index - 1], where the player arrived at `arrivedAt`,
    // with `inputs` played so far. The next leg ends at the next stop off the traps after the
    // shortest wait that gets the player there; when none does, on a trap cell before it,
    // farthest first.
    bool From(std::size_t index, uint32_t arrivedAt, std::vector<ScriptedInput>& inputs) {
        if (index == stops.size()) {
            return true;
        }
        std::size_t firm = index;
        while (firm + 1 < stops.size() && stops[firm].onTrap) {
            ++firm;
        }
        for (std::size_t end = firm + 1; end-- > index;) {
            for (uint32_t wait = 0; wait <= kLongestWait && games < kBudget; wait += kWaitStep) {
                const uint32_t tick = std::max(arrivedAt + wait, kFirstTapTick);
                const GeometryLib::FPoint target = CentreOf(stops[end].cell, tile);
                inputs.push_back(TapAt(tick, target));
                ++games;
                const std::optional<uint32_t> arrived =
                    PlayUntilArrival(map, inputs, target, tick + 400, seed);
                if (arrived && From(end + 1, *arrived, inputs)) {
                    return true;
                }
                inputs.pop_back();
            }
        }
        return false;
    }
};

// Where the player fights a boss: cells it waits on, clear of the boss's eyes, its cannons'
// columns, its large field and its arms, each under a cell of the boss's trap field onto which
// it steps to lead a bomb or an arm there.
struct BossPost {
    Cell rest;
    Cell lure;
};

struct BossCells {
    uint32_t boss = 0;
    uint32_t trapField = 0;
    uint8_t health = 0;
    // Nearest the boss's middle first.
    std::vector<BossPost> posts;
    // The cell of the large spawner's field nearest the first post, from which the player
    // sets it off; none when the boss has no large spawner.
    std::optional<Cell> largeFieldEdge;
};

// The posts the search tries; the field springs traps of several kinds on cells drawn at
// random, so it tries a few cells of it.
constexpr std::size_t kBossPosts = 4;

std::optional<BossCells> ReadBossCells(const MapComponents& map, const FloorCells& cells) {
    const BossElement* boss = nullptr;
    for (const auto& trap : map.trapElements) {
        if (IsBossKind(trap->mapElementID)) {
            boss = dynamic_cast<const BossElement*>(trap.get());
        }
    }
    if (boss == nullptr) {
        return std::nullopt;
    }
    std::set<Cell> field;
    std::set<Cell> largeField;
    std::set<int> beamColumns;
    std::set<Cell> unsafe{{boss->hitGrid0.x, boss->hitGrid0.y},
                          {boss->hitGrid1.x, boss->hitGrid1.y}};
    for (const auto& trap : map.trapElements) {
        const uint32_t number = trap->trapNumber;
        if (number == boss->smallSpawnerNumber) {
            for (const GeometryLib::Point& cell : trap->coveredGrids) {
                field.insert({cell.x, cell.y});
            }
        } else if (boss->cannonGroupNumber != 0 && trap->groupNumber == boss->cannonGroupNumber) {
            beamColumns.insert(trap->gridPosition.x);
        } else if (number != 0 && number == boss->largeSpawnerNumber) {
            for (const GeometryLib::Point& cell : trap->coveredGrids) {
                largeField.insert({cell.x, cell.y});
            }
            // Its vortices pull from a tile and a half away.
            for (const GeometryLib::Point& cell : trap->coveredGrids) {
                for (int dx = -2; dx <= 2; ++dx) {
                    for (int dy = -2; dy <= 2; ++dy) {
                        unsafe.insert({cell.x + dx, cell.y + dy});
                    }
                }
            }
        } else if (number != 0 && (number == boss->arm0Number || number == boss->arm1Number)) {
            for (int dy = 0; dy < 3; ++dy) {
                unsafe.insert({trap->gridPosition.x, trap->gridPosition.y + dy});
            }
        }
    }
    const int middle = (boss->hitGrid0.x + boss->hitGrid1.x) / 2;
    BossCells found{boss->trapNumber, boss->smallSpawnerNumber, boss->health, {}, std::nullopt};
    for (const Cell& cell : field) {
        const Cell below{cell.first, cell.second - 1};
        if (field.count(below) == 0 && cells.blocked.count(below) == 0 &&
            beamColumns.count(below.first) == 0 && unsafe.count(below) == 0 &&
            unsafe.count(cell) == 0) {
            found.posts.push_back({below, cell});
        }
    }
    if (found.posts.empty()) {
        return std::nullopt;
    }
    std::stable_sort(found.posts.begin(), found.posts.end(),
                     [middle](const BossPost& a, const BossPost& b) {
                         return std::abs(a.lure.first - middle) < std::abs(b.lure.first - middle);
                     });
    found.posts.resize(std::min(found.posts.size(), kBossPosts));
    const Cell rest = found.posts.front().rest;
    const auto distance = [rest](Cell cell) {
        return std::abs(cell.first - rest.first) + std::abs(cell.second - rest.second);
    };
    for (const Cell& cell : largeField) {
        if (cells.blocked.count(cell) == 0 &&
            (!found.largeFieldEdge || distance(cell) < distance(*found.largeFieldEdge))) {
            found.largeFieldEdge = cell;
        }
    }
    return found;
}

// What a trap field has sprung on a cell: the trap's kind and its state.
struct SprungTrap {
    uint32_t kind = 0;
    EIntervalTrapState state = EIntervalTrapState::Off;
};

// Plays the inputs until `until`, or a death: the boss's health as the client shows it at
// the end, and the first tick at which it had dropped below `health`.
struct BossWatch {
    bool died = false;
    uint8_t health = 0;
    uint32_t droppedAt = 0;
    // From the tick `from` on: the boss's state at each tick, and what its trap field had
    // sprung on the posts' lure cells.
    std::map<uint32_t, uint8_t> states;
    std::map<uint32_t, std::map<Cell, SprungTrap>> sprung;
};

BossWatch WatchBoss(const Zavediduver::Buffer& map, const std::vector<ScriptedInput>& inputs,
                    const BossCells& boss, uint8_t health, uint32_t from, uint32_t until,
                    uint32_t seed) {
    DiscardingStream quiet;
    HeadlessGameOptions options;
    options.seed = seed;
    // The game goes on while the player waits for the boss, however long after the last tap.
    options.framesAfterLastInput = until * 2;
    BossWatch watch;
    watch.health = health;
    std::set<Cell> lures;
    for (const BossPost& post : boss.posts) {
        lures.insert(post.lure);
    }
    options.onFrame = [&](const HeadlessFrame& frame) {
        if (frame.deaths > 0) {
            watch.died = true;
            return false;
        }
        // The client's traps are read on the thread that steps it, between its frames.
        auto& session = const_cast<SinglePlayerZaro&>(*frame.session);
        TrapManager& traps = session.GetTrapManager();
        if (auto* shown = dynamic_cast<Boss*>(traps.GetTrapByNumber(boss.boss))) {
            if (shown->GetHealth() < health && watch.droppedAt == 0) {
                watch.droppedAt = frame.tick;
            }
            watch.health = shown->GetHealth();
            if (frame.tick >= from) {
                watch.states[frame.tick] = shown->GetBossState()->state;
            }
        }
        auto* field = dynamic_cast<BaseSpawningTrap*>(traps.GetTrapByNumber(boss.trapField));
        if (field != nullptr && frame.tick >= from) {
            for (const SpawnedIntervalTrapState& spawned :
                 field->GetRawSpawningIntervalTrapState()->spawnedTraps) {
                const Cell cell{spawned.cell.x, spawned.cell.y};
                if (lures.count(cell) != 0) {
                    watch.sprung[frame.tick][cell] = {spawned.kind, spawned.state.state};
                }
            }
        }
        return frame.tick < until && watch.droppedAt == 0;
    };
    HeadlessGame game(quiet, options);
    std::istringstream bytes(std::string(map.begin(), map.end()));
    const HeadlessGameResult result = game.Play(bytes, inputs);
    watch.died = watch.died || result.score.deathCount > 0;
    return watch;
}

// Lure waits tried after each hit, in ticks, and how long the fight may take. A trap door
// stays open a second and spikes stand one and a half, so waits a quarter second apart meet
// each of them.
constexpr uint32_t kLongestLure = 240;
constexpr uint32_t kLureStep = 9;
// The boss's states in which a lure can hurt it: its bomb phase and its arms' phase.
constexpr uint8_t kBombPhase = 4;
constexpr uint8_t kArmsPhase = 9;
// The large spawner's phase, which waits for a player to set it off.
constexpr uint8_t kLargeSpawnerPhase = 8;
// Ticks from the step onto a lure cell to the bomb dropped there landing: it is dropped a
// second after, and falls for a second.
constexpr uint32_t kBombLanding = 66;
// About the ticks of a step from a rest cell onto its lure cell.
constexpr uint32_t kStepTicks = 10;

// Whether stepping onto the lure at `tick` may hurt the boss, by what the watch without it
// saw: a trap door there must be shut when the player steps on it and open when the bomb
// lands; spikes there can only catch an arm. A cell where nothing has sprung yet may set the
// field off.
bool MayHurt(const BossWatch& ahead, uint32_t tick, Cell lure) {
    const auto state = ahead.states.find(tick);
    if (state == ahead.states.end() ||
        (state->second != kBombPhase && state->second != kArmsPhase)) {
        return false;
    }
    const auto sprungAt = [&ahead, lure](uint32_t at) -> std::optional<SprungTrap> {
        const auto traps = ahead.sprung.find(at);
        if (traps == ahead.sprung.end() || traps->second.count(lure) == 0) {
            return std::nullopt;
        }
        return traps->second.at(lure);
    };
    const std::optional<SprungTrap> onStep = sprungAt(tick + kStepTicks);
    if (!onStep) {
        return true;
    }
    if (onStep->kind == ElementKind::Spikes) {
        return state->second == kArmsPhase;
    }
    if (onStep->kind != ElementKind::BombableTrapDoor ||
        onStep->state == EIntervalTrapState::Active) {
        return false;
    }
    const std::optional<SprungTrap> onLanding = sprungAt(tick + kStepTicks + kBombLanding);
    return !onLanding || onLanding->state == EIntervalTrapState::Active;
}
constexpr uint32_t kLongestFight = 200 * 60;
// The boss disables itself two seconds after its last hit, and its door opens then.
constexpr uint32_t kDefeatTicks = 150;

// Fights the boss from its posts: at each wait in turn the player steps from a post's rest cell
// onto its lure cell and straight back, until a bomb dropped there falls into an open trap door
// or an arm that followed it there comes down on standing spikes; once the boss's health is
// gone it walks to the exit. The boss's other scenarios pass while it rests.
std::vector<ScriptedInput> FightBoss(const Zavediduver::Buffer& map, uint32_t seed,
                                     const FloorCells& cells, const BossCells& boss,
                                     std::ostream& log) {
    const auto centre = [&cells](Cell cell) { return CentreOf(cell, cells.tile); };
    Cell resting = boss.posts.front().rest;
    std::vector<ScriptedInput> inputs{TapAt(kFirstTapTick, centre(resting))};
    std::optional<uint32_t> at = PlayUntilArrival(map, inputs, centre(resting), 1200, seed);
    if (!at) {
        log << "the rest cell cannot be reached\n";
        return {};
    }
    uint32_t games = 1;
    uint8_t health = boss.health;
    uint32_t tick = *at;
    uint32_t setOffAt = 0;
    // Steps from the rest cell onto `cell` at `at` and straight back: the tick at which the
    // player stood on it when no death followed within `watch` ticks, the taps kept; otherwise
    // the taps are taken back.
    const auto stepOnAndBack = [&](Cell cell, uint32_t at,
                                   uint32_t watch) -> std::optional<uint32_t> {
        const std::size_t tried = inputs.size();
        inputs.push_back(TapAt(at, centre(cell)));
        games += 2;
        const std::optional<uint32_t> on =
            PlayUntilArrival(map, inputs, centre(cell), at + 240, seed);
        if (on) {
            inputs.push_back(TapAt(*on, centre(resting)));
            if (!WatchBoss(map, inputs, boss, 0, *on + watch, *on + watch, seed).died) {
                return on;
            }
        }
        inputs.resize(tried, inputs.front());
        return std::nullopt;
    };
    std::optional<uint32_t> fieldSetOffAt;
    while (health > 0) {
        bool hit = false;
        // Lures are tried only where the game without them shows they may hurt the boss.
        const BossWatch ahead = WatchBoss(map, inputs, boss, 0, tick,
                                          tick + kLongestLure + kStepTicks + kBombLanding, seed);
        ++games;
        // The large spawner waits for a player to step onto its field: the player sets it off
        // from the field's edge as its phase begins, and goes back before its traps spring.
        if (boss.largeFieldEdge) {
            std::optional<uint32_t> phase;
            for (const auto& [at, state] : ahead.states) {
                const auto before = ahead.states.find(at - 1);
                if (state == kLargeSpawnerPhase && at > setOffAt && at < tick + kLongestLure &&
                    (before == ahead.states.end() || before->second != kLargeSpawnerPhase)) {
                    phase = at;
                    break;
                }
            }
            if (phase) {
                if (const std::optional<uint32_t> on =
                        stepOnAndBack(*boss.largeFieldEdge, *phase + kWaitStep, 400)) {
                    log << "set the large spawner off at tick " << *on << "\n";
                    setOffAt = *on;
                    tick = *on;
                    continue;
                }
                log << "could not set the large spawner off at tick " << *phase << "\n";
                setOffAt = *phase;
            }
        }
        for (uint32_t wait = 0; wait < kLongestLure && !hit; wait += kLureStep) {
            for (const BossPost& post : boss.posts) {
                if (games >= kBudget || tick + wait > kLongestFight) {
                    log << "the boss still has " << static_cast<int>(health) << " health after "
                        << games << " games\n";
                    return {};
                }
                if (!MayHurt(ahead, tick + wait, post.lure)) {
                    continue;
                }
                const std::size_t tried = inputs.size();
                std::optional<uint32_t> ready = tick + wait;
                if (post.rest != resting) {
                    inputs.push_back(TapAt(*ready, centre(post.rest)));
                    ++games;
                    ready = PlayUntilArrival(map, inputs, centre(post.rest), *ready + 240, seed);
                }
                std::optional<uint32_t> on;
                if (ready) {
                    inputs.push_back(TapAt(*ready, centre(post.lure)));
                    ++games;
                    on = PlayUntilArrival(map, inputs, centre(post.lure), *ready + 120, seed);
                }
                if (on) {
                    inputs.push_back(TapAt(*on, centre(post.rest)));
                    ++games;
                    const BossWatch watch =
                        WatchBoss(map, inputs, boss, health, *on + 240, *on + 240, seed);
                    if (!watch.died && watch.health < health) {
                        health = watch.health;
                        tick = watch.droppedAt;
                        resting = post.rest;
                        hit = true;
                        log << "hit at tick " << tick << " from (" << post.lure.first << ", "
                            << post.lure.second << "), health " << static_cast<int>(health) << "\n";
                        break;
                    }
                }
                inputs.resize(tried, inputs.front());
            }
        }
        if (hit) {
            continue;
        }
        // The field springs its traps only once a player has set it off, and a lure needs them
        // there: when no lure alone hurt the boss, the player steps onto the field once to set
        // it off.
        std::optional<uint32_t> unsprung;
        for (const auto& [at, state] : ahead.states) {
            if ((state == kBombPhase || state == kArmsPhase) && at >= tick + kLureStep &&
                at < tick + kLongestLure &&
                (!fieldSetOffAt || at > *fieldSetOffAt + kLongestLure) &&
                ahead.sprung.count(at + kStepTicks) == 0) {
                unsprung = at;
                break;
            }
        }
        if (unsprung) {
            const auto post =
                std::find_if(boss.posts.begin(), boss.posts.end(),
                             [&resting](const BossPost& each) { return each.rest == resting; });
            if (const std::optional<uint32_t> on = stepOnAndBack(post->lure, *unsprung, 240)) {
                log << "set the trap field off at tick " << *on << "\n";
                fieldSetOffAt = *on;
                tick = *on;
                continue;
            }
        }
        log << "no hit from tick " << tick << " to " << tick + kLongestLure << " (" << games
            << " games)\n";
        tick += kLongestLure;
    }
    std::set<uint32_t> doors;
    for (const auto& [number, doorCells] : cells.doors) {
        doors.insert(number);
    }
    const std::vector<Cell> way = FindWay(cells, resting, cells.exit, doors);
    if (way.empty()) {
        log << "no way from the rest cell to the exit\n";
        return {};
    }
    Search search{map, seed, cells.tile, Stops(cells, way), log};
    search.games = games;
    if (!search.From(0, tick + kDefeatTicks, inputs)) {
        log << "no way out after the fight within " << search.games << " games\n";
        return {};
    }
    log << "found in " << search.games << " games\n";
    return inputs;
}

// The level mode of the map as the client shows it, or null on a map without one.
AscendoMode* LevelModeOf(const SinglePlayerZaro& session) {
    auto& client = const_cast<SinglePlayerZaro&>(session);
    for (const auto& [number, element] : client.GetNumberedElementManager().GetElements()) {
        if (auto* mode = dynamic_cast<AscendoMode*>(element)) {
            return mode;
        }
    }
    return nullptr;
}

// Counts the levels passed as the client sees them: each time a running level ends.
class LevelCounter {
public:
    void See(const SinglePlayerZaro& session) {
        const AscendoMode* mode = LevelModeOf(session);
        if (mode == nullptr) {
            return;
        }
        const auto state = const_cast<AscendoMode*>(mode)->GetAscendoModeState().state;
        if (!m_passed) {
            m_passed = 0;
        }
        if (m_last == EAscendoModeState::LevelRunning && state != EAscendoModeState::LevelRunning) {
            ++*m_passed;
        }
        m_started =
            m_last != EAscendoModeState::LevelRunning && state == EAscendoModeState::LevelRunning;
        m_last = state;
    }
    // On a map with a level mode.
    std::optional<uint32_t> Passed() const { return m_passed; }
    // Whether a level started on the frame seen last.
    bool Started() const { return m_started; }

private:
    std::optional<uint32_t> m_passed;
    EAscendoModeState m_last = EAscendoModeState::SettingUp;
    bool m_started = false;
};

} // namespace

std::string RouteResult::Text() const {
    std::ostringstream text;
    text << (won ? "won" : "not won") << ", deaths " << deaths << ", time "
         << MedalHelper::GetTimerString(time) << ", death count medal " << MedalWord(deathMedal)
         << ", time medal " << MedalWord(timeMedal) << ", coins " << coins;
    if (levels) {
        text << ", levels " << *levels;
    }
    return text.str();
}

RouteResult PlayRoute(const Zavediduver::Buffer& map, const std::vector<ScriptedInput>& inputs,
                      std::optional<uint32_t> storyFloor, uint32_t seed) {
    DiscardingStream quiet;
    HeadlessGameOptions options;
    options.seed = seed;
    LevelCounter levels;
    options.onFrame = [&levels](const HeadlessFrame& frame) {
        levels.See(*frame.session);
        return true;
    };
    HeadlessGame game(quiet, options);
    std::istringstream bytes(std::string(map.begin(), map.end()));
    const HeadlessGameResult played = game.Play(bytes, inputs);
    RouteResult result;
    result.levels = levels.Passed();
    result.won = played.exited;
    result.deaths = played.score.deathCount;
    result.time = played.score.timer;
    result.coins = played.score.money;
    ScoreFinalizer finalizer;
    finalizer.SetLevel(storyFloor.value_or(0));
    finalizer.AddScoreKeeper(ScoreKeeperID::DeathCount);
    finalizer.AddScoreKeeper(ScoreKeeperID::Timer);
    if (played.exited) {
        for (const FinalLevelScore& medal : finalizer.GetMedalsFromFinalScore(played.score)) {
            (medal.kind == ScoreKeeperID::DeathCount ? result.deathMedal : result.timeMedal) =
                medal.medal;
        }
    }
    return result;
}

std::vector<ScriptedInput> FindRoute(const Zavediduver::Buffer& map, uint32_t seed,
                                     std::ostream& log) {
    MapComponents components;
    ReadMap(map, components);
    const FloorCells cells = ReadCells(components);
    if (cells.exit.first < 0) {
        log << "no exit pad\n";
        return {};
    }
    if (const std::optional<BossCells> boss = ReadBossCells(components, cells)) {
        log << "a boss fight, waiting first on (" << boss->posts.front().rest.first << ", "
            << boss->posts.front().rest.second << ")\n";
        return FightBoss(map, seed, cells, *boss, log);
    }
    // Every lever first, then every coin, then the exit: each leg the shortest way through the
    // doors the levers pulled so far opened.
    std::vector<Cell> goals;
    for (const FloorCells::Lever& lever : cells.levers) {
        goals.push_back(lever.cell);
    }
    goals.insert(goals.end(), cells.coins.begin(), cells.coins.end());
    goals.push_back(cells.exit);
    std::vector<Stop> stops;
    Cell at = cells.spawn;
    std::set<uint32_t> openDoors;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const std::vector<Cell> way = FindWay(cells, at, goals[i], openDoors);
        if (way.empty()) {
            log << "no way from (" << at.first << ", " << at.second << ") to (" << goals[i].first
                << ", " << goals[i].second << ")\n";
            return {};
        }
        const std::vector<Stop> legStops = Stops(cells, way);
        stops.insert(stops.end(), legStops.begin(), legStops.end());
        if (i < cells.levers.size()) {
            openDoors.insert(cells.levers[i].opens.begin(), cells.levers[i].opens.end());
        }
        at = goals[i];
    }
    log << stops.size() << " stops on the way\n";
    Search search{map, seed, cells.tile, stops, log};
    std::vector<ScriptedInput> inputs;
    if (!search.From(0, 0, inputs)) {
        log << "no route within " << search.games << " games\n";
        return {};
    }
    log << "found in " << search.games << " games\n";
    return inputs;
}

std::vector<ScriptedInput> FollowLines(const Zavediduver::Buffer& map,
                                       const std::vector<std::vector<GeometryLib::FPoint>>& lines,
                                       uint32_t levels, uint32_t seed, std::ostream& log) {
    // A unit sent to a point comes to rest within a few units of it.
    constexpr float kArrived = 6.0f;
    DiscardingStream quiet;
    HeadlessGameOptions options;
    options.seed = seed;
    LevelCounter counter;
    // What the follower tapped: played again, the game goes the same way.
    std::vector<ScriptedInput> inputs;
    bool died = false;
    std::size_t level = 0;
    std::size_t started = 0;
    // The corner tapped last on the current line; none before the first.
    std::optional<std::size_t> corner;
    options.onFrame = [&](const HeadlessFrame& frame) {
        counter.See(*frame.session);
        died = frame.deaths > 0;
        return !died && counter.Passed().value_or(0) < levels;
    };
    options.react = [&](const HeadlessFrame& frame, std::vector<ScriptedInput>& script) {
        const uint32_t tick = std::max(frame.tick + 1, kFirstTapTick);
        const auto tap = [&](GeometryLib::FPoint point) {
            script.push_back(TapAt(tick, point));
            inputs.push_back(script.back());
        };
        if (lines.empty()) {
            return;
        }
        // A level starts with the player put back at its start, wherever the last walk ended.
        const bool levelMode = counter.Passed().has_value();
        if (levelMode ? counter.Started() : !corner) {
            level = levelMode ? started++ : 0;
            corner = 0;
            tap(lines[level % lines.size()][0]);
            return;
        }
        if (!corner) {
            return;
        }
        const std::vector<GeometryLib::FPoint>& line = lines[level % lines.size()];
        const GeometryLib::FPoint target = line[*corner];
        const float dx = frame.player.x - target.x;
        const float dy = frame.player.y - target.y;
        if (*corner + 1 < line.size() && dx * dx + dy * dy <= kArrived * kArrived) {
            ++*corner;
            tap(line[*corner]);
        }
    };
    HeadlessGame game(quiet, options);
    std::istringstream bytes(std::string(map.begin(), map.end()));
    game.Play(bytes, {});
    if (died) {
        log << "the player died on level " << level + 1 << "\n";
        return {};
    }
    return inputs;
}

std::string InputFileText(const std::vector<ScriptedInput>& inputs, const std::string& comment) {
    std::ostringstream text;
    std::istringstream lines(comment);
    for (std::string line; std::getline(lines, line);) {
        text << "# " << line << "\n";
    }
    for (const ScriptedInput& input : inputs) {
        text << input.tick << " tap " << static_cast<int>(input.input.point.x) << " "
             << static_cast<int>(input.input.point.y) << "\n";
    }
    return text.str();
}

} // namespace Zaro
