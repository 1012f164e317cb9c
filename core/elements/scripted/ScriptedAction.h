#pragma once

#include "foundation/utilities/Command.h"
#include "foundation/utilities/Updatable.h"

#include <cstdint>

namespace Zaro {

struct SteerableUnit;

// One step of a scripted unit's script: executed once, then updated every step until its own
// rule says it is done.
class ScriptedAction : public Zavediduver::Updatable, public Zavediduver::Command {
public:
    enum Status : uint8_t { NotStarted = 0, Running = 1, Done = 2 };

    // Most steps have nothing to do after their start.
    void Update(float /*seconds*/) override {}
    uint8_t GetStatus() const { return m_status; }
    // Back to not started, with the kind's own counters.
    virtual void Reset() { m_status = NotStarted; }

protected:
    bool IsRunning() const { return m_status == Running; }
    void SetStatus(Status status) { m_status = status; }

private:
    uint8_t m_status = NotStarted;
};

// What a waiting step hears through its element: a player unit on one of the watched cells.
class ScriptedNotifier {
public:
    virtual ~ScriptedNotifier() = default;
    virtual void Notify(SteerableUnit* unit) = 0;
};

} // namespace Zaro
