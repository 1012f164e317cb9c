#pragma once

#include "core/session/client/ZaroGameNotifier.h"
#include "core/session/local/InputScript.h"
#include "core/session/saves/CollectableData.h"
#include "core/session/scores/ScoreInterpolationData.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/utilities/Buffer.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <set>
#include <streambuf>
#include <vector>

namespace Zaro {

class SinglePlayerZaro;

// What a headless game ended with.
struct HeadlessGameResult {
    bool exited = false;
    uint32_t frames = 0;
    ScoreInterpolationData score;
    // What the player has collected, earlier runs' coins and hats included.
    CollectableData collected;
    // The server's snapshot of the local player at the end, whole and serialized.
    Zavediduver::Buffer finalState;
};

enum class HeadlessPacing {
    // A stepped clock in lockstep with the server thread: as fast as the machine allows, and
    // the same map, inputs and seed give the same game.
    Stepped,
    // The steady clock, each frame waiting for its time: for a person watching.
    WallClock,
};

// An output stream that drops what it is given, for games whose lines nobody reads.
class DiscardingStream : public std::ostream {
public:
    DiscardingStream() : std::ostream(&m_nothing) {}

private:
    struct Nothing : std::streambuf {
        int overflow(int c) override { return c; }
    } m_nothing;
};

// What the client shows after a frame, for a caller that follows the game as it goes.
struct HeadlessFrame {
    uint32_t tick = 0;
    // Where the client shows the own player.
    GeometryLib::FPoint player;
    uint32_t deaths = 0;
    const SinglePlayerZaro* session = nullptr;
};

struct HeadlessGameOptions {
    static constexpr uint32_t DefaultSeed = 1;
    uint32_t seed = DefaultSeed;
    HeadlessPacing pacing = HeadlessPacing::Stepped;
    // Frames played after the last input before giving up on the exit.
    uint32_t framesAfterLastInput = 20 * 60;
    // What earlier runs collected: their coins are gone from the floor, as in the game.
    CollectableData collected;
    // Called after every frame; returning false ends the game there, as a game not won.
    std::function<bool(const HeadlessFrame&)> onFrame;
    // Called after every frame with the inputs to play; a player that reacts to the game
    // appends what it does next, at later ticks.
    std::function<void(const HeadlessFrame&, std::vector<ScriptedInput>&)> react;
};

// Plays a map on the local single-player session (a real server thread and a real client)
// with scripted inputs and no screen: frames of a fixed 1/60 s, until the player has exited or
// the time is up. Prints what the client reports as it happens, one line each, starting with
// the tick.
class HeadlessGame : public ZaroGameNotifier {
public:
    static constexpr uint32_t FramesPerSecond = 60;
    static constexpr float FrameSeconds = 1.0f / static_cast<float>(FramesPerSecond);

    explicit HeadlessGame(std::ostream& out, HeadlessGameOptions options = {})
        : m_out(out), m_options(options) {}

    // Loads the map as Play does, into a session that never starts, so a bad map is refused
    // before anything else happens; throws what Play would throw for it.
    static void CheckMap(std::istream& map);
    // Throws what the map readers throw for a bad map, before anything is played.
    HeadlessGameResult Play(std::istream& map, const std::vector<ScriptedInput>& inputs);

    void KillGame() override;
    void PlayerEnter(uint32_t clientId) override;
    void PlayerExit(uint32_t clientId) override;

private:
    // The line of an input given, with where the player is as the client shows it.
    void ReportInput(SinglePlayerZaro& session, const ScriptedInput& input);
    GeometryLib::FPoint PlayerPosition(SinglePlayerZaro& session);
    void Report(SinglePlayerZaro& session);
    void ReportUnits(SinglePlayerZaro& session);
    void ReportElements(SinglePlayerZaro& session);
    void ReportDialog(SinglePlayerZaro& session);
    void ReportEnd(const HeadlessGameResult& result);
    std::ostream& Line();

    std::ostream& m_out;
    HeadlessGameOptions m_options;
    uint32_t m_tick = 0;
    // Where the server placed the player and where the client made its unit, before the
    // start; whether a snapshot has since placed the client's unit.
    GeometryLib::FPoint m_joinedAt;
    GeometryLib::FPoint m_madeAt;
    bool m_placed = false;
    std::set<uint32_t> m_players;
    // Per client: the overtake state last seen (a death, an exit or none).
    std::map<uint32_t, uint32_t> m_overtake;
    // Per element number: the state last seen.
    std::map<uint32_t, int> m_elements;
    bool m_dialogPlaying = false;
    int32_t m_money = 0;
    uint32_t m_deaths = 0;
};

} // namespace Zaro
