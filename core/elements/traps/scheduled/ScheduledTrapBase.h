#pragma once

#include "core/elements/states/IMEStates.h"
#include "core/elements/traps/Trap.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "foundation/utilities/Logger.h"

#include <cstdint>
#include <map>

namespace Zaro {

// The kinds of entry of a trap's timeline.
enum class EScheduledTrapState : uint8_t {
    // Down at the entry's time, back up at its end.
    Down = 0,
    // Up from the entry's time until its end, then down.
    Up = 1,
    // The trap's state flips once at the entry's time.
    Flip = 2,
    // Down, and nothing happens at the entry's end.
    DownAndStay = 3,
};

// A trap that follows a timeline written into the map instead of a fixed rhythm. Between the
// entries it walks through the interval-trap states: it starts rising early enough to be up at
// an entry's second, and announces itself shortly before. Built disabled; disabling it starts
// the timeline over.
class ScheduledTrapBase : public Trap {
public:
    ScheduledTrapBase(TrapElement* record, std::unique_ptr<Effect> effect);

    void Enable() override { m_enabled = true; }
    void Disable() override;
    bool IsEnabled() const override { return m_enabled; }
    // Only the position cell answers, and only while the trap is up; a disabled trap answers
    // whether it is initially on.
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    // Back to the start of the timeline; the timeline stays loaded.
    void Reset() override;
    void ResetState();
    using Trap::GetState;
    InteractiveMapElementState* GetState() override { return &m_state; }
    // Ignores null and records that are not interval-trap states.
    void SetState(InteractiveMapElementState* state) override;
    void Update(float seconds) override;

    IntervalTrapState* GetTrapState() { return &m_state; }
    void ToggleState();
    static EIntervalTrapState GetTrapStateFromScheduleState(EScheduledTrapState kind);

protected:
    // Empties the timeline and enters the entries under their times; of two entries with the
    // same time the first is kept.
    void LoadTimeline(const TrapSchedule& entries);
    void CopyTiming(const TrapScheduleTiming& timing);
    bool GetLoop() const { return m_loop; }

private:
    using Timeline = std::map<float, const ScheduledTrapEntry*>;

    void Open(const ScheduledTrapEntry& entry, const ScheduledTrapEntry* next);
    // The steps before the first entry's time. Returns true when the update ends there.
    bool ApproachFirstEntry(const ScheduledTrapEntry& entry);
    void OpeningStep(const ScheduledTrapEntry& entry);
    void MiddleStep(const ScheduledTrapEntry& entry, const ScheduledTrapEntry* next);
    void EndStep(const ScheduledTrapEntry& entry, const ScheduledTrapEntry* next);
    void RiseBeforeNext(const ScheduledTrapEntry& next);
    void AnnounceNext(const ScheduledTrapEntry& entry, const ScheduledTrapEntry& next);
    EIntervalTrapState State() const { return m_state.state; }
    void SetTrapState(EIntervalTrapState state) { m_state.state = state; }

    IntervalTrapState m_state;
    bool m_loop = false;
    float m_startOffset = 0;
    float m_transitionDuration = 0;
    bool m_enabled = false;
    Timeline m_timeline;
    float m_elapsed = 0;
    const ScheduledTrapEntry* m_current = nullptr;
    bool m_entered = false;
    float m_startTime = 0;
    float m_hold = 0;
    bool m_middleDone = false;
    bool m_endDone = false;
    bool m_nextDone = false;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
