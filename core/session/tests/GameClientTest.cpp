// The game client end to end against a scripted server in the same test: the server's side
// is two queues, as the local session and the network give them. The script pushes records
// into the client's incoming queue and reads what the client sent from its outgoing queue.
#include "core/session/client/InGameMessageQueue.h"
#include "core/session/client/ZaroClient.h"
#include "core/session/client/ZaroGameNotifier.h"
#include "core/session/input/InputManager.h"
#include "core/session/protocol/ClientAddPlayerHeader.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/records/GameState.h"
#include "core/session/tests/GoldenBytes.h"
#include "foundation/commands/CommandHeader.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/level/DemoMap.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using testing::Bytes;

// The server side of the queues. Requests are addressed here as long as no game instance names
// another host.
constexpr uint32_t Host = 0;
constexpr uint32_t Self = 3;

// Writes each notification down as a line of text, so one list shows both which calls came and in
// what order across players.
class RecordingNotifier : public ZaroGameNotifier {
public:
    void KillGame() override { heard.push_back("kill"); }
    void PlayerEnter(uint32_t clientId) override {
        heard.push_back("enter " + std::to_string(clientId));
    }
    void PlayerExit(uint32_t clientId) override {
        // Looks the unit up at the moment of the call. The suffix therefore proves that the exit
        // is announced while the unit still exists, so a real listener can still use it.
        heard.push_back("exit " + std::to_string(clientId) +
                        (units->HasClient(clientId) ? " (unit there)" : ""));
    }

    // Must be set before any player exits, because PlayerExit dereferences it. GameClient points
    // it at the units of its own client.
    SteerableUnitManager* units = nullptr;
    std::vector<std::string> heard;
};

// One record from the client, split into its header, where it was addressed, and its game state if
// the command carries one.
struct Sent {
    Halvo::CommandHeader header;
    uint32_t destination;
    std::optional<GameState> state;
};

// The server's end of the two queues.
class ScriptedServer {
public:
    ScriptedServer(Zavediduver::ClientDataQueue& toClient, Zavediduver::ClientDataQueue& fromClient)
        : m_toClient(toClient), m_fromClient(fromClient) {}

    // Puts a header with the next running number in front of the payload and queues both as one
    // record. By default the header names the local player as the source and sets the flag to 1.
    void Send(CommandID id, const Zavediduver::Buffer& payload, uint8_t flag = 1,
              uint32_t source = Self) {
        Halvo::CommandHeader header(source, static_cast<uint32_t>(id), m_number++, 0, flag);
        Zavediduver::BinaryStream stream;
        header.Serialize(stream);
        stream.Write(payload.data(), static_cast<uint32_t>(payload.size()));
        SendRaw(stream.MoveBuffer());
    }
    void SendRaw(Zavediduver::Buffer bytes) {
        // A fatal assertion leaves only this helper. If the push is refused, the test is marked as
        // failed but its body runs on.
        ASSERT_TRUE(m_toClient.push(Zavediduver::ClientData{Host, Self, 1, std::move(bytes)}));
    }
    // A state sync answering the client, with the score blocks after the game state.
    void Snapshot(const GameState& state, const Zavediduver::Buffer& scores) {
        Zavediduver::BinaryStream stream;
        state.Serialize(stream);
        stream.Write(scores.data(), static_cast<uint32_t>(scores.size()));
        Send(CommandID::StateSyncResponse, stream.MoveBuffer(), 0);
    }
    // Everything the client sent since the last call.
    std::vector<Sent> Received() {
        // Empties the queue, so a second call right after returns nothing and tests can discard
        // earlier traffic by calling it and ignoring the result.
        std::vector<Sent> sent;
        Zavediduver::ClientData data;
        while (m_fromClient.pop(data)) {
            Zavediduver::ByteReader in(data.payload.data(), data.payload.size());
            Sent one{Halvo::CommandHeader::DeserializeReceived(data, in), data.destination, {}};
            // Commands numbered up to Input carry a game state behind the header. The reader
            // already stands past the header here, so the state is read from the right place;
            // other commands leave the field empty.
            if (one.header.commandId <= static_cast<uint32_t>(CommandID::Input)) {
                one.state = GameState::Deserialize(in, {});
            }
            sent.push_back(std::move(one));
        }
        return sent;
    }
    // Drains the queue just as Received does, so the headers and states of these records are gone
    // afterwards.
    std::vector<uint32_t> ReceivedIds() {
        std::vector<uint32_t> ids;
        for (const Sent& sent : Received()) {
            ids.push_back(sent.header.commandId);
        }
        return ids;
    }

private:
    // Both queues are held by reference and must outlive this object.
    Zavediduver::ClientDataQueue& m_toClient;
    Zavediduver::ClientDataQueue& m_fromClient;
    uint32_t m_number = 1;
};

// The cast keeps the bit pattern, so a negative amount can also be sent through the unsigned
// writer.
Zavediduver::Buffer Money(uint32_t clientId, int32_t money) {
    return Bytes().U32(1).U32(clientId).U32(static_cast<uint32_t>(money));
}

// A server state at the given tick that holds only the local player's unit, enough to drive
// movement or, through the overtake state, the exit.
GameState At(uint32_t tick, GeometryLib::FPoint position,
             PlayerState overtake = PlayerState::None) {
    GameState state;
    state.tick = tick;
    ClientState unit;
    unit.clientId = Self;
    unit.position = position;
    unit.overtakeState = overtake;
    state.clientStates.push_back(unit);
    return state;
}

// The payload of an AddPlayer command: the player's details and the point where the unit appears.
Zavediduver::Buffer Player(uint32_t clientId, const std::string& nickname, int16_t x, int16_t y) {
    PlayerInfo player;
    player.clientId = clientId;
    player.nickname = nickname;
    return testing::BytesOf(ClientAddPlayerHeader(player, GeometryLib::Point(x, y)));
}

// A client configured as its owners configure it, over the scripted server.
struct GameClient {
    GameClient() {
        // The notice queue is global and survives from one test to the next. Without this clear,
        // the tests that compare its contents would also see lines of earlier games.
        g_inGameMessageQueue.clear();
        client.SetTickTimeDelta(0.03f);
        client.SetInputManager(&inputs);
        client.SetClientID(Self);
        client.SetInputLatency(10);
        notifier.units = &client.GetSteerableUnitManager();
        client.SetZaroGameNotifier(&notifier);
    }

    // The declaration order matters: the client and the server take references to these queues, so
    // the queues must be built first, and they are then destroyed last.
    Zavediduver::ClientDataQueue toClient{512};
    Zavediduver::ClientDataQueue fromClient{512};
    InputManager inputs;
    ZaroClient client{toClient, fromClient};
    ScriptedServer server{toClient, fromClient};
    RecordingNotifier notifier;
};

TEST(GameClient, SendsOneRequestPerTick) {
    GameClient game;
    // Frame time adds up to ticks of 0.03 s. The third frame completes the first tick; 0.07 s then
    // gives two requests and leaves 0.01 s, which together with the last 0.015 s is still short of
    // a tick.
    const struct {
        float frame;
        size_t requests;
    } frames[] = {{0.01f, 0}, {0.01f, 0}, {0.01f, 1}, {0.07f, 2}, {0.015f, 0}};
    uint32_t number = 0;
    for (const auto& frame : frames) {
        game.client.Update(frame.frame);
        const std::vector<Sent> sent = game.server.Received();
        ASSERT_EQ(sent.size(), frame.requests) << frame.frame << " s";
        for (const Sent& request : sent) {
            EXPECT_EQ(request.header.commandId, static_cast<uint32_t>(CommandID::StateUpdate));
            EXPECT_EQ(request.header.source, Self);
            // Request numbers start at 0 and run on across frames, without a gap or a repeat.
            EXPECT_EQ(request.header.number, number++);
            EXPECT_EQ(request.header.flag, 0);
            EXPECT_EQ(request.destination, Host);
            ASSERT_TRUE(request.state.has_value());
            ASSERT_EQ(request.state->clientStates.size(), 1u);
            EXPECT_EQ(request.state->clientStates[0].clientId, Self);
        }
    }
}

TEST(GameClient, AcknowledgedInputsStopBeingResent) {
    GameClient game;
    game.inputs.AddInputData(Self, InputData(InputID::StepUp, {}));
    // Applies to one request only: the tick after it goes out as a plain state update again.
    game.client.SetNextUpdateRequestID(CommandID::Input);
    game.client.Update(0.03f);
    std::vector<Sent> sent = game.server.Received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header.commandId, static_cast<uint32_t>(CommandID::Input));
    ASSERT_EQ(sent[0].state->inputStates.size(), 1u);
    // Kept to show that the resend carries the same input under its original tick, and not a new
    // one.
    const uint32_t inputTick = sent[0].state->inputStates[0].inputTick;

    // Lost on the way: the next plain request carries it again.
    game.client.Update(0.03f);
    sent = game.server.Received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header.commandId, static_cast<uint32_t>(CommandID::StateUpdate));
    ASSERT_EQ(sent[0].state->inputStates.size(), 1u);
    EXPECT_EQ(sent[0].state->inputStates[0].inputTick, inputTick);

    // The acknowledgement sits between two distractions: an entry for another client, and a second
    // entry for this one with a tick that was never sent. The client has to get past the first and
    // must not let the last hide the match.
    GameState answer = At(1, {0.0f, 0.0f});
    answer.ackedInputTicks.emplace_back(Self + 1, std::vector<uint32_t>{99});
    answer.ackedInputTicks.emplace_back(Self, std::vector<uint32_t>{inputTick});
    answer.ackedInputTicks.emplace_back(Self, std::vector<uint32_t>{inputTick + 1});
    game.server.Snapshot(answer, Money(Self, 0));
    game.client.Update(0.03f);
    sent = game.server.Received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].state->inputStates.empty());
    EXPECT_EQ(sent[0].state->tick, 1u) << "the request reports the snapshot's tick";
}

TEST(GameClient, SnapshotsMoveUnitsAlongInterpolatedPaths) {
    GameClient game;
    // The countdown is a static member, so this value applies to the whole process and not only to
    // this game.
    ScoreInterpolationData::countdownTime = 0;
    // One snapshot per tick, the unit walking 3 pixels a tick; two frames per tick. The client
    // starts when it holds two and glides one tick behind the newest.
    std::vector<float> xs;
    // Two frames of 0.015 s make one tick of 0.03 s, so each snapshot is sampled once halfway and
    // once at its end.
    for (uint32_t tick = 1; tick <= 6; ++tick) {
        game.server.Snapshot(At(tick, {3.0f * static_cast<float>(tick), 10.0f}),
                             Money(Self, static_cast<int32_t>(tick)));
        game.client.Update(0.015f);
        xs.push_back(game.client.GetSteerableUnitManager().GetUnit(Self).steerable.GetPosition().x);
        game.client.Update(0.015f);
        xs.push_back(game.client.GetSteerableUnitManager().GetUnit(Self).steerable.GetPosition().x);
    }
    // With a single snapshot the unit stays at its starting x of 32 for two frames. Once ticks 1
    // and 2 are held it glides from 3 to 6: 4.5 halfway, then 6, and so on up to 18 at tick 6.
    const std::vector<float> expected{32.0f, 32.0f, 4.5f,  6.0f,  7.5f,  9.0f,
                                      10.5f, 12.0f, 13.5f, 15.0f, 16.5f, 18.0f};
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(xs[i], expected[i], 1e-4f) << "frame " << i;
    }
    EXPECT_EQ(game.client.GetSelfScore().money, 6) << "the money block is read by default";
    // After twelve frames the playback has caught up with the newest snapshot, the one of tick 6.
    EXPECT_EQ(game.client.GetSimulator().GetTick(), 6u);
}

TEST(GameClient, PlayersJoinLeaveAndAreKicked) {
    GameClient game;
    game.server.Send(CommandID::AddPlayer, Player(2, "Ada", 48, 64));
    game.server.Send(CommandID::AddPlayer, Player(5, "Bo", 16, 16));
    game.server.Send(CommandID::AddPlayer, Player(7, "Cy", 16, 16));
    // Client 2 joins twice on purpose. The second join moves the unit and posts another notice,
    // but the notifier hears of the player only once.
    game.server.Send(CommandID::AddPlayer, Player(2, "Ada", 80, 96));
    // A frame of zero length still handles all queued commands, while no time passes and so no
    // tick request is due.
    game.client.Update(0.0f);
    SteerableUnitManager& units = game.client.GetSteerableUnitManager();
    EXPECT_EQ(units.GetUnit(2).steerable.GetPosition(), (GeometryLib::FPoint{80.0f, 96.0f}))
        << "a second join moves the unit that is there";
    EXPECT_EQ(game.client.GetPlayerInfoManager().GetPlayerInfo(5).nickname, "Bo");
    EXPECT_TRUE(game.inputs.HasClient(7));
    EXPECT_TRUE(game.client.GetSimulator().HasSteerableUnit(5));

    game.server.Send(CommandID::PlayerExit, Bytes().U32(5));
    // The payload is a count followed by that many ids. Client 9 was never in the game, and it
    // must cause neither a notification nor a notice.
    game.server.Send(CommandID::KickPlayers, Bytes().U32(3).U32(2).U32(9).U32(7));
    game.server.Send(CommandID::ExitConfirmed, {});
    game.client.Update(0.0f);
    // The exits come in the order of the commands and, within the kick, in the order of its list.
    // The confirmed exit reaches the listener as the kill at the end.
    EXPECT_EQ(game.notifier.heard,
              (std::vector<std::string>{"enter 2", "enter 5", "enter 7", "exit 5 (unit there)",
                                        "exit 2 (unit there)", "exit 7 (unit there)", "kill"}));
    EXPECT_EQ(std::vector<std::string>(g_inGameMessageQueue.begin(), g_inGameMessageQueue.end()),
              (std::vector<std::string>{"Ada has joined the game", "Bo has joined the game",
                                        "Cy has joined the game", "Ada has joined the game",
                                        "Bo has left the game", "Ada was disconnected",
                                        "Cy was disconnected"}));
    // A player who leaves must vanish from all four places that know him: units, inputs, simulator
    // and game instance. An entry left in one of them would outlive the player.
    for (const uint32_t gone : {2u, 5u, 7u}) {
        EXPECT_FALSE(units.HasClient(gone)) << gone;
        EXPECT_FALSE(game.inputs.HasClient(gone)) << gone;
        EXPECT_FALSE(game.client.GetSimulator().HasSteerableUnit(gone)) << gone;
        EXPECT_FALSE(game.client.GetGameInstance().clientIds.contains(gone)) << gone;
    }
}

// Nothing may take the notices off the queue for a long while (a paused game, a headless
// run): it keeps the newest lines only.
TEST(GameClient, TheNoticeQueueKeepsTheNewestLines) {
    GameClient game;
    // The same client joins 40 times under the names p0 to p39, since each join posts a notice
    // even when the unit is already there.
    for (uint32_t join = 0; join < 40; ++join) {
        game.server.Send(CommandID::AddPlayer,
                         Player(2, std::string("p").append(std::to_string(join)), 16, 16));
    }
    game.client.Update(0.0f);
    // 32 of the 40 lines are kept, so the 8 oldest, p0 to p7, are gone and p8 is in front. The
    // size is asserted first because front and back are undefined on an empty queue.
    ASSERT_EQ(g_inGameMessageQueue.size(), 32u);
    EXPECT_EQ(g_inGameMessageQueue.front(), "p8 has joined the game");
    EXPECT_EQ(g_inGameMessageQueue.back(), "p39 has joined the game");
}

TEST(GameClient, PlaysOnWithoutNotifierAndAfterTheServerRemovedTheLocalPlayer) {
    GameClient game;
    game.client.SetZaroGameNotifier(nullptr);
    int exits = 0;
    game.client.SetExitCallback([&exits] { ++exits; });
    game.server.Send(CommandID::AddPlayer, Player(2, "Ada", 0, 0));
    // The list names the local player too, so his unit is removed while the client goes on
    // updating.
    game.server.Send(CommandID::KickPlayers, Bytes().U32(2).U32(2).U32(Self));
    game.server.Send(CommandID::ExitConfirmed, {});
    game.client.Update(0.03f);
    // One second is about 33 ticks, but a single update sends no more than its batch limit, so a
    // long stall does not cause an unlimited burst of requests.
    game.client.Update(1.0f);
    EXPECT_FALSE(game.client.GetSteerableUnitManager().HasClient(Self));
    // Neither the loss of the local unit nor the confirmed exit runs the exit callback.
    EXPECT_EQ(exits, 0);
    // The parentheses ask for that many copies of command id 1: one from the first update and the
    // batch limit from the second. Braces would make a list of two elements.
    EXPECT_EQ(game.server.ReceivedIds(),
              (std::vector<uint32_t>(1 + ClientSimulationUpdater::MaxBatchesPerUpdate, 1)));
}

TEST(GameClient, TheGameInstanceAnswerAddsOnlyUnknownPlayers) {
    GameClient game;
    GameInstance known;
    known.hostId = 9;
    PlayerInfo zero;
    zero.clientId = 0;
    known.clientIds = {0};
    known.properties.players = {zero};
    game.client.SetGameInstance(known);
    // Player 0 gets a unit as well as an entry in the instance, so he counts as known when the
    // answer names him again.
    game.client.AddClientID(0);

    GameInstance answer;
    answer.instanceId = 4;
    answer.hostId = 9;
    PlayerInfo four;
    four.clientId = 4;
    four.nickname = "Four";
    PlayerInfo self;
    self.clientId = Self;
    // The answer mixes three cases: 0 is known already, 4 is new, and the last is the local
    // player, whose unit the client made for itself. Only 4 may be announced.
    answer.clientIds = {0, 4, Self};
    answer.properties.players = {zero, four, self};
    game.server.Send(CommandID::GameInstanceResponse, testing::BytesOf(answer));
    game.client.Update(0.0f);
    EXPECT_EQ(game.notifier.heard, (std::vector<std::string>{"enter 4"}))
        << "the own player's unit is there already";
    // The stored instance becomes equal to the answer as a whole, including the instance id that
    // was not set before.
    EXPECT_EQ(game.client.GetGameInstance(), answer);
    EXPECT_TRUE(game.client.GetSteerableUnitManager().HasClient(4));

    // The request goes to the host named in the stored instance, 9, and not to the default
    // destination of the tick requests.
    game.client.RequestGameInstance();
    const std::vector<Sent> sent = game.server.Received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header.commandId, static_cast<uint32_t>(CommandID::GameInstanceRequest));
    EXPECT_EQ(sent[0].header.flag, 1);
    EXPECT_EQ(sent[0].destination, 9u);
}

// The server refuses a request from a client it has not added yet, so an unanswered request
// goes out again, the very same record, every quarter second of client time until the answer
// comes; a client that never gets one gives up after 40 sends and says so once.
TEST(GameClient, AnUnansweredGameInstanceRequestIsAskedAgainUntilAnsweredOrGivenUp) {
    // An eighth of a second is exact in binary floating point, so two frames make precisely one
    // resend interval and the send counts do not hang on rounding.
    constexpr float kFrame = 0.125f;
    struct Row {
        const char* name;
        int answerBeforeFrame; // -1: never
        int frames;
        // Counts the first send too. An answer before frame 7 comes after 0.875 s, with resends at
        // 0.25, 0.5 and 0.75 s, so 4 in all.
        int sends;
        int failures;
    };
    // In the last row the fortieth send falls at 39 times 0.25, or 9.75 s. The 100 frames cover
    // 12.5 s, which leaves time to give up and to show that nothing is sent or reported
    // afterwards.
    const Row rows[] = {
        {"answered before the first resend", 1, 40, 1, 0},
        {"answered after three resends", 7, 40, 4, 0},
        {"never answered", -1, 100, GameInstanceRequest::kMaxSends, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Zavediduver::LogCapture log(Zavediduver::Logger::ERROR);
        GameClient game;
        GameInstance instance;
        instance.hostId = 9;
        game.client.SetGameInstance(instance);
        int failures = 0;
        game.client.SetGameInstanceFailureCallback([&] { ++failures; });
        game.client.RequestGameInstance();
        std::vector<Zavediduver::ClientData> requests;
        // Drains the queue after every frame but keeps only the instance requests, because the
        // ordinary tick requests run in between. Whole records are kept so that the raw payloads
        // can be compared.
        const auto take = [&] {
            Zavediduver::ClientData data;
            while (game.fromClient.pop(data)) {
                Zavediduver::ByteReader in(data.payload.data(), data.payload.size());
                if (Halvo::CommandHeader::Deserialize(in).commandId ==
                    static_cast<uint32_t>(CommandID::GameInstanceRequest)) {
                    requests.push_back(data);
                }
            }
        };
        for (int frame = 0; frame < row.frames; ++frame) {
            if (frame == row.answerBeforeFrame) {
                game.server.Send(CommandID::GameInstanceResponse, testing::BytesOf(instance));
            }
            game.client.Update(kFrame);
            take();
        }
        ASSERT_EQ(requests.size(), static_cast<std::size_t>(row.sends));
        for (const Zavediduver::ClientData& request : requests) {
            EXPECT_EQ(request.payload, requests[0].payload) << "the same bytes, number and all";
            EXPECT_EQ(request.destination, 9u);
            EXPECT_EQ(request.reliable, 1);
        }
        EXPECT_EQ(failures, row.failures);
        // The wait is over in every row, whether an answer or giving up ended it.
        EXPECT_EQ(game.client.GetGameInstanceRequest().IsWaiting(), false);
        // The message spells out the 40, while the row uses kMaxSends, so changing that constant
        // means changing this text too.
        const std::vector<std::string> expected =
            row.failures == 0
                ? std::vector<std::string>{}
                : std::vector<std::string>{"ERROR: The game server did not answer "
                                           "the game instance request, sent 40 times"};
        EXPECT_EQ(log.Messages(), expected);
    }
}

TEST(GameClient, RecordsThatMakeNoCommandAreDroppedAndPlayGoesOn) {
    Zavediduver::LogCapture log(Zavediduver::Logger::CRITICAL);
    GameClient game;
    // Five bytes end before a command header is complete, so this record cannot even be assigned
    // to a command.
    game.server.SendRaw(Bytes().U32(1).U8(2));
    // A complete header with an id that makes no command. The source is set to 6 so that the
    // logged line can be seen to name the client from the header.
    game.server.Send(static_cast<CommandID>(7), {}, 1, 6);
    GameState cut = At(1, {1.0f, 1.0f});
    Zavediduver::Buffer bytes = testing::BytesOf(cut);
    // Three bytes are missing at the end, so the state starts out valid and breaks off while being
    // read. It must not reach the state buffer half filled.
    bytes.resize(bytes.size() - 3);
    game.server.Send(CommandID::StateSyncResponse, bytes, 0);
    // The valid record comes last: its player appears only if the three bad ones before it did not
    // stop the loop over the queue.
    game.server.Send(CommandID::AddPlayer, Player(2, "Ada", 0, 0));
    game.client.Update(0.0f);
    EXPECT_EQ(game.notifier.heard, (std::vector<std::string>{"enter 2"}));
    EXPECT_EQ(game.client.GetGameStateBuffer().Size(), 0u);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "CRITICAL: Invalid incoming client command data from client 6"}));
}

TEST(GameClient, TheExitStopsTheClockAndTheExitTimerFiresOnce) {
    GameClient game;
    // No snapshot or join has arrived yet. Configuring the client was enough to make the local
    // player known to units, player details and inputs.
    EXPECT_TRUE(game.client.GetSteerableUnitManager().HasClient(Self));
    EXPECT_TRUE(game.client.GetPlayerInfoManager().HasPlayerInfo(Self));
    EXPECT_TRUE(game.inputs.HasClient(Self));
    int exits = 0;
    game.client.SetExitCallback([&exits] { ++exits; });
    // Only the local unit is watched: another player's exit is not the end of this game.
    game.client.AddClientID(4);
    PlayerStateManager& other =
        game.client.GetSteerableUnitManager().GetUnit(4).steerable.GetStateManager();
    // The exit state is put directly on the other player's unit, and the half second that follows
    // gives the timer the chance to react to it wrongly.
    other.SetOvertakeState(PlayerState::Exit);
    game.client.Update(0.5f);
    EXPECT_EQ(exits, 0);
    // Discards the tick requests of the long frame above, so that the next read holds only the
    // exit request.
    game.server.Received();
    game.client.SetNextUpdateRequestID(CommandID::PlayerExit);
    game.client.Update(0.03f);
    const std::vector<Sent> sent = game.server.Received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header.commandId, static_cast<uint32_t>(CommandID::PlayerExit));
    EXPECT_EQ(sent[0].header.flag, 1);
    // A whole second would normally bring many requests, so an empty queue shows that the request
    // clock has stopped for good.
    game.client.Update(1.0f);
    EXPECT_TRUE(game.server.Received().empty()) << "no request follows the exit";

    // The server's snapshots show the unit in the exit until the timer fires.
    game.server.Snapshot(At(1, {0.0f, 0.0f}, PlayerState::Exit), Money(Self, 0));
    game.server.Snapshot(At(2, {0.0f, 0.0f}, PlayerState::Exit), Money(Self, 0));
    // Playback needs two snapshots to start, hence the pair above. The frames then cover 0.3 s:
    // the exit timer still runs although requests have stopped, and it fires once even though the
    // unit stays in the exit state.
    for (int frame = 0; frame < 10; ++frame) {
        game.client.Update(0.03f);
    }
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(game.client.GetExiter().Exited());
}

TEST(GameClient, LoadsTheWholeWorldOfTheMap) {
    GameClient game;
    const Zavediduver::Buffer map = BuildDemoMap().BuildBytes();
    // Built from the whole byte range, so zero bytes inside the map do not cut it short.
    std::istringstream stream(std::string(map.begin(), map.end()));
    game.client.LoadMap(stream);
    // Each trap element of the map file must have become one live trap.
    EXPECT_EQ(game.client.GetInteractiveMapComponents().traps.size(),
              game.client.GetMapComponents().trapElements.size());
    // Without this check the comparison above would also pass for a map with no traps, as 0 equals
    // 0.
    EXPECT_FALSE(game.client.GetInteractiveMapComponents().traps.empty());
    EXPECT_FALSE(game.client.GetInteractiveMapComponents().interactiveElements.empty());
    EXPECT_FALSE(game.client.GetNumberedElementManager().GetElements().empty());
    // Repeated calls must return the same object, so the getter may not build a new spawner each
    // time.
    EXPECT_EQ(&game.client.GetTrapSpawner(), &game.client.GetTrapSpawner());
}

} // namespace
} // namespace Zaro
