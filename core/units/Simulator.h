#pragma once

#include <cstdint>

namespace Zaro {

// Something that advances a world by one fixed step and counts the steps.
class Simulator {
public:
    virtual ~Simulator() = default;
    virtual void Update() = 0;

    // The number of completed steps; a client writes each received snapshot's tick here.
    uint32_t GetTick() const { return m_tick; }
    void SetTick(uint32_t tick) { m_tick = tick; }

protected:
    uint32_t m_tick = 0;
};

} // namespace Zaro
