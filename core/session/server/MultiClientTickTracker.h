#pragma once

#include "core/session/server/ClientTick.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zavediduver {
class Timer;
}

namespace Zaro {

// Which clients have sent their tick since the last world step, how late each has been, and
// whether the world may step now (the tick rule). Used on the server thread only.
class MultiClientTickTracker : public Zavediduver::MultiClientCreator {
public:
    // Makes or reuses the client's record, stamped with the clock's time.
    void Create(unsigned int clientId) override;
    void Remove(unsigned int clientId) override;

    // Not owned; null means no clock, and every step is allowed.
    void SetTimer(Zavediduver::Timer* timer) { m_clock = timer; }
    void PlayerTicked(uint32_t clientId);
    // After a step: every ticked flag cleared, the step's time recorded.
    void ResetTickTo(uint32_t tick);

    // The tick rule: on time, every client that has ticked since it joined must have ticked
    // again; once the tick timeout has passed, few enough late clients do. Adjusts the late
    // meters.
    bool ShouldUptick();
    // The timed-out part of the rule.
    bool EnoughClientsClicked();
    // Clients whose late meter is above the limit, or who never ticked within the start tick
    // timeout of joining; ascending client id.
    std::vector<uint32_t> GetSlowClients();

    bool HasEverTicked(uint32_t clientId);
    bool HasPlayerTicked(uint32_t clientId) { return m_clients[clientId].ticked; }
    ClientTick& GetClientTick(uint32_t clientId) { return m_clients[clientId]; }
    bool TimeStampCheck(uint32_t clientId, uint64_t time);
    bool HasAllClientsTicked();
    bool IsStartTickTimeout(uint32_t clientId);
    void ImproveAllLateMeter();
    void ResetAllClientTicks();
    void UpdateLastTickStart();
    void UpdateLateClientCountThreshold();

    void SetTickTimeout(uint64_t ms) { m_tickTimeout = ms; }
    void SetStartTickTimeout(uint32_t ms) { m_startTickTimeout = ms; }
    void SetTimeStampCheck(bool on) { m_timeStampCheck = on; }

    uint32_t GetCurrentTick() const { return m_currentTick; }
    uint32_t GetLateClientCountThreshold() const { return m_lateClientThreshold; }

private:
    uint64_t Now() const;

    // Ordered, so the slow clients come out in one order.
    std::map<uint32_t, ClientTick> m_clients;
    uint32_t m_currentTick = 0;
    Zavediduver::Timer* m_clock = nullptr;
    uint64_t m_lastTickStart = 0;
    uint64_t m_tickTimeout = 300;
    uint32_t m_lateClientThreshold = 1;
    uint32_t m_slowMeterLimit = 30;
    uint32_t m_startTickTimeout = 3000;
    std::map<uint32_t, uint64_t> m_joinStamps;
    bool m_timeStampCheck = true;
};

} // namespace Zaro
