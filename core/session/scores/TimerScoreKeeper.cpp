/*
 * Times each tracked client with a shared timer. The first update stamps one common start into the
 * entries, and the updates compare each unit's overtake state with the one seen before; the move
 * into a win state fixes the finish. Serialising and the time getters work from these stamps, so a
 * finished time stays the same.
 */
#include "core/session/scores/TimerScoreKeeper.h"

#include "core/units/SteerableUnit.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Timer.h"

namespace Zaro {

void TimerScoreKeeper::AddPlayer(uint32_t clientId, SteerableUnit* unit) {
    m_scores[clientId] = TimerScoreData{unit, 0, 0, PlayerState::None, false};
}

void TimerScoreKeeper::SetStartTimeIfFirstUpdate() {
    if (m_started) {
        return;
    }
    const uint64_t now = m_timer.Time();
    for (auto& [clientId, score] : m_scores) {
        score.start = now;
    }
    m_started = true;
}

bool TimerScoreKeeper::IsWinState(PlayerState state) {
    const auto value = static_cast<uint32_t>(state);
    return value == 12 || state == PlayerState::Exit || value == 18;
}

// Needs a change, not just a win state: a unit that was already in one at the last update does not
// count again.
bool TimerScoreKeeper::StatedChangedToWin(const TimerScoreData& score) {
    return !IsWinState(score.lastSeenState) &&
           IsWinState(score.unit->steerable.GetStateManager().GetOvertakeState());
}

void TimerScoreKeeper::Update() {
    SetStartTimeIfFirstUpdate();
    for (auto& [clientId, score] : m_scores) {
        if (score.finished) {
            continue;
        }
        if (StatedChangedToWin(score)) {
            score.finish = m_timer.Time();
            score.finished = true;
        }
        // Stored after the comparison; stored before it, both sides would be equal and no win
        // would be noticed.
        score.lastSeenState = score.unit->steerable.GetStateManager().GetOvertakeState();
    }
}

void TimerScoreKeeper::SerializeScore(Zavediduver::BinaryStream& stream) {
    stream.WriteValue(static_cast<uint32_t>(m_scores.size()));
    const uint64_t now = m_timer.Time();
    for (const auto& [clientId, score] : m_scores) {
        stream.WriteValue(clientId);
        // A start of 1000 and a finish of 4500 give 3500, however late the call comes.
        stream.WriteValue((score.finished ? score.finish : now) - score.start);
    }
}

bool TimerScoreKeeper::GetTimedPlayerTime(uint32_t clientId, uint64_t& out) const {
    return GetTimedPlayerTime(m_scores.at(clientId), out);
}

bool TimerScoreKeeper::GetTimedPlayerTime(const TimerScoreData& score, uint64_t& out) {
    out = score.finished ? score.finish - score.start : 0;
    return score.finished;
}

} // namespace Zaro
