/*
 * Plays a floor from a list of timed inputs in a local single-player session and prints what
 * happens. Play starts the server, then in each frame sends the inputs that are due, updates the
 * session and calls Report. The Report methods compare the session with values remembered from
 * earlier frames, so they print changes and not states. Stepped pacing moves a clock by hand and
 * waits for the server, while the other pacing sleeps to keep real time. After the loop the
 * session is stopped, and the score and final state are collected.
 */
#include "tools/HeadlessGame.h"

#include "core/elements/collectables/Collectable.h"
#include "core/elements/dialogs/DialogTracker.h"
#include "core/elements/doors/Door.h"
#include "core/elements/levers/Lever.h"
#include "core/level/format/MapComponents.h"
#include "core/session/local/SinglePlayerKeepers.h"
#include "core/session/local/SinglePlayerZaro.h"
#include "core/session/scores/MedalHelper.h"
#include "core/session/scores/ScoreFinalizer.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/SteppedClock.h"
#include "foundation/utilities/TerminalText.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <thread>

namespace Zaro {

namespace {

// A state without wording of its own is printed by number, so every death still gives a readable
// line.
std::string DeathName(PlayerState state) {
    switch (state) {
    case PlayerState::SpikeDeath:
        return "spikes";
    case PlayerState::FallDeath:
        return "a fall";
    case PlayerState::VortexDeath:
        return "a vortex";
    case PlayerState::MovingDeath:
        return "moving when it was not safe";
    case PlayerState::ExplodeDeath:
        return "an explosion";
    case PlayerState::ZapDeath:
        return "a zap";
    default:
        return "death kind " + std::to_string(static_cast<uint32_t>(state));
    }
}

// The casts cut the fraction towards zero: (12.9, -3.5) prints as (12, -3).
std::string At(const GeometryLib::FPoint& point) {
    std::ostringstream text;
    text << "(" << static_cast<int>(point.x) << ", " << static_cast<int>(point.y) << ")";
    return text.str();
}

// The state the printer follows of an element it knows, or -1 for any other element.
int ElementState(InteractiveMapElement* element) {
    if (const auto* door = dynamic_cast<Door*>(element)) {
        return door->IsOpened() ? 1 : 0;
    }
    if (const auto* lever = dynamic_cast<Lever*>(element)) {
        return lever->IsOn() ? 1 : 0;
    }
    if (const auto* pickUp = dynamic_cast<Collectable*>(element)) {
        return pickUp->IsCollected() ? 1 : 0;
    }
    return -1;
}

// Expects an element to which ElementState gave 0 or 1, since whatever is neither a door nor a
// lever is worded as a pick-up.
std::string ElementChange(InteractiveMapElement* element, uint32_t number, int state) {
    std::ostringstream text;
    if (dynamic_cast<Door*>(element) != nullptr) {
        text << "door " << number << (state == 1 ? " opened" : " closed");
    } else if (dynamic_cast<Lever*>(element) != nullptr) {
        text << "lever " << number << (state == 1 ? " switched on" : " switched off");
    } else if (state == 1) {
        text << "picked up " << number;
    } else {
        text << "pick-up " << number << " is back";
    }
    return text.str();
}

} // namespace

// Returns the stream so that the caller finishes the line. The prefix comes from m_tick, which
// must be up to date before anything is reported.
std::ostream& HeadlessGame::Line() {
    return m_out << "tick " << m_tick << ": ";
}

void HeadlessGame::KillGame() {
    Line() << "the server ended the game" << std::endl;
}

void HeadlessGame::PlayerEnter(uint32_t clientId) {
    // ReportUnits fills the same set, so a player is announced once, by whichever of the two sees
    // it first.
    if (m_players.insert(clientId).second) {
        Line() << "player " << clientId << " joined" << std::endl;
    }
}

void HeadlessGame::PlayerExit(uint32_t clientId) {
    if (m_players.erase(clientId) != 0) {
        Line() << "player " << clientId << " left" << std::endl;
    }
}

// Loads the map into a session that is dropped without starting its server. Nothing is returned,
// so a failed load can reach the caller only as an exception.
void HeadlessGame::CheckMap(std::istream& map) {
    SinglePlayerZaro session(Zavediduver::SteadyClock::Instance());
    session.LoadMap(map);
}

HeadlessGameResult HeadlessGame::Play(std::istream& map, const std::vector<ScriptedInput>& inputs) {
    const bool stepped = m_options.pacing == HeadlessPacing::Stepped;
    Zavediduver::SteppedClock steppedClock(FramesPerSecond);
    const Zavediduver::Clock& clock = stepped ? static_cast<const Zavediduver::Clock&>(steppedClock)
                                              : Zavediduver::SteadyClock::Instance();
    SinglePlayerZaro session(clock);
    session.SetSeed(m_options.seed);
    AddDeathAndTimerKeepers(session);
    session.SetCollectableData(m_options.collected);
    session.LoadMap(map);
    // The client made its unit where units start; the server has placed its own at the map's
    // spawn point, and its world is still this thread's until the server starts.
    const uint32_t self = session.GetClientID();
    // Entered before the server starts, so that neither PlayerEnter nor ReportUnits announces the
    // local player a second time.
    m_players.insert(self);
    m_tick = 0;
    m_joinedAt = session.GetServerSteerableUnitManager().GetUnit(self).steerable.GetPosition();
    m_madeAt = session.GetSteerableUnitManager().GetUnit(self).steerable.GetPosition();
    // From here PlayerPosition answers with m_joinedAt until the client's unit is seen away from
    // m_madeAt.
    m_placed = false;
    Line() << "player " << self << " joined at " << At(m_joinedAt) << std::endl;

    HeadlessGameResult result;
    uint32_t exits = 0;
    // The callback only counts and prints. The loop tests the count at its top, so the frame in
    // which the exit is reached is still reported and counted.
    session.SetExitCallback([&] {
        ++exits;
        Line() << "player " << session.GetClientID() << " reached the exit" << std::endl;
    });
    session.SetZaroGameNotifier(this);
    session.StartServer();
    if (stepped) {
        session.WaitForServer();
    }

    // A copy, because react may add inputs while the game runs.
    std::vector<ScriptedInput> script = inputs;
    // Any tick an input file gives stays a frame count that the loop below can reach.
    const auto lastFrameOf = [this](const std::vector<ScriptedInput>& played) {
        const uint32_t lastTick = played.empty() ? 0 : played.back().tick;
        const double lastInputFrame = static_cast<double>(
            static_cast<float>(lastTick) * SinglePlayerZaro::TickSeconds / FrameSeconds);
        // If a tick lasted three frames, a last input at tick 10 with 60 frames to follow would
        // give 30 + 60 = 90. The cap keeps the cast within range and leaves one value above it, so
        // a 32-bit frame count can still pass the last frame and end the loop.
        return static_cast<uint32_t>(
            std::min(lastInputFrame + m_options.framesAfterLastInput, double(UINT32_MAX - 1)));
    };
    uint32_t lastFrame = lastFrameOf(script);
    std::size_t next = 0;
    const auto frameLength = std::chrono::microseconds(1000000 / FramesPerSecond);
    auto deadline = std::chrono::steady_clock::now();
    while (exits == 0 && result.frames <= lastFrame) {
        // Worked out from the frame count and not summed up, so rounding errors do not build up
        // over a long game.
        const float now = static_cast<float>(result.frames) * FrameSeconds;
        m_tick = static_cast<uint32_t>(now / SinglePlayerZaro::TickSeconds);
        bool sent = false;
        // Needs the script in tick order, as an input waits behind those before it. With inputs at
        // ticks 2, 2 and 5, the first two go out together in the first frame of tick 2. An input
        // whose tick has already passed goes out at once.
        while (next < script.size() && script[next].tick <= m_tick) {
            ReportInput(session, script[next]);
            session.GetInputManager()->AddInputData(session.GetClientID(), script[next].input);
            sent = true;
            ++next;
        }
        if (sent) {
            // One request covers all inputs added in this frame, and it has to be made before
            // Update.
            session.SetNextUpdateRequestID(CommandID::Input);
        }
        session.Update(FrameSeconds);
        // Stepped play waits here so that Report reads the session after the server's turn.
        if (stepped) {
            session.WaitForServer();
        }
        Report(session);
        ++result.frames;
        // Returning false ends the game early, after this frame was counted and before react is
        // asked. The frame points to the session, a local of this method, so a callback must not
        // keep it.
        if (m_options.onFrame) {
            const HeadlessFrame frame{m_tick, PlayerPosition(session),
                                      session.GetScore().deathCount, &session};
            if (!m_options.onFrame(frame)) {
                break;
            }
        }
        if (m_options.react) {
            const HeadlessFrame frame{m_tick, PlayerPosition(session),
                                      session.GetScore().deathCount, &session};
            const std::size_t before = script.size();
            m_options.react(frame, script);
            // Only a change in the number of inputs moves the end of the game; editing an input in
            // place keeps the old last frame.
            if (script.size() != before) {
                lastFrame = lastFrameOf(script);
            }
        }
        if (stepped) {
            steppedClock.Step();
        } else {
            // The deadline advances by a fixed length from the previous deadline, so a slow frame
            // is made up by shorter sleeps and does not delay the rest of the game.
            deadline += frameLength;
            std::this_thread::sleep_until(deadline);
        }
    }
    // The server runs alongside this thread after StartServer, so it is stopped before its game
    // state is read below.
    session.Stop();
    result.exited = exits != 0;
    result.score = session.GetScore();
    result.collected = session.GetCollectableData();
    Zavediduver::BinaryStream finalState;
    session.GetServer().GenerateGameState(session.GetClientID()).Serialize(finalState);
    result.finalState = finalState.MoveBuffer();
    ReportEnd(result);
    return result;
}

// Called before the input is added, so the line shows where the player stood when the input was
// given.
void HeadlessGame::ReportInput(SinglePlayerZaro& session, const ScriptedInput& input) {
    Line() << InputScript::Describe(input.input) << " with player " << session.GetClientID()
           << " at " << At(PlayerPosition(session)) << std::endl;
}

GeometryLib::FPoint HeadlessGame::PlayerPosition(SinglePlayerZaro& session) {
    const GeometryLib::FPoint& seen =
        session.GetSteerableUnitManager().GetUnit(session.GetClientID()).steerable.GetPosition();
    // Until its first snapshot the client shows the unit where it made it, not where the
    // server placed it.
    if (!m_placed && seen == m_madeAt) {
        return m_joinedAt;
    }
    // Once set, this stays set for the rest of the game, so a player who later returns to exactly
    // m_madeAt is reported there and not at the spawn point.
    m_placed = true;
    return seen;
}

// Units come before the score, so the line that tells of a death precedes the new death count.
void HeadlessGame::Report(SinglePlayerZaro& session) {
    ReportUnits(session);
    ReportElements(session);
    ReportDialog(session);
    const auto& score = session.GetScore();
    if (score.money != m_money) {
        m_money = score.money;
        Line() << "money " << m_money << std::endl;
    }
    if (score.deathCount != m_deaths) {
        m_deaths = score.deathCount;
        Line() << "deaths " << m_deaths << std::endl;
    }
}

void HeadlessGame::ReportUnits(SinglePlayerZaro& session) {
    session.GetSteerableUnitManager().ForAllUnitsDo([this](unsigned int id, SteerableUnit& unit) {
        const auto& where = unit.steerable.GetPosition();
        if (m_players.insert(id).second) {
            Line() << "player " << id << " joined at " << At(where) << std::endl;
        }
        const auto state = unit.steerable.GetStateManager().GetOvertakeState();
        // A unit not met before starts from the value 0, and a line is considered only once its
        // state differs from that.
        auto& seen = m_overtake[id];
        const auto before = static_cast<PlayerState>(seen);
        if (state == before) {
            return;
        }
        // Stored before the cases are told apart, so a change that prints nothing is still
        // remembered.
        seen = static_cast<uint32_t>(state);
        if (PlayerStateManager::IsDeathState(state)) {
            // Going from a death state to None is a respawn, while going to None from any other
            // state prints nothing.
            Line() << "player " << id << " died of " << DeathName(state) << " at " << At(where)
                   << std::endl;
        } else if (state == PlayerState::None && PlayerStateManager::IsDeathState(before)) {
            Line() << "player " << id << " respawned at " << At(where) << std::endl;
        } else if (PlayerStateManager::IsExitState(state)) {
            Line() << "player " << id << " is exiting at " << At(where) << std::endl;
        }
    });
}

void HeadlessGame::ReportElements(SinglePlayerZaro& session) {
    for (const auto& [number, element] : session.GetNumberedElementManager().GetElements()) {
        const int state = ElementState(element);
        if (state < 0) {
            continue;
        }
        // The first sight of an element only stores its state. A door that starts open prints
        // nothing, and prints "closed" when its state later goes from 1 to 0.
        const auto seen = m_elements.try_emplace(number, state);
        if (seen.second || seen.first->second == state) {
            continue;
        }
        seen.first->second = state;
        Line() << ElementChange(element, number, state) << std::endl;
    }
}

void HeadlessGame::ReportDialog(SinglePlayerZaro& session) {
    auto& dialogs = session.GetDialogTracker();
    // Only the start and the end of playing are followed, so a dialogue that runs over many frames
    // is printed once.
    if (dialogs.IsDialogPlaying() == m_dialogPlaying) {
        return;
    }
    m_dialogPlaying = dialogs.IsDialogPlaying();
    if (!m_dialogPlaying) {
        Line() << "the dialogue ended" << std::endl;
        return;
    }
    const auto number = dialogs.GetLastPlayedDialogNumber();
    const auto& entries = session.GetMapComponents().dialogs;
    const auto entry = entries.find(number);
    auto& line = Line() << "dialogue " << number;
    // A number without an entry in the map still gets its line, just without speaker and text.
    // Both strings come from the map, so they pass through Escaped and Quoted before they are
    // printed.
    if (entry != entries.end()) {
        if (!entry->second.speaker.empty()) {
            line << ", " << Zavediduver::Escaped(entry->second.speaker);
        }
        line << ": " << Zavediduver::Quoted(entry->second.text);
    }
    line << std::endl;
}

void HeadlessGame::ReportEnd(const HeadlessGameResult& result) {
    Line() << (result.exited ? "the floor is won" : "the time is up before the exit") << std::endl;
    ScoreFinalizer finalizer;
    finalizer.AddScoreKeeper(ScoreKeeperID::DeathCount);
    finalizer.AddScoreKeeper(ScoreKeeperID::Timer);
    m_out << "final score: deaths " << MedalHelper::GetDeathCountString(result.score.deathCount)
          << ", time " << MedalHelper::GetTimerString(result.score.timer) << ", money "
          << result.score.money << std::endl;
    // Medals are printed only for a floor that was won; otherwise the report ends with the score.
    if (!result.exited) {
        return;
    }
    for (const auto& final : finalizer.GetMedalsFromFinalScore(result.score)) {
        // The two-way wording relies on DeathCount and Timer being the only keepers added above.
        // Another keeper would need its own word here.
        m_out << (final.kind == ScoreKeeperID::DeathCount ? "death count" : "time")
              << " medal: " << MedalWord(final.medal) << std::endl;
    }
}

} // namespace Zaro
