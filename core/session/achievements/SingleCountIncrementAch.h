#pragma once

#include "core/session/achievements/ActiveAchievement.h"

#include <cstdint>
#include <functional>

namespace Zaro {

// Adds one to a saved counter at its first update, then is met when the counter reaches the
// target, or else asks to be removed.
class SingleCountIncrementAch : public ActiveAchievement {
public:
    // Asked at the first update whether this one may count; several achievements over one
    // counter share one claim so that the event they watch is counted once.
    using CountClaim = std::function<bool()>;

    SingleCountIncrementAch(std::string name, uint32_t& counter, uint32_t target,
                            CountClaim claim = {});

    void Update(float seconds) override;
    bool IsAchieved() const override;
    bool ShouldRemove() const override { return m_done; }

private:
    uint32_t* m_counter;
    bool m_done = false;
    uint32_t m_target;
    CountClaim m_claim;
};

} // namespace Zaro
