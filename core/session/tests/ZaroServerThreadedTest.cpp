// The game server on its own thread, driven by a second thread that plays client 0 over the
// two queues at the client's 30 ms tick, as the local session does.
#include "core/level/format/MapProperties.h"
#include "core/session/protocol/CommandData.h"
#include "core/session/protocol/CommandID.h"
#include "core/session/records/GameInstance.h"
#include "core/session/server/ZaroServer.h"
#include "testsupport/session/SessionLevel.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace Zaro {
namespace {

using namespace std::chrono_literals;

struct Answer {
    uint32_t commandId;
    uint32_t respondsTo;
    uint32_t tick;
};

// A server over one level with its queues, configured on this thread as its owner does.
struct Session {
    explicit Session(bool withClient = true) {
        const Zavediduver::Buffer map =
            Testing::BuildSessionLevel(0).SetGrid(MapProperties(512, 512, 16)).BuildBytes();
        Zavediduver::ByteReader in(map.data(), map.size());
        server->LoadMap(in);
        server->SetTickTimeDelta(0.03f);
        GameInstance instance;
        instance.hostId = 0;
        server->SetGameInstance(instance);
        if (withClient) {
            server->AddClient(0);
        }
    }

    ~Session() {
        if (server) {
            server->Stop();
        }
        if (thread.joinable()) {
            thread.join();
        }
    }

    // A tick in the very millisecond a client joined counts as no tick (the tick rule), so
    // the client's first request comes a little after the clock starts, as a real one does.
    void Run() {
        thread = std::thread([this] { server->Start(); });
        std::this_thread::sleep_for(20ms);
    }

    // Client 0's state update acknowledging `ackedTick`.
    void Request(uint32_t number, uint32_t ackedTick) {
        Halvo::CommandHeader header(0, static_cast<uint32_t>(CommandID::StateUpdate), number, 0, 0);
        GameState state;
        state.tick = ackedTick;
        Zavediduver::BinaryStream stream;
        CommandData(header, state).Serialize(stream);
        Zavediduver::ClientData record{0, 0, 0, stream.MoveBuffer()};
        ASSERT_TRUE(toServer.push(record));
        server->Wake();
    }

    // Every answer queued so far.
    std::vector<Answer> Drain() {
        std::vector<Answer> answers;
        while (fromServer.read_available() > 0) {
            const Zavediduver::ClientData& record = fromServer.front();
            Zavediduver::ByteReader in(record.payload.data(), record.payload.size());
            const Halvo::CommandHeader header = Halvo::CommandHeader::Deserialize(in);
            uint32_t tick = 0;
            if (header.commandId == static_cast<uint32_t>(CommandID::StateSyncResponse)) {
                tick = GameState::Deserialize(in, MapStateReaders{}).tick;
            }
            answers.push_back({header.commandId, header.respondsTo, tick});
            fromServer.pop();
        }
        return answers;
    }

    // Waits for the answers to come in, at most two seconds.
    std::vector<Answer> AwaitAnswers(std::size_t count) {
        std::vector<Answer> answers;
        for (int tries = 0; tries < 200 && answers.size() < count; ++tries) {
            for (const Answer& answer : Drain()) {
                answers.push_back(answer);
            }
            if (answers.size() < count) {
                std::this_thread::sleep_for(10ms);
            }
        }
        return answers;
    }

    Zavediduver::ClientDataQueue toServer{512};
    Zavediduver::ClientDataQueue fromServer{512};
    std::unique_ptr<ZaroServer> server = std::make_unique<ZaroServer>(toServer, fromServer);
    std::thread thread;
};

TEST(ZaroServerThread, EveryRequestIsAnsweredOnceAndStepsTheWorldOnce) {
    Session session;
    session.Run();
    constexpr uint32_t Requests = 20;
    std::vector<Answer> answers;
    std::thread driver([&] {
        uint32_t acked = 0;
        for (uint32_t number = 1; number <= Requests; ++number) {
            session.Request(number, acked);
            const std::vector<Answer> got = session.AwaitAnswers(1);
            if (got.empty()) {
                return;
            }
            acked = got.back().tick;
            answers.insert(answers.end(), got.begin(), got.end());
            std::this_thread::sleep_for(30ms);
        }
    });
    driver.join();

    ASSERT_EQ(answers.size(), Requests);
    for (uint32_t i = 0; i < Requests; ++i) {
        EXPECT_EQ(answers[i].commandId, static_cast<uint32_t>(CommandID::StateSyncResponse));
        EXPECT_EQ(answers[i].respondsTo, i + 1);
        if (i > 0) {
            EXPECT_EQ(answers[i].tick, answers[i - 1].tick + 1) << "answer " << i;
        }
    }
}

TEST(ZaroServerThread, PausedServerNeitherAnswersNorLetsTheClockRun) {
    Session session;
    session.Run();
    session.Request(1, 0);
    const std::vector<Answer> first = session.AwaitAnswers(1);
    ASSERT_EQ(first.size(), 1u);

    session.server->Pause();
    session.Request(2, first[0].tick);
    // Long past the 300 ms after which a silent client no longer holds the world back.
    std::this_thread::sleep_for(700ms);
    EXPECT_TRUE(session.Drain().empty());

    session.server->Resume();
    const std::vector<Answer> second = session.AwaitAnswers(1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].respondsTo, 2u);
    // Only the request's own step: the game clock stood still while paused.
    EXPECT_EQ(second[0].tick, first[0].tick + 1);
}

TEST(ZaroServerThread, AnEmptyGameSaysItEndedOnceAndLeavesItsLoop) {
    Session session(false);
    session.Run();
    // The wait before exit is 6 s of game clock; the loop ends by itself.
    session.thread.join();
    EXPECT_TRUE(session.server->IsStopped());
    const std::vector<Answer> answers = session.Drain();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].commandId, static_cast<uint32_t>(CommandID::GameInstanceEnded));
}

TEST(ZaroServerThread, StopBeforeTheThreadStartsLeavesNoLoopRunning) {
    Session session;
    session.server->Stop();
    session.Run();
    session.thread.join(); // returns: Start saw the stop
    EXPECT_TRUE(session.server->IsStopped());
    session.Request(1, 0);
    std::this_thread::sleep_for(60ms);
    EXPECT_TRUE(session.Drain().empty());
}

TEST(ZaroServerThread, DestroyingARunningServerEndsItsLoop) {
    Session session;
    session.Run();
    session.Request(1, 0);
    ASSERT_EQ(session.AwaitAnswers(1).size(), 1u);
    session.server.reset(); // no Stop first
    session.thread.join();
}

} // namespace
} // namespace Zaro
