#pragma once

#include "core/session/protocol/CommandID.h"

#include <set>

namespace Halvo {
class CommandManager;
}

namespace Zavediduver {
class IDBasedCommandFactory;
}

namespace Zaro {

class Simulator;

// The game client's fixed-tick clock: one batch of requests to the server per tick, however
// the frames come. A plain tick sends a state update; a tick after SetNextUpdateRequestID
// sends the asked commands instead. The commands go into the command manager as local
// commands, for the client's executor to run later in the same frame. Main thread only.
class ClientSimulationUpdater {
public:
    // After a long frame (a return from the background, a load) the clock sends at most this
    // many batches and drops the rest of the backlog, so the queues to the server cannot
    // overflow and the server is not asked for a burst of steps.
    static constexpr unsigned int MaxBatchesPerUpdate = 10;

    // The simulator is not kept; the manager is not owned.
    ClientSimulationUpdater(Halvo::CommandManager& commands, Simulator& simulator);

    void SetTickTimeDelta(float seconds) { m_tickLength = seconds; }
    float GetTickTimeDelta() const { return m_tickLength; }
    // Not owned. Without a factory ticks pass and their requests are dropped.
    void SetLocalCommandFactory(Zavediduver::IDBasedCommandFactory* factory) {
        m_factory = factory;
    }
    // An id already pending is not added twice.
    void SetNextUpdateRequestID(CommandID id) { m_pending.insert(id); }

    void Update(float seconds);

    // Disabled, the clock does not accumulate frame time either: enabling it again would not
    // produce a burst of ticks.
    void Enable() { m_enabled = true; }
    void Disable() { m_enabled = false; }
    bool IsEnabled() const { return m_enabled; }

private:
    void SendBatch();

    float m_tickLength = 1.0f;
    float m_accumulator = 0.0f;
    Halvo::CommandManager& m_commands;
    Zavediduver::IDBasedCommandFactory* m_factory = nullptr;
    // Ordered, so a tick asking for input and exit sends them in id order.
    std::set<CommandID> m_pending;
    bool m_enabled = true;
};

} // namespace Zaro
