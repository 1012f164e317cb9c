#pragma once

#include "core/session/scores/ScoreKeeper.h"

#include <cstdint>

namespace Zavediduver {
class Command;
class Timer;
} // namespace Zavediduver

namespace Zaro {

// One repeating countdown for the whole game. When it runs out the timeout command runs and a
// restart pause begins; the next countdown is measured from the end of the pause. Block: u64
// remaining ms, 0 during the pause.
class TimeAttackScoreKeeper : public ScoreKeeper {
public:
    explicit TimeAttackScoreKeeper(Zavediduver::Timer& timer)
        : ScoreKeeper(ScoreKeeperID::TimeAttack), m_timer(timer) {}

    void SetTimeLimit(uint64_t ms) { m_limit = ms; }
    void SetRestartTime(uint64_t ms) { m_restartTime = ms; }
    // Not owned; null runs nothing.
    void SetTimeoutCommand(Zavediduver::Command* command) { m_timeoutCommand = command; }
    void SetStartTimeIfFirstUpdate();

    // The remaining milliseconds; 0 during the pause and once the countdown ran out.
    uint64_t GetTime() const;

    void Update() override;
    void SerializeScore(Zavediduver::BinaryStream& stream) override;

private:
    uint64_t Elapsed() const;

    Zavediduver::Timer& m_timer;
    Zavediduver::Command* m_timeoutCommand = nullptr;
    uint64_t m_limit = 10000;
    bool m_started = false;
    uint64_t m_countdownStart = 0; // ms of the server timer
    uint64_t m_restartTime = 0;
    bool m_inRestartPause = false;
};

} // namespace Zaro
