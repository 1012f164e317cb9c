/*
 * Plays a timeline of entries by stepping the trap's state as time passes. Update adds to the
 * elapsed time, finds the entry that time falls in and the one after it, opens the entry when it
 * changes, and then runs at most one step: approach, opening, middle, end, rise or announce. The
 * flags that Open clears keep the one-time steps from repeating within an entry. The timeline
 * holds pointers to entries it does not own, so they have to outlive it.
 */
#include "core/elements/traps/scheduled/ScheduledTrapBase.h"

#include "core/elements/traps/BaseIntervalTrap.h"
#include "core/level/traps/TrapElement.h"

#include <algorithm>
#include <cmath>

namespace Zaro {

namespace {

// Seconds before an entry that follows a gap during which the trap announces itself, and the
// longer announcement before the first entry of the timeline.
constexpr float kAnnounce = 0.6f;
constexpr float kFirstAnnounce = 0.75f;

EScheduledTrapState KindOf(const ScheduledTrapEntry& entry) {
    return static_cast<EScheduledTrapState>(entry.state);
}

// A flip treats an announced trap as a trap that is down: it is about to come up, and leaving
// the announcement standing would keep it announced for ever.
EIntervalTrapState AsFlipSees(EIntervalTrapState state) {
    return state == EIntervalTrapState::Announce ? EIntervalTrapState::Exit : state;
}

// Asked by Open before the flip is carried out, because the length of the hold depends on which
// way the trap will go.
bool FlipRaises(EIntervalTrapState state) {
    const EIntervalTrapState seen = AsFlipSees(state);
    return seen == EIntervalTrapState::Start || seen == EIntervalTrapState::Exit;
}

bool FlipLowers(EIntervalTrapState state) {
    return state == EIntervalTrapState::Active || state == EIntervalTrapState::Off;
}

} // namespace

ScheduledTrapBase::ScheduledTrapBase(TrapElement* record, std::unique_ptr<Effect> effect)
    : Trap(record, std::move(effect)) {
    m_state.hidden = 0;
    ResetState();
}

void ScheduledTrapBase::Disable() {
    m_enabled = false;
    Reset();
}

bool ScheduledTrapBase::ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* /*unit*/) {
    if (!m_enabled) {
        return GetTrapElement()->initiallyOn != 0;
    }
    return grid == GetTrapElement()->gridPosition && State() == EIntervalTrapState::Active;
}

void ScheduledTrapBase::Reset() {
    m_elapsed = 0;
    // With no current entry the next running update calls Open, which sets the hold and clears the
    // step flags; that is why they are not all cleared here.
    m_current = nullptr;
    m_entered = false;
    m_startTime = 0;
    ResetState();
}

void ScheduledTrapBase::ResetState() {
    SetTrapState(GetTrapElement()->initiallyOn != 0 ? EIntervalTrapState::Active
                                                    : EIntervalTrapState::Off);
}

void ScheduledTrapBase::SetState(InteractiveMapElementState* state) {
    m_state.CopyFrom(state);
}

void ScheduledTrapBase::ToggleState() {
    switch (State()) {
    case EIntervalTrapState::Start:
    case EIntervalTrapState::Off:
        SetTrapState(EIntervalTrapState::Active);
        break;
    case EIntervalTrapState::Active:
        SetTrapState(EIntervalTrapState::Exit);
        break;
    case EIntervalTrapState::Exit:
        SetTrapState(EIntervalTrapState::Start);
        break;
    // An announced trap is left alone here, which is why a flip maps its state through AsFlipSees
    // first.
    default:
        break;
    }
}

EIntervalTrapState ScheduledTrapBase::GetTrapStateFromScheduleState(EScheduledTrapState kind) {
    return kind == EScheduledTrapState::Up ? EIntervalTrapState::Active : EIntervalTrapState::Exit;
}

void ScheduledTrapBase::LoadTimeline(const TrapSchedule& entries) {
    m_timeline.clear();
    for (const ScheduledTrapEntry& entry : entries) {
        // A time that is not a number has no place on the timeline and would break its order.
        if (!std::isfinite(entry.time)) {
            m_logger.Log(Zavediduver::Logger::WARN,
                         "scheduled trap entry without a finite time skipped");
            continue;
        }
        // The address is stored, not a copy: entries must not be moved or destroyed while they are
        // on the timeline.
        m_timeline.emplace(entry.time, &entry);
    }
}

// A new transition does not move a hold that Open has already worked out; it counts there from the
// next entry on.
void ScheduledTrapBase::CopyTiming(const TrapScheduleTiming& timing) {
    m_loop = timing.loop != 0;
    m_startOffset = timing.startOffset;
    m_transitionDuration = timing.transitionDuration;
}

void ScheduledTrapBase::Update(float seconds) {
    if (!m_enabled || m_timeline.empty()) {
        return;
    }
    if (!CountTowardStart(m_startTime, m_startOffset, seconds)) {
        return;
    }
    m_elapsed += seconds;

    // upper_bound gives the first entry later than now. With entries at 1 and 3, time 2 gives the
    // entry at 1 and the next at 3; time 0.5 gives the entry at 1 for both.
    const auto after = m_timeline.upper_bound(m_elapsed);
    const ScheduledTrapEntry* next = after == m_timeline.end() ? nullptr : after->second;
    const ScheduledTrapEntry* entry = nullptr;
    if (after == m_timeline.begin()) {
        entry = next;
    } else {
        entry = std::prev(after)->second;
    }
    if (entry != m_current) {
        Open(*entry, next);
    }
    if (m_elapsed < entry->time) {
        ApproachFirstEntry(*entry);
        return;
    }
    // The opening step runs at least once even if a long update has already passed the hold; until
    // the hold it repeats.
    if (!m_entered || m_elapsed < m_hold) {
        OpeningStep(*entry);
        return;
    }
    if (!m_middleDone && m_elapsed < entry->time + entry->duration) {
        MiddleStep(*entry, next);
        return;
    }
    if (!m_endDone && m_elapsed >= entry->time + entry->duration) {
        EndStep(*entry, next);
        return;
    }
    if (next == nullptr) {
        return;
    }
    if (!m_nextDone && m_elapsed >= next->time - m_transitionDuration) {
        RiseBeforeNext(*next);
        return;
    }
    AnnounceNext(*entry, *next);
}

void ScheduledTrapBase::Open(const ScheduledTrapEntry& entry, const ScheduledTrapEntry* next) {
    const EScheduledTrapState kind = KindOf(entry);
    // The hold is when the middle step may begin. For a down entry at 2 lasting 1, with a
    // transition of 0.25 and the next entry at 5, it is 2.75: the trap starts rising then and is
    // up at 3.
    m_hold = entry.time + entry.duration - m_transitionDuration;
    const bool rises = kind == EScheduledTrapState::Up ||
                       (kind == EScheduledTrapState::Flip && FlipRaises(State()));
    const bool lowers = kind == EScheduledTrapState::Down ||
                        (kind == EScheduledTrapState::Flip && FlipLowers(State()));
    if (rises && next != nullptr) {
        // An up entry holds to its end or to the next entry, whichever is first: at 2 lasting 3
        // with the next at 4, the hold is 4.
        m_hold = entry.time + std::min(entry.duration, next->time - entry.time);
    }
    if (lowers && next != nullptr && entry.duration >= next->time - entry.time &&
        KindOf(*next) != EScheduledTrapState::DownAndStay) {
        // The next entry arrives no later than this one ends, so the rise is timed to it instead:
        // next at 4 and a transition of 0.25 give 3.75.
        m_hold = next->time - m_transitionDuration;
    }
    m_current = &entry;
    m_entered = false;
    m_middleDone = false;
    m_endDone = false;
    m_nextDone = false;
}

bool ScheduledTrapBase::ApproachFirstEntry(const ScheduledTrapEntry& entry) {
    // Too close to the start to rise in time; on a loop EndStep has already set the state for this
    // case.
    if (entry.time < m_transitionDuration) {
        return true;
    }
    // For an up entry at 2 with a transition of 0.25, the trap is announced from 1.25 and rises
    // from 1.75.
    const float left = entry.time - m_elapsed;
    const EIntervalTrapState state = State();
    if (left <= m_transitionDuration && KindOf(entry) == EScheduledTrapState::Up &&
        (state == EIntervalTrapState::Exit || state == EIntervalTrapState::Off ||
         state == EIntervalTrapState::Announce)) {
        SetTrapState(EIntervalTrapState::Start);
        return true;
    }
    if (left <= kFirstAnnounce && state != EIntervalTrapState::Start) {
        SetTrapState(EIntervalTrapState::Announce);
    }
    return true;
}

void ScheduledTrapBase::OpeningStep(const ScheduledTrapEntry& entry) {
    switch (KindOf(entry)) {
    case EScheduledTrapState::Up:
        SetTrapState(EIntervalTrapState::Active);
        break;
    case EScheduledTrapState::Down:
    case EScheduledTrapState::DownAndStay:
        SetTrapState(EIntervalTrapState::Exit);
        break;
    case EScheduledTrapState::Flip:
        // This step repeats until the hold, so without the check the trap would flip on each
        // update.
        if (!m_entered) {
            const EIntervalTrapState seen = AsFlipSees(State());
            if (seen <= EIntervalTrapState::Off) {
                SetTrapState(seen);
                ToggleState();
            }
        }
        break;
    }
    m_entered = true;
}

void ScheduledTrapBase::MiddleStep(const ScheduledTrapEntry& entry,
                                   const ScheduledTrapEntry* next) {
    const EScheduledTrapState kind = KindOf(entry);
    if (kind != EScheduledTrapState::DownAndStay) {
        switch (State()) {
        case EIntervalTrapState::Start:
            SetTrapState(EIntervalTrapState::Active);
            break;
        case EIntervalTrapState::Exit:
            SetTrapState(EIntervalTrapState::Start);
            break;
        case EIntervalTrapState::Off:
            if (kind == EScheduledTrapState::Up) {
                SetTrapState(EIntervalTrapState::Start);
            } else if (kind == EScheduledTrapState::Down) {
                SetTrapState(EIntervalTrapState::Active);
            }
            break;
        default:
            break;
        }
    }
    // A down-and-stay entry at the end of a looping timeline raises the trap in time for a
    // first up entry that comes too soon after the restart to rise on its own.
    const ScheduledTrapEntry& first = *m_timeline.begin()->second;
    // For example, with a last entry at 5 lasting 1, a transition of 0.5 and a first up entry at
    // 0.2, the rise starts at 5.5 and EndStep makes the trap active at 6.
    if (next == nullptr && m_loop && State() == EIntervalTrapState::Exit &&
        kind == EScheduledTrapState::DownAndStay && KindOf(first) == EScheduledTrapState::Up &&
        first.time < m_transitionDuration && entry.duration >= m_transitionDuration) {
        SetTrapState(EIntervalTrapState::Start);
    }
    m_middleDone = true;
}

void ScheduledTrapBase::EndStep(const ScheduledTrapEntry& entry, const ScheduledTrapEntry* next) {
    if (KindOf(entry) != EScheduledTrapState::DownAndStay) {
        if (State() == EIntervalTrapState::Start) {
            SetTrapState(EIntervalTrapState::Active);
        } else if (State() == EIntervalTrapState::Active) {
            SetTrapState(EIntervalTrapState::Exit);
        }
    }
    m_endDone = true;
    if (next != nullptr || !m_loop) {
        return;
    }
    // The timeline starts over; the start offset is not waited again.
    m_startTime = m_startOffset;
    // A timeline of one entry would otherwise find it still current and never open it again.
    m_current = nullptr;
    m_entered = false;
    // The overshoot is kept: an entry at 5 lasting 1 whose end is noticed at 6.1 leaves 0.1.
    m_elapsed -= entry.time + entry.duration;
    const ScheduledTrapEntry& first = *m_timeline.begin()->second;
    if (first.time < m_transitionDuration) {
        SetTrapState(KindOf(first) == EScheduledTrapState::Up ? EIntervalTrapState::Active
                                                              : EIntervalTrapState::Exit);
    }
}

void ScheduledTrapBase::RiseBeforeNext(const ScheduledTrapEntry& next) {
    const EScheduledTrapState kind = KindOf(next);
    if ((State() == EIntervalTrapState::Exit || State() == EIntervalTrapState::Announce) &&
        (kind == EScheduledTrapState::Up || kind == EScheduledTrapState::Flip)) {
        SetTrapState(EIntervalTrapState::Start);
    }
    m_nextDone = true;
}

void ScheduledTrapBase::AnnounceNext(const ScheduledTrapEntry& entry,
                                     const ScheduledTrapEntry& next) {
    const EScheduledTrapState kind = KindOf(next);
    const float announceAt = next.time - kAnnounce;
    // Announces only if the gap is longer than 0.6 s. An entry ending at 3 with the next at 5
    // announces at 4.4; with the next at 3.5 the moment would be 2.9, before the end, so nothing
    // is announced.
    if (m_elapsed >= announceAt && announceAt > entry.time + entry.duration &&
        (State() == EIntervalTrapState::Active || State() == EIntervalTrapState::Exit) &&
        (kind == EScheduledTrapState::Up || kind == EScheduledTrapState::Flip)) {
        SetTrapState(EIntervalTrapState::Announce);
    }
}

} // namespace Zaro
