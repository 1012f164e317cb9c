#include "core/session/scores/TimeAttackScoreKeeper.h"

#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Command.h"
#include "foundation/utilities/Timer.h"

namespace Zaro {

void TimeAttackScoreKeeper::SetStartTimeIfFirstUpdate() {
    if (!m_started) {
        m_countdownStart = m_timer.Time();
        m_started = true;
    }
}

uint64_t TimeAttackScoreKeeper::Elapsed() const {
    // Before the first update the countdown has not begun: the whole limit is left, whatever
    // the server timer shows. A start later than the timer (an offset set back) is no time.
    if (!m_started) {
        return 0;
    }
    const uint64_t now = m_timer.Time();
    return now > m_countdownStart ? now - m_countdownStart : 0;
}

uint64_t TimeAttackScoreKeeper::GetTime() const {
    if (m_inRestartPause) {
        return 0;
    }
    const uint64_t elapsed = Elapsed();
    return elapsed < m_limit ? m_limit - elapsed : 0;
}

void TimeAttackScoreKeeper::Update() {
    SetStartTimeIfFirstUpdate();
    const uint64_t elapsed = Elapsed();
    if (m_inRestartPause) {
        if (elapsed >= m_restartTime) {
            m_inRestartPause = false;
            // The end of the pause, however late this update comes.
            m_countdownStart += m_restartTime;
        }
        return;
    }
    if (elapsed >= m_limit) {
        if (m_timeoutCommand != nullptr) {
            m_timeoutCommand->Execute();
        }
        m_inRestartPause = true;
        m_countdownStart = m_timer.Time();
    }
}

void TimeAttackScoreKeeper::SerializeScore(Zavediduver::BinaryStream& stream) {
    stream.WriteValue(GetTime());
}

} // namespace Zaro
