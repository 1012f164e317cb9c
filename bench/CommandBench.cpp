// One command round as the client and the local server run it: push small commands, let the
// scheduler take them off the queue through a factory, execute them. Reported per command.
#include "foundation/commands/CommandExecutor.h"
#include "foundation/commands/CommandManager.h"
#include "foundation/commands/CommandPusher.h"
#include "foundation/commands/SingleClientCommandScheduler.h"
#include "foundation/commands/tests/TestCommands.h"

#include <benchmark/benchmark.h>

namespace {

void CommandRound(benchmark::State& state) {
    constexpr unsigned int commandsPerRound = 10000;
    Zavediduver::ClientDataQueue queue(512); // the client-to-server capacity
    Halvo::CommandPusher pusher(queue);
    Halvo::CommandManager manager;
    manager.SetLowCommandNumberFirst();
    Halvo::CommandExecutor executor(manager);
    Halvo::SingleClientCommandScheduler scheduler(queue, manager);
    Halvo::Testing::RecordingFactory factory;
    scheduler.SetIncomingCommandFactory(&factory);
    const Zavediduver::Buffer payload = {1, 2, 3, 4, 5, 6, 7, 8};

    for (auto _ : state) {
        for (unsigned int done = 0; done < commandsPerRound;) {
            const unsigned int batch = Halvo::CommandScheduler::MaxMessagesPerUpdate;
            for (unsigned int i = 0; i < batch && done + i < commandsPerRound; ++i) {
                Halvo::CommandHeader header(0, Halvo::Testing::RecordedID, 0, 0, 1);
                pusher.Push(header, payload);
            }
            scheduler.Update();
            executor.Execute();
            done += batch;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * commandsPerRound);
    state.counters["per command"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * commandsPerRound,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(CommandRound)->Unit(benchmark::kMillisecond);

} // namespace
