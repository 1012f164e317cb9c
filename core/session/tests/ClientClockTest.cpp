// The game client's timing: the fixed-tick clock that sends one batch of requests per tick,
// the exit timer, and the playback rule of how many snapshots to buffer.
#include "core/session/client/ClientSimulationUpdater.h"
#include "core/session/client/GameStateBufferManager.h"
#include "core/session/client/GameStateUpdateTimer.h"
#include "core/session/client/ZaroExiter.h"
#include "core/units/SteerableSimulator.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/utilities/IDBasedCommandFactory.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Zaro {
namespace {

// Local commands that record their id into the list the factory shares, when executed.
class RecordingFactory : public Zavediduver::IDBasedCommandFactory {
public:
    // Executing a Recorded appends to the factory's own list through a reference, so a command
    // must not be executed after its factory is gone.
    class Recorded : public Zavediduver::Command {
    public:
        Recorded(unsigned int id, std::vector<unsigned int>& sent) : m_id(id), m_sent(sent) {}
        void Execute() override { m_sent.push_back(m_id); }

    private:
        unsigned int m_id;
        std::vector<unsigned int>& m_sent;
    };

    std::unique_ptr<Zavediduver::Command> Create(unsigned int id) override {
        return std::make_unique<Recorded>(id, sent);
    }

    // Shared by the commands this factory made and emptied by Clock::Frame at the start of a
    // frame, so after a frame it holds that frame's ids in the order they were executed.
    std::vector<unsigned int> sent;
};

// A client clock with a 0.03 s tick whose commands end up as plain ids. The clock queues what the
// factory makes in the command manager, and Frame drains that queue by hand, standing in for the
// loop that would run the commands.
struct Clock {
    Clock() {
        clock.SetTickTimeDelta(0.03f);
        clock.SetLocalCommandFactory(&factory);
    }
    // Runs one frame and returns the ids its ticks sent.
    std::vector<unsigned int> Frame(float seconds) {
        // Ids of the previous frame would otherwise be returned again.
        factory.sent.clear();
        clock.Update(seconds);
        // The command is executed before it is erased from the queue, since the pointer belongs to
        // the queue's top entry. The loop ends on the null pointer of an empty queue, so nothing
        // is left over for the next frame.
        while (Zavediduver::Command* command = commands.GetTopLocalCommand()) {
            command->Execute();
            commands.EraseTopLocalCommand();
        }
        return factory.sent;
    }

    Halvo::CommandManager commands;
    SteerableSimulator simulator;
    RecordingFactory factory;
    // Declared after the manager and the simulator because members are initialised in declaration
    // order and the clock is built from both.
    ClientSimulationUpdater clock{commands, simulator};
};

using Ids = std::vector<unsigned int>;

// Id 1 is what a tick sends when nothing else was requested. Time left over from a frame is
// carried to the next: 0.1 s holds three ticks of 0.03 s and leaves 0.01 s. The last row would
// hold over 160 ticks, but ten are sent, and the following 0.02 s sends nothing because the rest
// was thrown away.
TEST(ClientSimulationUpdater, FramesTurnIntoBatches) {
    const struct {
        const char* name;
        std::vector<float> frames;
        Ids sent;
    } rows[] = {
        {"frames of 0.01 s tick every third", {0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f}, {1, 1}},
        {"a frame of 0.1 s sends three", {0.1f}, {1, 1, 1}},
        {"a frame of 0.07 s sends two", {0.07f}, {1, 1}},
        {"a frame shorter than the tick sends nothing", {0.029f}, {}},
        {"exactly the tick length ticks", {0.03f}, {1}},
        {"a long frame sends at most ten and drops the backlog", {5.0f, 0.02f}, Ids(10, 1)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new clock for each row, so that leftover time does not leak from one row into the
        // next. The frames inside a row share it on purpose.
        Clock clock;
        Ids sent;
        for (const float frame : row.frames) {
            for (const unsigned int id : clock.Frame(frame)) {
                sent.push_back(id);
            }
        }
        EXPECT_EQ(sent, row.sent);
    }
}

TEST(ClientSimulationUpdater, PendingRequestsReplaceTheStateUpdateForOneTick) {
    Clock clock;
    clock.clock.SetNextUpdateRequestID(CommandID::Input);
    // Asking twice for the same request before a tick sends it once.
    clock.clock.SetNextUpdateRequestID(CommandID::Input);
    EXPECT_EQ(clock.Frame(0.03f), (Ids{2}));
    // The tick before took the pending request with it, so this one falls back to the state
    // update, id 1.
    EXPECT_EQ(clock.Frame(0.03f), (Ids{1}));
    clock.clock.SetNextUpdateRequestID(CommandID::PlayerExit);
    // The exit, id 9, is requested before the input, id 2, yet the input is sent first: the batch
    // does not follow the order of the requests.
    clock.clock.SetNextUpdateRequestID(CommandID::Input);
    EXPECT_EQ(clock.Frame(0.03f), (Ids{2, 9}));
    // Two ticks in one frame: the second finds nothing pending.
    clock.clock.SetNextUpdateRequestID(CommandID::Input);
    EXPECT_EQ(clock.Frame(0.06f), (Ids{2, 1}));
}

// A tick without a factory still uses up what was pending. Once the factory is back, the next tick
// sends the plain state update 1 and not the input request 2 made earlier.
TEST(ClientSimulationUpdater, WithoutFactoryTicksDropTheirRequests) {
    Clock clock;
    clock.clock.SetLocalCommandFactory(nullptr);
    clock.clock.SetNextUpdateRequestID(CommandID::Input);
    EXPECT_EQ(clock.Frame(0.03f), (Ids{}));
    clock.clock.SetLocalCommandFactory(&clock.factory);
    EXPECT_EQ(clock.Frame(0.03f), (Ids{1}));
}

TEST(ClientSimulationUpdater, ADisabledClockAccumulatesNothing) {
    Clock clock;
    EXPECT_EQ(clock.clock.GetTickTimeDelta(), 0.03f);
    clock.clock.Disable();
    EXPECT_FALSE(clock.clock.IsEnabled());
    // Had this second been counted, the 0.02 s frame after Enable would tick at once. Instead the
    // full 0.03 s must pass again, as 0.02 s and then 0.01 s.
    EXPECT_EQ(clock.Frame(1.0f), (Ids{}));
    clock.clock.Enable();
    EXPECT_EQ(clock.Frame(0.02f), (Ids{}));
    EXPECT_EQ(clock.Frame(0.01f), (Ids{1}));
}

TEST(ClientSimulationUpdater, TicksOncePerSecondBeforeTheTickIsSet) {
    Halvo::CommandManager commands;
    SteerableSimulator simulator;
    ClientSimulationUpdater clock(commands, simulator);
    EXPECT_EQ(clock.GetTickTimeDelta(), 1.0f);
}

// Two units, 3 and 4, under an exiter whose callback counts its calls. The callback captures this,
// so an ExitWorld must stay where it was built and not be copied or moved.
struct ExitWorld {
    ExitWorld() {
        units.Create(3);
        units.Create(4);
        exiter.SetCallback([this] { ++calls; });
    }
    // Clears first, so that the unit's overtake state comes from this call alone and nothing of an
    // earlier one remains.
    void Set(uint32_t clientId, PlayerState state) {
        PlayerStateManager& states = units.GetUnit(clientId).steerable.GetStateManager();
        states.ClearOvertakeState();
        states.SetOvertakeState(state);
    }

    SteerableUnitManager units;
    ZaroExiter exiter{units};
    int calls = 0;
};

// In client mode the exiter watches one unit: unit 4 never exits here and does not hold it back.
// Time counts only while unit 3 is in the Exit state, so the first 0.5 s adds nothing, and the
// delay of 0.1 s is met by two stretches of 0.05 s.
TEST(ZaroExiter, FiresOnceAfterTheLocalUnitExitedForTheDelay) {
    ExitWorld world;
    world.exiter.EnableClientMode(3);
    world.exiter.SetExitDelay(0.1f);
    world.exiter.Update(0.5f);
    EXPECT_TRUE(world.exiter.ShouldNotExit());
    world.Set(3, PlayerState::Exit);
    world.exiter.Update(0.05f);
    EXPECT_EQ(world.calls, 0);
    // Out of the state and back: the time held so far counts.
    world.Set(3, PlayerState::None);
    world.exiter.Update(1.0f);
    world.Set(3, PlayerState::Exit);
    world.exiter.Update(0.05f);
    EXPECT_EQ(world.calls, 1);
    EXPECT_TRUE(world.exiter.Exited());
    // The unit is still in the Exit state, but an exiter that has fired stays quiet until Reset
    // arms it again.
    world.exiter.Update(1.0f);
    EXPECT_EQ(world.calls, 1);
    world.exiter.Reset();
    EXPECT_FALSE(world.exiter.Exited());
    world.exiter.Update(0.1f);
    EXPECT_EQ(world.calls, 2);
}

TEST(ZaroExiter, OverAllUnitsWaitsForEveryUnitAndTheLongDelay) {
    ExitWorld world;
    world.Set(3, PlayerState::Exit);
    // Ten seconds with one of two units out count for nothing. If they did, the callback would
    // fire as soon as unit 4 follows.
    world.exiter.Update(10.0f);
    EXPECT_EQ(world.calls, 0);
    world.Set(4, PlayerState::Exit);
    // Without SetExitDelay the delay is 6 s, reached exactly by 5.9 s and 0.1 s.
    world.exiter.Update(5.9f);
    EXPECT_EQ(world.calls, 0);
    world.exiter.Update(0.1f);
    EXPECT_EQ(world.calls, 1);

    SteerableUnitManager none;
    ZaroExiter empty(none);
    empty.Update(6.0f);
    EXPECT_TRUE(empty.Exited()) << "no units, no callback: counts from the first frame";
}

// The rows agree with the latency in milliseconds times 0.03, rounded down but never below one:
// 133 gives 3.99 and so 3, 166 gives 4.98 and so 4, and 10 gives 0.3 and so 1.
TEST(GameStateUpdateTimer, RequiredCountFromLatency) {
    const struct {
        uint32_t latency;
        uint32_t required;
    } rows[] = {{10, 1}, {50, 1}, {66, 1}, {100, 3}, {133, 3}, {166, 4}, {300, 9}, {1000, 30}};
    GameStateBufferManager buffer;
    GameStateUpdateTimer timer(buffer);
    // The count that holds before a latency has been set.
    EXPECT_EQ(timer.GetRequiredCount(), 3u);
    for (const auto& row : rows) {
        timer.SetLatency(row.latency);
        EXPECT_EQ(timer.GetRequiredCount(), row.required) << row.latency << " ms";
    }
    timer.SetLatency(100);
    timer.SetTickDelta(0.01f);
    EXPECT_EQ(timer.GetRequiredCount(), 1u);
}

// The answer depends on history and not just on the buffer's size: two snapshots are enough to go
// on playing, but not to start again once playback has run dry.
TEST(GameStateUpdateTimer, WaitsForTheRequiredCountAfterRunningDry) {
    GameStateBufferManager buffer;
    GameStateUpdateTimer timer(buffer);
    timer.SetLatency(133);
    timer.SetLatency(166); // required 4
    uint32_t tick = 1;
    auto add = [&] {
        GameState state;
        state.tick = tick++;
        buffer.AddGameState(state);
    };
    for (int i = 0; i < 3; ++i) {
        add();
        EXPECT_FALSE(timer.ShouldUpdate()) << buffer.Size() << " buffered";
    }
    add();
    EXPECT_TRUE(timer.ShouldUpdate());
    buffer.EraseOldestGameState();
    buffer.EraseOldestGameState();
    EXPECT_TRUE(timer.ShouldUpdate()) << "two still play";
    // One snapshot is left, and that already counts as dry. Two more make three, which still
    // waits, and the fourth starts playback again.
    buffer.EraseOldestGameState();
    EXPECT_FALSE(timer.ShouldUpdate());
    for (int i = 0; i < 2; ++i) {
        add();
        EXPECT_FALSE(timer.ShouldUpdate()) << buffer.Size() << " buffered after running dry";
    }
    add();
    EXPECT_TRUE(timer.ShouldUpdate());
    EXPECT_EQ(timer.GetExtraStateCount(), 0u);
    // Extra states are those above the required count: four buffered give 0, six give 2.
    add();
    add();
    EXPECT_EQ(timer.GetExtraStateCount(), 2u);
}

} // namespace
} // namespace Zaro
