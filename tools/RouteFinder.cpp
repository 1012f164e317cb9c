#include "tools/RouteFinder.h"

#include "core/elements/modes/AscendoMode.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/ScriptedSteerableElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/events/ActionData.h"
#include "core/level/format/MapComponents.h"
#include "core/level/format/MapComponentsImporter.h"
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

FloorCells ReadCells(const Zavediduver::Buffer& bytes) {
    MapComponents map;
    MapComponentsImporter importer(map);
    Zavediduver::ByteReader in(bytes);
    importer.ImportFromStream(in);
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
    const FloorCells cells = ReadCells(map);
    if (cells.exit.first < 0) {
        log << "no exit pad\n";
        return {};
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
