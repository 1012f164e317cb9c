// The client's two command factories: which ids they turn into commands and how they refuse
// the others.
#include "core/session/client/ClientIncomingCommandFactory.h"
#include "core/session/client/ClientLocalCommandFactory.h"
#include "core/session/client/ClientSimulationUpdater.h"
#include "core/session/client/GameStateBufferManager.h"
#include "core/session/input/InputManager.h"
#include "core/session/input/InputSendTracker.h"
#include "core/session/records/GameInstance.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/scores/ScoreInterpolator.h"
#include "core/session/snapshots/GSCommandPusher.h"
#include "core/session/snapshots/GameStateGenerator.h"
#include "core/units/SteerableSimulator.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Exceptions.h"
#include "foundation/utilities/tests/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zaro {
namespace {

// Holds what the incoming factory is built from, and builds received records for it. No input
// manager is attached at the start: a test calls SetInputManager with inputs if it wants one,
// which lets the same parts show both the refusal of unknown ids and the refusal for want of a
// manager. The tests only create commands and never execute them.
struct ClientParts {
    // Builds a record whose payload is a command header followed by one zero word, the same body
    // for every id. The source is written into the header alone, and that is where the client
    // number in the logged refusal comes from.
    Zavediduver::ClientData Record(uint32_t commandId, uint32_t source = 6) {
        Zavediduver::BinaryStream stream;
        Halvo::CommandHeader(source, commandId, 1, 0, 1).Serialize(stream);
        stream.WriteValue(uint32_t{0});
        return Zavediduver::ClientData{0, 3, 1, stream.MoveBuffer()};
    }

    GameInstance instance;
    GameStateBufferManager buffer;
    InputSendTracker sent;
    SteerableUnitManager units;
    SteerableSimulator simulator;
    ScoreInterpolator scores;
    PlayerInfoManager players;
    InputManager inputs;
    // Must stay below the other members: they are initialised in declaration order, and the
    // factory is constructed from them.
    ClientIncomingCommandFactory factory{instance,  buffer, sent,    units,
                                         simulator, scores, players, MapStateReaders{}};
};

TEST(ClientIncomingCommandFactory, RefusesIdsTheClientDoesNotTake) {
    ClientParts parts;
    // Attached first, so that a refusal below is due to the id and not to the absent manager.
    parts.factory.SetInputManager(&parts.inputs);
    for (const uint32_t id : {1u, 2u, 4u, 5u, 6u, 7u, 10u, 11u, 15u, 41u}) {
        // One capture per id, so that each comparison sees the message of a single refusal.
        Zavediduver::LogCapture log;
        EXPECT_THROW(parts.factory.Create(parts.Record(id)),
                     Zavediduver::InvalidCommandDataException)
            << id;
        EXPECT_EQ(log.Messages(),
                  (std::vector<std::string>{
                      "CRITICAL: Invalid incoming client command data from client 6"}))
            << id;
    }
    // The zero word of Record is body enough for these ids to be created.
    for (const uint32_t id : {9u, 13u, 14u}) {
        EXPECT_NE(parts.factory.Create(parts.Record(id)), nullptr) << id;
    }
}

// Ids 8, 9, 12 and 13 fail with a different error than an unknown id, although 9 and 13 are
// accepted in the test above once a manager is attached.
TEST(ClientIncomingCommandFactory, PlayerCommandsNeedTheInputManager) {
    ClientParts parts;
    for (const uint32_t id : {8u, 9u, 12u, 13u}) {
        try {
            parts.factory.Create(parts.Record(id));
            // Records the failure without leaving the test, so the remaining ids are still tried.
            ADD_FAILURE() << id << ": no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Command factory cannot create if InputManager is null");
        }
    }
    EXPECT_NE(parts.factory.Create(parts.Record(14)), nullptr)
        << "the exit confirmation needs none";
}

// Follows a local command to the outgoing queue: the factory makes it, Execute sends through the
// pusher, and the packets are then popped and their headers read back. Each of the three ids
// yields one packet.
TEST(ClientLocalCommandFactory, MakesTheTickCommandsOnly) {
    Zavediduver::ClientDataQueue outgoing(8);
    SteerableUnitManager units;
    SteerableSimulator simulator;
    PlayerInfoManager players;
    GameStateGenerator generator(units, simulator, players);
    GSCommandPusher pusher(generator, outgoing);
    Halvo::CommandManager commands;
    ClientSimulationUpdater clock(commands, simulator);
    GameInstance instance;
    // The host id turns up as the destination of the packets, and the id given to SetClientID as
    // the source in both the packet and its command header.
    instance.hostId = 9;
    ClientLocalCommandFactory factory(clock, instance, pusher);
    factory.SetClientID(3);
    for (const unsigned int id : {1u, 2u, 9u}) {
        // The command lives only for this statement, so it has to do all its work in Execute.
        factory.Create(id)->Execute();
    }
    std::vector<uint32_t> sent;
    Zavediduver::ClientData data;
    while (outgoing.pop(data)) {
        Zavediduver::ByteReader in(data.payload.data(), data.payload.size());
        // Only the header is read. What follows it in the payload is not examined here.
        const auto header = Halvo::CommandHeader::Deserialize(in);
        EXPECT_EQ(data.source, 3u);
        EXPECT_EQ(data.destination, 9u);
        EXPECT_EQ(header.source, 3u);
        sent.push_back(header.commandId);
    }
    EXPECT_EQ(sent, (std::vector<uint32_t>{1, 2, 9}));
    EXPECT_FALSE(clock.IsEnabled()) << "the exit stops the clock";

    Zavediduver::LogCapture log;
    try {
        // An unknown local id is both logged and thrown, with different texts.
        factory.Create(11);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Invalid Command ID");
    }
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"CRITICAL: Invalid local commandID 11"}));
}

} // namespace
} // namespace Zaro
