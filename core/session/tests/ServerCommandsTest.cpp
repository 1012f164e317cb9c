// The server's commands and its intake, driven through a server's queues on one thread: a
// record goes in, one command pass runs, and what the server sent comes out.
#include "core/level/format/MapProperties.h"
#include "core/session/protocol/AddPlayerHeader.h"
#include "core/session/protocol/ClientAddPlayerHeader.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/records/GameInstance.h"
#include "core/session/scores/DeathScoreKeeper.h"
#include "core/session/scores/LimitedLivesSK.h"
#include "core/session/scores/TimerScoreKeeper.h"
#include "core/session/server/ZaroServer.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/session/SessionLevel.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;

// The destination Send puts on its records.
constexpr uint32_t HostID = 0;

// One record the server sent, with its header already split from the payload.
struct Sent {
    uint32_t source;
    uint32_t destination;
    Halvo::CommandHeader header;
    Zavediduver::Buffer payload;

    // Gives the command id and the two ends as text, such as "8 0->0", so that a whole list
    // compares at once and reads well on failure. Payload and number are left out; tests check
    // them apart.
    std::string Route() const {
        std::ostringstream text;
        text << header.commandId << ' ' << source << "->" << destination;
        return text.str();
    }
};

Zavediduver::Buffer Bytes(const Zavediduver::Serializable& record) {
    Zavediduver::BinaryStream stream;
    record.Serialize(stream);
    return stream.MoveBuffer();
}

Zavediduver::Buffer U32(uint32_t value) {
    Zavediduver::BinaryStream stream;
    stream.WriteValue(value);
    return stream.MoveBuffer();
}

// A server over a small imported level, its clock running, never started on a thread.
struct Server {
    explicit Server(std::vector<uint32_t> clients) {
        const Zavediduver::Buffer map = Testing::BuildSessionLevel(2)
                                            .SetGrid(MapProperties(512, 512, 16))
                                            .SetSpawnPoint(Point(2, 3))
                                            .BuildBytes();
        Zavediduver::ByteReader in(map.data(), map.size());
        server.LoadMap(in);
        // The keeper test sleeps 31 ms between its ticks to get just past this step of 0.03.
        server.SetTickTimeDelta(0.03f);
        server.GetTimer().Start();
        for (const uint32_t client : clients) {
            server.AddClient(client);
        }
        // A tick in the millisecond a client joined is no tick.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // One record from `source`, its header naming `headerSource`; then one command pass.
    std::vector<Sent> Send(uint32_t source, uint32_t headerSource, CommandID id,
                           const Zavediduver::Buffer& payload = {}, uint32_t number = 1) {
        // Two ids name the sender: the record's source is where it came from, the header's is what
        // it claims. They are passed apart so that a test can make them disagree.
        Halvo::CommandHeader header(headerSource, static_cast<uint32_t>(id), number, 0, 0);
        Zavediduver::BinaryStream stream;
        // The header goes in front of the payload, the same layout that Drain takes apart.
        header.Serialize(stream);
        stream.Write(payload.data(), static_cast<unsigned int>(payload.size()));
        Zavediduver::ClientData record{source, HostID, 0, stream.MoveBuffer()};
        EXPECT_TRUE(toServer.push(record));
        // Runs on the calling thread, so every answer is in the queue when Drain starts. Draining
        // it completely means the next Send returns its own answers only.
        server.ExecuteCommands();
        return Drain();
    }

    // A state update of client `id`, so that it has ticked.
    void Tick(uint32_t id) {
        GameState state;
        // A client's first number is 1, as a new map entry starts at 0, and it rises with each
        // tick. The answers are dropped, which keeps them out of what a later Send returns.
        Send(id, id, CommandID::StateUpdate, Bytes(state), ++m_numbers[id]);
    }

    std::vector<Sent> Drain() {
        std::vector<Sent> sent;
        while (fromServer.read_available() > 0) {
            // A reference into the queue, so everything needed from the record must be copied out
            // before the pop.
            const Zavediduver::ClientData& record = fromServer.front();
            Zavediduver::ByteReader in(record.payload.data(), record.payload.size());
            // Reading the header moves the reader past it; the bytes that remain are the payload.
            const Halvo::CommandHeader header = Halvo::CommandHeader::Deserialize(in);
            sent.push_back({record.source, record.destination, header,
                            Zavediduver::Buffer(in.Current(), in.Current() + in.Remaining())});
            fromServer.pop();
        }
        return sent;
    }

    // Keeps the order of sending, so comparing routes also checks which record went out first.
    static std::vector<std::string> Routes(const std::vector<Sent>& sent) {
        std::vector<std::string> routes;
        for (const Sent& one : sent) {
            routes.push_back(one.Route());
        }
        return routes;
    }

    // The queues come before the server built on them, so they are also destroyed after it.
    Zavediduver::ClientDataQueue toServer{64};
    Zavediduver::ClientDataQueue fromServer{64};
    ZaroServer server{toServer, fromServer};
    // The last record number Tick used for each client.
    std::map<uint32_t, uint32_t> m_numbers;
};

// The nickname follows from the id, "p5" for client 5, so a test can tell whose info arrived. The
// position matters only to spawn type 2.
AddPlayerHeader Joining(uint32_t id, uint8_t spawnType, Point position = Point()) {
    return AddPlayerHeader(spawnType, position,
                           PlayerInfo(id, 5, std::string("p").append(std::to_string(id))));
}

TEST(ServerCommands, AnAddedPlayerSpawnsWhereItsSpawnTypeSays) {
    struct Row {
        std::string name;
        uint8_t spawnType;
        Point position;
        bool warned;
    };
    const std::vector<Row> rows = {
        {"level start", 0, Point(), false},
        {"on the first unit", 1, Point(), false},
        {"at the header's position", 2, Point(160, 96), false},
        {"nearest checkpoint is the level start, with a warning", 3, Point(), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set up before the server, so that it catches what is logged from its construction on.
        Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
        Server server({0});
        SteerableUnit& first = server.server.GetSteerableUnitManager().GetUnit(0);
        // Moved off its own spawn, so that spawning on the first unit cannot be mistaken for
        // spawning at the level start.
        first.steerable.SetPosition(FPoint(300, 200));
        server.Send(0, 0, CommandID::AddPlayer, Bytes(Joining(5, row.spawnType, row.position)));
        SteerableUnit& unit = server.server.GetSteerableUnitManager().GetUnit(5);
        const Point start = server.server.GetCheckpointManager().GetDefaultSpawnPoint(&unit);
        // Types 0 and 3 both expect the level start. It is counted in cells and a unit's position
        // is not, hence the factor of 64: cell (2, 3) is position (128, 192).
        const FPoint expected = row.spawnType == 1   ? FPoint(300, 200)
                                : row.spawnType == 2 ? FPoint(160, 96)
                                                     : FPoint(static_cast<float>(start.x) * 64.0f,
                                                              static_cast<float>(start.y) * 64.0f);
        EXPECT_EQ(unit.steerable.GetPosition(), expected);
        EXPECT_EQ(server.server.GetPlayerInfoManager().GetPlayerInfo(5).nickname, "p5");
        EXPECT_TRUE(server.server.GetGameInstance().clientIds.contains(5));
        const std::vector<std::string> messages = log.Messages();
        const bool warned = std::any_of(messages.begin(), messages.end(), [](const auto& line) {
            return line.find("nearest checkpoint") != std::string::npos;
        });
        // Compared both ways, so the other spawn types must not log this warning.
        EXPECT_EQ(warned, row.warned);
    }
}

TEST(ServerCommands, AddingAPlayerTellsTheTickedClientsThenConfirmsToTheHost) {
    Server server({0, 1});
    server.Tick(0);
    const std::vector<Sent> sent =
        server.Send(0, 0, CommandID::AddPlayer, Bytes(Joining(5, 2, Point(160, 96))), 7);
    // Client 1 is connected but has not ticked, so it gets no notice. Command 8 is the notice and
    // 42 the confirmation, in that order.
    ASSERT_EQ(Server::Routes(sent), (std::vector<std::string>{"8 0->0", "42 0->0"}));
    Zavediduver::ByteReader notice(sent[0].payload.data(), sent[0].payload.size());
    // The notice carries the place where the player was put, next to its info.
    EXPECT_EQ(ClientAddPlayerHeader::Deserialize(notice),
              ClientAddPlayerHeader(Joining(5, 2).player, Point(160, 96)));
    // The confirmation repeats the number of the request, the 7 passed to Send, and its payload is
    // the new player's id.
    EXPECT_EQ(sent[1].header.respondsTo, 7u);
    EXPECT_EQ(sent[1].payload, U32(5));

    // Again: the client exists, nothing is sent.
    EXPECT_TRUE(server.Send(0, 0, CommandID::AddPlayer, Bytes(Joining(5, 0)), 8).empty());
}

TEST(ServerCommands, AnExitingPlayerIsConfirmedAndTheOthersAreTold) {
    Server server({0, 1, 2});
    server.Tick(0);
    server.Tick(1);
    const std::vector<Sent> sent = server.Send(2, 2, CommandID::PlayerExit);
    // The leaver gets its confirmation first, then each remaining client that has ticked is told,
    // and last client 0 receives the updated instance. The payload of command 9 is the id that
    // left.
    ASSERT_EQ(Server::Routes(sent),
              (std::vector<std::string>{"14 0->2", "9 0->0", "9 0->1", "26 0->0"}));
    EXPECT_EQ(sent[1].payload, U32(2));
    Zavediduver::ByteReader instance(sent[3].payload.data(), sent[3].payload.size());
    EXPECT_EQ(GameInstance::Deserialize(instance).clientIds, (std::set<uint32_t>{0, 1}));
    EXPECT_FALSE(server.server.GetSteerableUnitManager().HasClient(2));
}

// Client 0's pusher carries the server's replies; the exit of client 0 itself must still be
// confirmed, or its game never ends.
TEST(ServerCommands, TheExitOfClientZeroIsConfirmedThroughItsOwnPusher) {
    Server server({0, 1});
    server.Tick(0);
    server.Tick(1);
    const std::vector<Sent> sent = server.Send(0, 0, CommandID::PlayerExit);
    // The leaver is not told of its own exit, so command 9 goes to client 1 only. The instance
    // still goes to client 0, though it lists only client 1 by then.
    ASSERT_EQ(Server::Routes(sent), (std::vector<std::string>{"14 0->0", "9 0->1", "26 0->0"}));
    EXPECT_EQ(sent[1].payload, U32(0));
    Zavediduver::ByteReader instance(sent[2].payload.data(), sent[2].payload.size());
    EXPECT_EQ(GameInstance::Deserialize(instance).clientIds, (std::set<uint32_t>{1}));
    EXPECT_FALSE(server.server.GetSteerableUnitManager().HasClient(0));
}

// Every snapshot carries the acknowledged input ticks of each client; one that left is no
// longer among them.
TEST(ServerCommands, AClientThatLeftIsNoLongerAcknowledgedInTheSnapshots) {
    Server server({0, 1, 2});
    server.Tick(0);
    server.Tick(1);
    server.Tick(2);
    // Three clients have ticked and so could be acknowledged; after this exit clients 0 and 2
    // remain, which gives the count of 2 expected below.
    server.Send(1, 1, CommandID::PlayerExit);
    GameState state;
    const std::vector<Sent> sent = server.Send(0, 0, CommandID::StateUpdate, Bytes(state), 9);
    ASSERT_EQ(Server::Routes(sent), std::vector<std::string>{"3 0->0"});
    // The game state begins with its tick and the counts of client states, input states and
    // acknowledged entries.
    Zavediduver::ByteReader in(sent[0].payload.data(), sent[0].payload.size());
    // The fields are read in the order they were written, so each skip of 4 bytes is needed to
    // reach the next count.
    in.Skip(4, "tick");
    EXPECT_EQ(in.Read<uint32_t>("client states"), 2u);
    in.Skip(4, "input states");
    EXPECT_EQ(in.Read<uint32_t>("acknowledged entries"), 2u);
}

// The client ids in a keeper's block of u32 n, then n entries of a u32 id and `width` bytes.
std::vector<uint32_t> BlockClients(ScoreKeeper& keeper, size_t width) {
    Zavediduver::BinaryStream stream;
    keeper.SerializeScore(stream);
    Zavediduver::ByteReader in(stream.GetBuffer().data(), stream.GetBuffer().size());
    // The count sizes the vector and the loop then fills it, keeping the order of the block.
    std::vector<uint32_t> clients(in.Read<uint32_t>("count"));
    for (uint32_t& client : clients) {
        client = in.Read<uint32_t>("client");
        // The width must match the keeper's score, 8 bytes for the timer and 4 for lives and
        // deaths; otherwise the next id would be read from the wrong place.
        in.Skip(width, "score");
    }
    return clients;
}

// The keepers a scene adds by hand hold the units they were given; once the client has left,
// the steps that follow must not reach its freed unit.
TEST(ServerCommands, AClientThatLeftIsForgottenByEveryKeeper) {
    Server server({0, 1});
    SteerableUnitManager& units = server.server.GetSteerableUnitManager();
    auto timer = std::make_unique<TimerScoreKeeper>(server.server.GetTimer());
    auto lives = std::make_unique<LimitedLivesSK>();
    // Added as a plain keeper, as the single-player session adds it.
    auto deaths = std::make_unique<DeathScoreKeeper>(units);
    // The timer and lives keepers get the unit's address, while the death keeper gets only the id
    // and finds the unit through the manager it was built with.
    for (const uint32_t client : {0u, 1u}) {
        timer->AddPlayer(client, &units.GetUnit(client));
        lives->AddPlayer(client, &units.GetUnit(client));
        deaths->Create(client);
    }
    struct Kept {
        const char* name;
        ScoreKeeper* keeper;
        size_t width;
    };
    // The plain pointers are taken before the moves below, which leave timer, lives and deaths
    // empty. They are used for reading the blocks once the server has the keepers.
    const Kept kept[] = {
        {"timer", timer.get(), 8}, {"lives", lives.get(), 4}, {"deaths", deaths.get(), 4}};
    std::unique_ptr<ScoreKeeper> keepers[] = {std::move(timer), std::move(lives),
                                              std::move(deaths)};
    for (std::unique_ptr<ScoreKeeper>& keeper : keepers) {
        server.server.AddScoreKeeper(keeper);
    }
    server.Tick(0);
    server.Tick(1);
    server.Send(1, 1, CommandID::PlayerExit);
    for (int tick = 0; tick < 3; ++tick) {
        // The server's timer follows real time here, so each round must wait longer than one step
        // for the keepers to be updated after the exit.
        std::this_thread::sleep_for(std::chrono::milliseconds(31));
        server.Tick(0);
    }
    for (const Kept& one : kept) {
        SCOPED_TRACE(one.name);
        // Client 0 must still be there: a keeper that dropped everyone would fail as well.
        EXPECT_EQ(BlockClients(*one.keeper, one.width), std::vector<uint32_t>{0});
    }
}

TEST(ServerCommands, GameReadyCreatesLateJoinersAndTakesTheHostsInstance) {
    Server server({0});
    GameInstance ready;
    ready.instanceId = 77;
    // Clients 3 and 4 have no unit yet, as the server was built with client 0 only.
    ready.clientIds = {0, 3, 4};
    const std::vector<Sent> sent = server.Send(0, 0, CommandID::GameReady, Bytes(ready));
    ASSERT_EQ(Server::Routes(sent), (std::vector<std::string>{"41 0->0"}));
    EXPECT_TRUE(server.server.GetSteerableUnitManager().HasClient(3));
    EXPECT_TRUE(server.server.GetSteerableUnitManager().HasClient(4));
    // The instance is taken over as a whole, its id 77 included, not just its list of clients.
    EXPECT_EQ(server.server.GetGameInstance(), ready);
}

TEST(ServerCommands, AnInstanceRequestEntersTheClientBeforeAnswering) {
    Server server({0, 6});
    GameInstance without;
    without.clientIds = {0};
    // Client 6 has a unit but is missing from the instance, so its presence in the answer can only
    // come from the request.
    server.server.SetGameInstance(without);
    const std::vector<Sent> sent = server.Send(6, 6, CommandID::GameInstanceRequest);
    ASSERT_EQ(Server::Routes(sent), (std::vector<std::string>{"12 0->6"}));
    Zavediduver::ByteReader instance(sent[0].payload.data(), sent[0].payload.size());
    EXPECT_EQ(GameInstance::Deserialize(instance).clientIds, (std::set<uint32_t>{0, 6}));
}

TEST(ServerIntake, EachRecordIsBuiltOrRefusedWithItsLogLine) {
    struct Row {
        std::string name;
        uint32_t source;
        uint32_t headerSource;
        CommandID id;
        Zavediduver::Buffer payload;
        std::vector<std::string> answers; // what the server sends back
        std::string logged;               // a line the log holds; empty for none expected
    };
    GameState state;
    // Sources 0, 1 and 3 are treated as local, 10 to 12 as remote. A local source may name another
    // client, and the answer goes back to the record's source: "12 0->1" although the header says
    // 11. A remote one must name itself, and is refused a host command even with a complete
    // payload. The payload {1, 2} is cut short because the command reads a u32.
    const std::vector<Row> rows = {
        {"a local client's request", 0, 0, CommandID::StateUpdate, Bytes(state), {"3 0->0"}, ""},
        {"a local client may name any client",
         1,
         11,
         CommandID::GameInstanceRequest,
         {},
         {"12 0->1"},
         ""},
        {"a remote client as itself", 11, 11, CommandID::Input, Bytes(state), {"3 0->11"}, ""},
        {"a remote client without a unit",
         10,
         10,
         CommandID::GameInstanceRequest,
         {},
         {},
         "WARN: invalid clientID 10 attempting to execute command, thus blocked"},
        {"a remote client naming another",
         12,
         11,
         CommandID::PlayerExit,
         {},
         {},
         "WARN: refused command 9 from client 12 claiming source 11"},
        {"a host command from a remote client",
         11,
         11,
         CommandID::SetGameHostID,
         U32(7),
         {},
         "WARN: refused command 10 from client 11: only the host sends it"},
        {"an id the server does not take",
         0,
         0,
         CommandID::StateSyncResponse,
         {},
         {},
         "CRITICAL: Invalid commandID from packet data 3"},
        {"a payload cut short",
         0,
         0,
         CommandID::SetGameHostID,
         {1, 2},
         {},
         "ERROR: dropped command record from client 0: "},
        {"a client without a state pusher",
         3,
         3,
         CommandID::GameInstanceRequest,
         {},
         {},
         "ERROR: dropped command record from client 3: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
        // Clients 3 and 10 are left out on purpose. The first is dropped with an error when its
        // request needs a state pusher, the second is blocked beforehand with a warning.
        Server server({0, 1, 11, 12});
        const std::vector<Sent> sent =
            server.Send(row.source, row.headerSource, row.id, row.payload);
        // Refused rows expect an empty list, so nothing may be sent back to the sender or to
        // anyone else.
        EXPECT_EQ(Server::Routes(sent), row.answers);
        const std::vector<std::string> messages = log.Messages();
        if (!row.logged.empty()) {
            EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const std::string& line) {
                // Matches the start of a line only, because the dropped records' lines go on with
                // a reason that the rows do not spell out.
                return line.rfind(row.logged, 0) == 0;
            })) << testing::PrintToString(messages);
        }
    }
}

TEST(ServerIntake, AnAddedRemotePlayerSpeaksOnlyFromItsOwnSource) {
    Zavediduver::LogCapture log(Zavediduver::Logger::WARN);
    Server server({0, 16});
    // Client 15 is unknown to the server until the host adds it here; from then on its own records
    // are answered.
    server.Send(0, 0, CommandID::AddPlayer, Bytes(Joining(15, 0)));
    GameState state;
    EXPECT_EQ(Server::Routes(server.Send(15, 15, CommandID::StateUpdate, Bytes(state))),
              (std::vector<std::string>{"3 0->15"}));
    // Client 16 is connected itself, yet it may not speak for 15, even with a well-formed state
    // update.
    EXPECT_TRUE(server.Send(16, 15, CommandID::StateUpdate, Bytes(state)).empty());
    // Once it has left, its id is nobody's until added again.
    server.Send(15, 15, CommandID::PlayerExit, {}, 2);
    EXPECT_FALSE(server.server.GetSteerableUnitManager().HasClient(15));
    const std::vector<std::string> messages = log.Messages();
    // The whole line has to match here, and it names both the real source and the claimed one.
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "WARN: refused command 1 from client 16 claiming source 15"),
              messages.end());
}

} // namespace
} // namespace Zaro
