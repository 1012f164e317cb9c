#pragma once

#include "core/session/scores/ScoreKeeper.h"

#include <cstdint>
#include <map>

namespace Zavediduver {
class Timer;
}

namespace Zaro {

struct TimerScoreData {
    SteerableUnit* unit = nullptr; // owned by the server's unit manager
    uint64_t start = 0;            // ms of the server timer
    uint64_t finish = 0;           // ms of the server timer
    PlayerState lastSeenState = PlayerState::None;
    bool finished = false;
};

// Measures each client's time from the first update to reaching a win state. Block: u32 n,
// then n times { u32 client id, u64 elapsed ms }: running while the player runs, frozen once
// the player has won.
class TimerScoreKeeper : public ScoreKeeper {
public:
    explicit TimerScoreKeeper(Zavediduver::Timer& timer)
        : ScoreKeeper(ScoreKeeperID::Timer), m_timer(timer) {}

    void AddPlayer(uint32_t clientId, SteerableUnit* unit);
    void RemovePlayer(uint32_t clientId) override { m_scores.erase(clientId); }
    // Stamps every start on the first call only.
    void SetStartTimeIfFirstUpdate();

    void Update() override;
    void SerializeScore(Zavediduver::BinaryStream& stream) override;

    // For tracked clients only.
    TimerScoreData& GetTimerScoreData(uint32_t clientId) { return m_scores.at(clientId); }
    // The finished time; false, and 0, while the player has not won.
    bool GetTimedPlayerTime(uint32_t clientId, uint64_t& out) const;
    static bool GetTimedPlayerTime(const TimerScoreData& score, uint64_t& out);

    // 12, 17 (the elevator-pad exit) and 18.
    static bool IsWinState(PlayerState state);
    static bool StatedChangedToWin(const TimerScoreData& score);

private:
    Zavediduver::Timer& m_timer;
    std::map<uint32_t, TimerScoreData> m_scores;
    bool m_started = false;
};

} // namespace Zaro
