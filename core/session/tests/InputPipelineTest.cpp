// The road of an input from the scene to the server's simulation: pending inputs, input
// ticks, resending until acknowledged, and the server taking each tick once. The channel
// test drives the client's state generator and pusher, the real command numbering and the
// executor's highest-first rule over a channel that loses, reorders and repeats messages both
// ways.
#include "core/session/input/FiniteInputs.h"
#include "core/session/input/InputAckTracker.h"
#include "core/session/input/InputCommand.h"
#include "core/session/input/InputManager.h"
#include "core/session/input/InputSendTracker.h"
#include "core/session/input/NonexistantInputClientIDException.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/records/GameState.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/snapshots/GSCommandPusher.h"
#include "core/session/snapshots/GameStateGenerator.h"
#include "core/units/SteerableSimulator.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/commands/CommandExecutor.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/commands/IncomingCommand.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using Zavediduver::ClientData;
using Zavediduver::ClientDataQueue;

// Host is the destination of the commands and the source of the replies in the channel test; the
// numbering test passes 7 instead, to see that the destination it is given is the one used.
constexpr uint32_t ClientID = 3;
constexpr uint32_t Host = 0;

// The x value serves as a label, which makes each tap distinguishable. The channel test uses the
// running index, and whole numbers up to 10000 are exact in a float, so comparing two lists checks
// their order as well as their content.
InputData Tap(float x) {
    return InputData(InputID::MoveTo, FPoint(x, 1.0f));
}

// The client's side: its input manager, send tracker, state generator and pusher, wired as
// the game client wires them.
struct Client {
    // The queue belongs to the caller and must outlive the client, because the pusher writes to
    // it. The inputs.Create call has to come before any AddInputData, which throws for a client
    // that was never created.
    explicit Client(ClientDataQueue& outgoing)
        : generator(units, simulator, players), pusher(generator, outgoing) {
        inputs.Create(ClientID);
        generator.SetInputManager(&inputs);
        generator.SetInputSendTracker(&sent);
        pusher.SetClientID(ClientID);
    }

    // The generator is built from units, simulator and players, and the pusher from the generator,
    // so they must stay declared in this order.
    SteerableUnitManager units;
    SteerableSimulator simulator;
    PlayerInfoManager players;
    InputManager inputs;
    InputSendTracker sent;
    GameStateGenerator generator;
    GSCommandPusher pusher;
};

std::vector<InputState> StatesOf(const ClientData& message) {
    Zavediduver::ByteReader in(message.payload.data(), message.payload.size());
    // Called only to move the reader past the header; the game state begins right after it.
    Halvo::CommandHeader::Deserialize(in);
    return GameState::Deserialize(in, {}).inputStates;
}

// The server's side of one client: takes unseen input states in the order given, records
// the inputs it applies, and answers every command with the ticks it now acknowledges.
struct Server {
    InputAckTracker acks;
    // Holds the inputs of all commands in the order they were applied, which the channel test
    // compares with the order in which the scene added them.
    std::vector<InputData> applied;
    ClientDataQueue replies{1024};
};

class InputConfirmation : public Halvo::IncomingCommand {
public:
    InputConfirmation(const Halvo::CommandHeader& header, std::vector<InputState> states,
                      Server& server)
        : IncomingCommand(header), m_states(std::move(states)), m_server(server) {}

    // Works out the new states, applies them, records the ticks, then replies. The reply goes out
    // even when nothing was new, because the client may have missed the earlier one.
    void Execute() override {
        const uint32_t client = GetHeader().source;
        // This must run before ProcessInputStates. Once the ticks are recorded they count as seen,
        // the difference would be empty and no input would be applied.
        for (const InputState& state : m_server.acks.DiffInputStates(client, m_states)) {
            for (const InputData& input : FiniteInputs(state)) {
                m_server.applied.push_back(input);
            }
        }
        // Gets every state of the message, not just the new ones, so that resent ticks stay in the
        // list that is acknowledged.
        m_server.acks.ProcessInputStates(client, m_states);
        Zavediduver::BinaryStream ticks;
        // The reply is nothing but the list of ticks, without a command header, and TicksOf reads
        // it back in the same form.
        Zavediduver::SerializeTypeIterable(ticks, m_server.acks.GetAckedTicks(client));
        m_server.replies.push(ClientData{Host, client, 0, ticks.MoveBuffer()});
    }

private:
    std::vector<InputState> m_states;
    Server& m_server;
};

// Header and state are read from one reader, so the header has to be taken first. The command
// keeps a reference to the server and must not outlive it.
std::unique_ptr<Halvo::IncomingCommand> Receive(const ClientData& message, Server& server) {
    Zavediduver::ByteReader in(message.payload.data(), message.payload.size());
    const Halvo::CommandHeader header = Halvo::CommandHeader::DeserializeReceived(message, in);
    return std::make_unique<InputConfirmation>(header, GameState::Deserialize(in, {}).inputStates,
                                               server);
}

std::vector<uint32_t> TicksOf(const ClientData& reply) {
    Zavediduver::ByteReader in(reply.payload.data(), reply.payload.size());
    std::vector<uint32_t> ticks;
    Zavediduver::DeserializeValueIterable(in, ticks);
    return ticks;
}

// Unreliable datagrams: each message is lost, repeated, or held back a few steps, which
// reorders it against the ones sent after it.
class LossyChannel {
public:
    // Loss and repeat are probabilities from 0 to 1. With {0.25, 0.2, 3} a quarter of the messages
    // vanish, one in five of the rest is sent twice, and each copy waits 0 to 3 steps.
    struct Profile {
        double loss;
        double repeat;
        int maxDelay; // steps
    };

    // Both directions draw from the same generator, held by reference, so one seed fixes the whole
    // run of a row and a failure can be repeated.
    LossyChannel(Profile profile, std::mt19937& random) : m_profile(profile), m_random(random) {}

    void Send(const ClientData& message, int now) {
        // Drawn once per message, before any copying: a lost message leaves no copy behind.
        if (Chance(m_profile.loss)) {
            return;
        }
        const int copies = Chance(m_profile.repeat) ? 2 : 1;
        for (int i = 0; i < copies; ++i) {
            // Each copy draws its own delay, so the two may arrive in different steps, with other
            // messages between them. A delay of 0 arrives in the step it was sent.
            std::uniform_int_distribution<int> delay(0, m_profile.maxDelay);
            m_inFlight.push_back({now + delay(m_random), message});
        }
    }

    // The messages due by now, in their arrival order.
    std::vector<ClientData> Arrivals(int now) {
        std::vector<ClientData> due;
        std::vector<InFlight> later;
        // Every message is moved into one of the two lists, and the later list then replaces the
        // old one, so nothing is delivered twice.
        for (InFlight& message : m_inFlight) {
            if (message.arrival <= now) {
                due.push_back(std::move(message.data));
            } else {
                later.push_back(std::move(message));
            }
        }
        m_inFlight = std::move(later);
        // Messages due in the same step lose their sending order too, so the receiver cannot lean
        // on it.
        std::shuffle(due.begin(), due.end(), m_random);
        return due;
    }

private:
    struct InFlight {
        int arrival;
        ClientData data;
    };

    bool Chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    Profile m_profile;
    std::mt19937& m_random;
    std::vector<InFlight> m_inFlight;
};

// Order survives because a command carries every state not yet acknowledged. If command 1 holds
// tick 1 and command 2 holds ticks 1 and 2, running command 2 first still applies tick 1 before
// tick 2. A lost command costs nothing either, since the next one repeats its states.
TEST(InputPipeline, EveryInputIsAppliedOnceAndInOrderOverALossyChannel) {
    struct Row {
        std::string name;
        uint32_t seed;
        LossyChannel::Profile profile;
    };
    const std::vector<Row> rows = {
        {"a clean channel", 1, {0.0, 0.0, 0}},
        {"a third of all messages lost", 2, {0.33, 0.0, 0}},
        {"held back up to 4 steps and repeated", 3, {0.0, 0.3, 4}},
        {"lost, repeated and reordered", 4, {0.25, 0.2, 3}},
        {"mostly lost", 5, {0.7, 0.1, 2}},
    };
    // The input count is also the stopping point for the scene. Bursts of 0 to 3 average 1.5
    // inputs, so adding them all takes roughly 6,700 steps, far below the limit of 200,000.
    constexpr int Inputs = 10000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::mt19937 random(row.seed);
        LossyChannel up(row.profile, random);
        LossyChannel down(row.profile, random);

        ClientDataQueue outgoing(1024);
        Client client(outgoing);

        // Declared before the manager so that it is destroyed after it: commands still queued
        // there refer to this object.
        Server server;
        Halvo::CommandManager manager; // highest command number first
        Halvo::CommandExecutor executor(manager);

        std::vector<InputData> added;
        int now = 0;
        // A row ends once all inputs are added and the client holds no unacknowledged state. The
        // step limit only stops a row that would never get there, and the checks after the loop
        // then report it.
        for (; now < 200000 && (added.size() < Inputs || !client.sent.GetInputStates().empty());
             ++now) {
            // The scene adds a burst of inputs now and then; the client sends at every tick.
            const int burst = std::uniform_int_distribution<int>(0, 3)(random);
            // The second condition cuts the last burst short, so that exactly 10000 inputs are
            // added.
            for (int i = 0; i < burst && added.size() < Inputs; ++i) {
                added.push_back(Tap(static_cast<float>(added.size())));
                client.inputs.AddInputData(ClientID, added.back());
            }
            // Runs even when the burst was 0, since this is also what resends the states still
            // held.
            InputCommand(ClientID, Host, client.pusher).Execute();
            while (outgoing.read_available() > 0) {
                up.Send(outgoing.front(), now);
                outgoing.pop();
            }
            // Everything that arrived is queued before the executor runs. That gives the manager
            // several commands to choose from, and lets its highest-first order take effect.
            for (const ClientData& message : up.Arrivals(now)) {
                manager.InsertIncomingCommand(Receive(message, server));
            }
            executor.Execute();
            while (server.replies.read_available() > 0) {
                down.Send(server.replies.front(), now);
                server.replies.pop();
            }
            for (const ClientData& reply : down.Arrivals(now)) {
                // A reply that was lost just leaves its ticks in the send tracker, and they travel
                // again with the next command.
                client.sent.AckInputs(TicksOf(reply));
            }
        }
        EXPECT_EQ(added.size(), static_cast<std::size_t>(Inputs));
        EXPECT_TRUE(client.sent.GetInputStates().empty()) << "still unacknowledged after " << now;
        // Sizes are compared first, so a lost or doubled input shows up as two counts instead of a
        // bare false from the comparison below.
        ASSERT_EQ(server.applied.size(), added.size());
        EXPECT_TRUE(server.applied == added);
    }
}

TEST(InputPipeline, InputCommandsAreNumberedUnreliableAndCarryTheHeldStates) {
    ClientDataQueue outgoing(16);
    Client client(outgoing);

    // Two inputs before a tick travel in one state, under one tick, in the order added.
    client.inputs.AddInputData(ClientID, Tap(1));
    client.inputs.AddInputData(ClientID, InputData(InputID::StepUp, FPoint(0, 0)));
    InputCommand(ClientID, 7, client.pusher).Execute();
    // Nothing pending: the tick is taken, no state is stamped, the held one goes again.
    InputCommand(ClientID, 7, client.pusher).Execute();
    client.inputs.AddInputData(ClientID, Tap(3));
    InputCommand(ClientID, 7, client.pusher).Execute();

    // Tick 1 went to the first command and tick 2 to the one with nothing pending, which is why
    // the later tap is stamped 3. Nothing is acknowledged in this test, so the first state is
    // carried by all three commands.
    const std::vector<InputState> first = {
        InputState(ClientID, 1, {Tap(1), InputData(InputID::StepUp, FPoint(0, 0))})};
    const std::vector<std::vector<InputState>> carried = {
        first, first, {first[0], InputState(ClientID, 3, {Tap(3)})}};
    for (uint32_t number = 0; number < carried.size(); ++number) {
        SCOPED_TRACE(number);
        ASSERT_GT(outgoing.read_available(), 0u);
        // Refers to the element inside the queue, so the pop has to stay at the end of the loop
        // body.
        const ClientData& message = outgoing.front();
        EXPECT_EQ(message.source, ClientID);
        EXPECT_EQ(message.destination, 7u);
        EXPECT_EQ(message.reliable, 0);
        Zavediduver::ByteReader in(message.payload.data(), message.payload.size());
        const Halvo::CommandHeader header = Halvo::CommandHeader::Deserialize(in);
        EXPECT_EQ(header.source, ClientID);
        EXPECT_EQ(header.commandId, static_cast<uint32_t>(CommandID::Input));
        EXPECT_EQ(header.number, number);
        EXPECT_EQ(header.respondsTo, 0u);
        EXPECT_EQ(header.flag, 0);
        EXPECT_TRUE(StatesOf(message) == carried[number]);
        outgoing.pop();
    }
}

TEST(InputPipeline, AcknowledgedTicksAreNotSentAgain) {
    InputSendTracker sent;
    for (uint32_t tick = 5; tick <= 7; ++tick) {
        sent.AddInputState(InputState(ClientID, tick, {Tap(static_cast<float>(tick))}));
    }
    // A tick held already keeps its first state.
    sent.AddInputState(InputState(ClientID, 7, {Tap(70)}));
    // Tick 40 was never sent; acknowledging it has no effect, and 7 remains as the one
    // unacknowledged tick.
    sent.AckInputs({5, 6, 40});
    ASSERT_EQ(sent.GetInputStates().size(), 1u);
    EXPECT_TRUE(sent.GetInputStates()[0] == InputState(ClientID, 7, {Tap(7)}));
    EXPECT_FALSE(sent.HasInputForTick(5));
    EXPECT_TRUE(sent.HasInputForTick(7));
}

TEST(InputPipeline, TheServerTakesEachTickOfAClientOnce) {
    InputAckTracker acks;
    const InputState five(ClientID, 5, {Tap(5)});
    const InputState six(ClientID, 6, {Tap(6)});
    const InputState seven(ClientID, 7, {Tap(7)});

    // Asking for the difference records nothing; the ticks count as taken only after
    // ProcessInputStates.
    EXPECT_TRUE(acks.DiffInputStates(ClientID, {five, six}) ==
                (std::vector<InputState>{five, six}));
    acks.ProcessInputStates(ClientID, {five, six});
    // The reply was lost: the client sends 5 and 6 again with 7.
    EXPECT_TRUE(acks.DiffInputStates(ClientID, {five, six, seven}) ==
                std::vector<InputState>{seven});
    // The client no longer sends 5, so the server drops it from the acknowledged list, which
    // follows the latest states and does not grow for ever.
    acks.ProcessInputStates(ClientID, {six, seven});
    EXPECT_EQ(acks.GetAckedTicks(ClientID), (std::vector<uint32_t>{6, 7}));
    // Another client's ticks are its own.
    EXPECT_TRUE(acks.DiffInputStates(4, {six}) == std::vector<InputState>{six});
    // Asking about client 4 was enough to give it an entry, but an empty one, since none of its
    // states was processed.
    EXPECT_EQ(acks.GetRawTicks().size(), 2u);
    EXPECT_TRUE(acks.GetAckedTicksSet(4).empty());
}

TEST(InputPipeline, InputsOfAClientNeverCreatedAreRefused) {
    InputManager inputs;
    inputs.Create(1);
    inputs.AddInputData(1, Tap(1));
    // Creating again keeps the pending inputs.
    inputs.Create(1);
    EXPECT_TRUE(inputs.HasInputs(1));
    EXPECT_FALSE(inputs.HasInputs(2));
    EXPECT_FALSE(inputs.HasClient(2));

    Zavediduver::LogCapture log;
    // Each of the three calls logs one line and throws. None of them creates the client as a side
    // effect, as the HasClient check after them shows.
    EXPECT_THROW(inputs.AddInputData(2, Tap(1)), NonexistantInputClientIDException);
    EXPECT_THROW(inputs.Flush(2), NonexistantInputClientIDException);
    EXPECT_THROW(inputs.GetInputState(2), NonexistantInputClientIDException);
    EXPECT_FALSE(inputs.HasClient(2));
    const std::vector<std::string> expected(
        3, "CRITICAL: Critical error input manager tried to process input on non-existing client");
    EXPECT_EQ(log.Messages(), expected);

    inputs.Remove(1);
    EXPECT_FALSE(inputs.HasClient(1));
}

TEST(InputPipeline, InputsWhosePointIsNotFiniteAreRefused) {
    constexpr float Inf = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    struct Row {
        std::string name;
        FPoint point;
        bool taken;
    };
    // The second row lies just under the largest float, about 3.4028e38: what counts is being
    // finite, not being small. Each coordinate is tested on its own, with the other one ordinary.
    const std::vector<Row> rows = {
        {"an ordinary point", FPoint(12.5f, -3.0f), true},
        {"the largest floats", FPoint(3.4e38f, -3.4e38f), true},
        {"x infinite", FPoint(Inf, 0), false},
        {"y minus infinity", FPoint(0, -Inf), false},
        {"x not a number", FPoint(nan, 0), false},
        {"y not a number", FPoint(1, nan), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Zavediduver::LogCapture log;
        const InputData stick(InputID::Joystick, row.point);
        // The tap ahead of the stick input is valid in every row, so a refusal must remove the bad
        // input alone and keep the rest of the state.
        const std::vector<InputData> taken = FiniteInputs(InputState(ClientID, 9, {Tap(1), stick}));
        EXPECT_EQ(taken.size(), row.taken ? 2u : 1u);
        EXPECT_TRUE(taken[0] == Tap(1));
        const std::vector<std::string> messages = log.Messages();
        if (row.taken) {
            EXPECT_TRUE(messages.empty());
        } else {
            // The message takes its numbers from the input and its state: kind 13 for the stick,
            // the client id 3 and the input tick 9.
            EXPECT_EQ(messages, std::vector<std::string>{
                                    "WARN: refused input 13 of client 3 at input tick 9: its "
                                    "point is not finite"});
        }
    }
}

} // namespace
} // namespace Zaro
