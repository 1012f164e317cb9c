// A client's state request or input command on the server: its acknowledgement, its new
// inputs applied to its unit, the step it allows, and the snapshot it is answered with.
#include "core/elements/secondary/SecondarySteerableUnitManager.h"
#include "core/elements/triggers/InputResult.h"
#include "core/level/format/MapProperties.h"
#include "core/session/input/InputAckTracker.h"
#include "core/session/input/InputConfirmationCommand.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/records/GameInstance.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/scores/ScoreKeeperManager.h"
#include "core/session/server/MultiClientTickTracker.h"
#include "core/session/server/ServerSimulationUpdater.h"
#include "core/session/snapshots/GameStateGenerator.h"
#include "core/session/snapshots/GameStatePacker.h"
#include "core/session/snapshots/MultiClientCommandPusher.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/session/SessionLevel.h"
#include "testsupport/session/SessionWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;

// The player id, the route and the host id all differ, so a reply that used one in place of
// another would fail the checks in Request.
constexpr uint32_t Sender = 2;
constexpr uint32_t SenderRoute = 12; // the source the transport credits the sender with
constexpr uint32_t HostID = 40;

// Turns each reported result into one short text, so that a test compares a whole sequence of
// events at once. An input 1 that was reported but not executed reads "1 not run", and a result 2
// carrying the number 5 reads "2 #5".
class RecordingInputEvents : public InputEventTrigger {
public:
    void Update(InputResult* result) override {
        // Gives null for a result that carries no number, and then no "#" part is written.
        const auto* numbered = dynamic_cast<NumberInputResult*>(result);
        seen.push_back(std::to_string(result->inputId) + (result->executed ? "" : " not run") +
                       (numbered != nullptr ? " #" + std::to_string(numbered->number) : ""));
    }
    std::vector<std::string> seen;
};

// The server's parts around one client, wired as the server wires them; the tick tracker
// has no clock, so every request steps the world.
struct Server {
    // The initializers call units() and reach into world, so world has to be built before the
    // rest. The list does not decide that: members are built in the order they are declared below.
    Server()
        : world(Testing::BuildSessionLevel(2).SetGrid(MapProperties(512, 512, 16)).BuildBytes()),
          secondary(world.GetServer().GetWorld().GetGrid()),
          updater(world.GetServer().GetWorld().GetSimulator(), ticks, world.GetServer().GetTraps(),
                  world.GetServer().GetUpdater(), world.GetServer().GetTriggers().GetUpdatables(),
                  scores, secondary),
          generator(units(), world.GetServer().GetWorld().GetSimulator(), players),
          pushers(generator, outgoing), parts{instance,
                                              updater,
                                              units(),
                                              players,
                                              world.GetServer().GetDialogs(),
                                              world.GetServer().GetMap().gridMapComponents,
                                              world.GetServer().GetMap().blockableManager,
                                              inputEvents,
                                              acks,
                                              packer} {
        instance.hostId = HostID;
        generator.SetMapStateGenerator(&world.GetGenerator());
        generator.SetInputAckTracker(&acks);
        pushers.SetGameStatePacker(&packer);
        // The unit, the player record, the pusher and the tick entry all go under the same id.
        // Request and Unit look things up by Sender, so a new fixture client needs all four.
        world.GetServer().AddUnit(Sender, FPoint(100, 100));
        players.Create(Sender);
        pushers.Create(Sender);
        ticks.Create(Sender);
    }

    SteerableUnitManager& units() { return world.GetServer().GetWorld().GetUnits(); }
    SteerableUnit& Unit() { return units().GetUnit(Sender); }

    // One request numbered `number`, acknowledging `ackedTick`, carrying `states`; returns
    // the reply.
    CommandData Request(uint32_t number, uint32_t ackedTick, std::vector<InputState> states,
                        std::vector<ClientState> clients = {}) {
        // The header names the sender twice: Sender as the player whose inputs these are,
        // SenderRoute as the place the answer goes to. The checks below expect the reply at
        // SenderRoute.
        Halvo::CommandHeader header(Sender, static_cast<uint32_t>(CommandID::Input), number, 0, 0);
        header.routeSource = SenderRoute;
        header.routeDestination = HostID;
        GameState state;
        state.tick = ackedTick;
        state.inputStates = std::move(states);
        state.clientStates = std::move(clients);
        // Execute does all the work before it returns, so the reply can be taken from the queue
        // straight away.
        InputConfirmationCommand(CommandData(header, std::move(state)), pushers.GetPusher(Sender),
                                 parts)
            .Execute();
        EXPECT_EQ(outgoing.read_available(), 1u);
        // Copied, not referenced, because the next line removes the element from the queue.
        // Popping also keeps the count at one for the next request of the same test.
        const Zavediduver::ClientData message = outgoing.front();
        outgoing.pop();
        EXPECT_EQ(message.source, HostID);
        EXPECT_EQ(message.destination, SenderRoute);
        // The payload is read with the client's readers, so the tests judge the reply as a client
        // would decode it. The reader is given a pointer into message, which has to stay alive
        // until decoding is done.
        Zavediduver::ByteReader in(message.payload.data(), message.payload.size());
        return CommandData::Deserialize(in, world.GetClientReaders());
    }

    // Declaration order matters here. Later members are constructed from earlier ones: the updater
    // from ticks, scores and secondary, the generator from players, pushers from the generator and
    // outgoing, and parts from nearly all of them. Moving one up past something it uses would hand
    // it an object that is not built yet.
    Testing::SessionWorld world;
    SecondarySteerableUnitManager secondary;
    MultiClientTickTracker ticks;
    ScoreKeeperManager scores;
    ServerSimulationUpdater updater;
    PlayerInfoManager players;
    InputAckTracker acks;
    GameStateGenerator generator;
    GameStatePacker packer;
    Zavediduver::ClientDataQueue outgoing{8};
    MultiClientCommandPusher pushers;
    GameInstance instance;
    RecordingInputEvents inputEvents;
    InputConfirmationCommand::Parts parts;
};

InputData Input(InputID kind, FPoint point = FPoint()) {
    return InputData(kind, point);
}

// The expected texts are the numeric input ids, in the order the inputs were sent. The stepping
// flag is the unit's state after the whole request: in the first row up is pressed and cancelled
// but right stays held, so it still steps, while in the second both directions are cancelled.
TEST(InputConfirmation, EachInputKindActsOnTheSendersUnitAndReachesTheInputEvents) {
    struct Row {
        std::string name;
        std::vector<InputData> inputs;
        std::vector<std::string> events;
        bool stepping;
    };
    // No dialogue has been played in the third row, and both dialogue inputs are reported under id
    // 2 with the number 4294967295. The value 99 is cast in to reach the path for a kind the
    // server does not know.
    const std::vector<Row> rows = {
        {"steps and their cancels",
         {Input(InputID::StepUp), Input(InputID::CancelStepUp), Input(InputID::StepRight)},
         {"4", "5", "8"},
         true},
        {"every step cancelled",
         {Input(InputID::StepDown), Input(InputID::StepLeft), Input(InputID::CancelStepDown),
          Input(InputID::CancelStepLeft)},
         {"6", "10", "7", "11"},
         false},
        {"a dialogue stop names the last played dialogue",
         {Input(InputID::StopDialog), Input(InputID::ContinueDialog)},
         {"2 #4294967295", "2 #4294967295"},
         false},
        {"an unknown kind is reported as run", {Input(static_cast<InputID>(99))}, {"99"}, false},
        {"the stick", {Input(InputID::Joystick, FPoint(1, 0))}, {"13"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new server, since a step left held by one row would change the stepping
        // state of the next.
        Server server;
        server.Request(0, 0, {InputState(Sender, 1, row.inputs)});
        EXPECT_EQ(server.inputEvents.seen, row.events);
        EXPECT_EQ(server.Unit().steerer.GetStepper().IsStepping(), row.stepping);
    }
}

// Two counters are in play: the input ticks 1 and 2, which the client stamps on its inputs, and
// the world tick in the reply, which goes up with each request.
TEST(InputConfirmation, ResentInputsAreAppliedOnceAndEveryRequestIsAnsweredAfterItsStep) {
    Server server;
    const InputState first(Sender, 1, {Input(InputID::StepUp)});
    const InputState second(Sender, 2, {Input(InputID::CancelStepUp)});

    const CommandData reply = server.Request(7, 0, {first});
    EXPECT_EQ(reply.header.commandId, static_cast<uint32_t>(CommandID::StateSyncResponse));
    EXPECT_EQ(reply.header.source, Sender);
    // The request was numbered 7, and this number lets the client match the answer to it.
    EXPECT_EQ(reply.header.respondsTo, 7u);
    EXPECT_EQ(reply.header.flag, 0);
    EXPECT_EQ(reply.state.tick, 1u) << "the request let the world step first";
    ASSERT_EQ(reply.state.ackedInputTicks.size(), 1u);
    EXPECT_EQ(reply.state.ackedInputTicks[0].ticks, std::vector<uint32_t>{1});

    // The reply was lost: tick 1 comes again with tick 2.
    const CommandData again = server.Request(8, 0, {first, second});
    // The list covers both requests. Had the resent state been applied again, it would read 4, 4,
    // 5.
    EXPECT_EQ(server.inputEvents.seen, (std::vector<std::string>{"4", "5"}));
    // Tick 1 is acknowledged again although it was not applied again; without that, a client that
    // missed the first reply would go on resending it.
    EXPECT_EQ(again.state.ackedInputTicks[0].ticks, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(again.state.tick, 2u);
}

// The first two requests take the world to ticks 1 and 2. The third acknowledges 1, so its map
// state is written against tick 1 and not against the newer tick 2.
TEST(InputConfirmation, TheAcknowledgedTickBecomesTheReplysBase) {
    Server server;
    server.Request(0, 0, {});
    server.Request(1, 0, {});
    const CommandData delta = server.Request(2, 1, {});
    EXPECT_EQ(delta.state.mapState.baseTick, 1u);
    // No snapshot was made for tick 77, so the base stays at the last good acknowledgement, 1.
    const CommandData unknown = server.Request(3, 77, {});
    EXPECT_EQ(unknown.state.mapState.baseTick, 1u) << "a tick never sent changes nothing";
}

// Both taps travel in one input state, so the points must stay with their own inputs. The unit
// starts at (100, 100), 200 away from either point, and the points lie about 283 apart, so ending
// near one rules out the other.
TEST(InputConfirmation, ATapMovesTowardsThePointOfThatInput) {
    Server server;
    const FPoint first(100, 300);
    const FPoint last(300, 100);
    server.Request(
        0, 0,
        {InputState(Sender, 1, {Input(InputID::MoveTo, first), Input(InputID::MoveTo, last)})});
    EXPECT_EQ(server.inputEvents.seen, (std::vector<std::string>{"1", "1"}));
    // The world is stepped directly, with no further requests: the movement goes on from the one
    // command.
    for (int step = 0; step < 300; ++step) {
        server.world.GetServer().Step();
    }
    const FPoint at = server.Unit().steerable.GetPosition();
    const auto distance = [&](FPoint to) { return std::hypot(at.x - to.x, at.y - to.y); };
    EXPECT_LT(distance(last), 32.0f);
    EXPECT_GT(distance(first), 100.0f);
}

TEST(InputConfirmation, AnExitingUnitIsNotMovedAndPointsThatAreNotFiniteAreRefused) {
    Server server;
    server.Unit().steerable.GetStateManager().SetOvertakeState(PlayerState::Exit);
    // Set up before the request so that it catches what the request logs.
    Zavediduver::LogCapture log;
    const CommandData reply =
        server.Request(0, 0,
                       {InputState(Sender, 1,
                                   {Input(InputID::MoveTo, FPoint(300, 100)),
                                    Input(InputID::Joystick,
                                          FPoint(std::numeric_limits<float>::infinity(), 0))})});
    // Only the tap shows up, marked as not run. The stick input is refused before it reaches the
    // events, so there is no entry for 13.
    EXPECT_EQ(server.inputEvents.seen, std::vector<std::string>{"1 not run"});
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{
                  "WARN: refused input 13 of client 2 at input tick 1: its point is not finite"});
    EXPECT_EQ(reply.state.ackedInputTicks[0].ticks, std::vector<uint32_t>{1})
        << "acknowledged all the same";
}

TEST(InputConfirmation, TheSendersCharacterIsTakenFromItsOwnClientState) {
    Server server;
    ClientState own;
    own.clientId = Sender;
    own.character.colour = 4;
    ClientState other;
    other.clientId = 9;
    other.character.colour = 1;
    // The other client's state comes first, so code that simply took the first entry would give
    // colour 1.
    server.Request(0, 0, {}, {other, own});
    EXPECT_EQ(server.players.GetPlayerInfo(Sender).character.colour, 4);
}

} // namespace
} // namespace Zaro
