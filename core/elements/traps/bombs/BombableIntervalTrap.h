#pragma once

#include "core/elements/traps/BaseIntervalTrap.h"

#include <map>

namespace Zaro {

// A trap door that cycles like an interval trap until a bomb blows it up; it then shows the
// blast for 0.5 s and stays broken open, acting, until it is reset.
class BombableIntervalTrap : public BaseIntervalTrap {
public:
    using BaseIntervalTrap::BaseIntervalTrap;

    // False while disabled; otherwise true while open or broken.
    bool ShouldInteract(const GeometryLib::Point& grid, SteerableUnit* unit) override;
    void Update(float seconds) override;
    // A broken door cannot be disabled.
    void Disable() override;
    void Reset() override;

    void Blowup() { m_blownUp = true; }
    bool IsBlownUp() const { return m_blownUp; }

private:
    bool m_blownUp = false;
    float m_blownTime = 0;
};

// The trap doors a bomb can fall into, by position cell.
using BombableTraps = std::map<GeometryLib::Point, BombableIntervalTrap*>;

} // namespace Zaro
