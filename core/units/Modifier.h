#pragma once

#include "core/units/SteeringForces.h"
#include "foundation/utilities/Updatable.h"

#include <cstdint>

namespace Zaro {

class Steerable;

// Kind of a speed modifier; a unit holds at most one modifier of each kind.
enum class ModifierID : uint8_t {
    SteeringSpeed = 1,
    TimedSteeringSpeed = 2,
    Drag = 5,
    WaitThenReset = 7,
    SpeedUp = 8,
};

// A small timed rule that bends one unit's movement for a while.
class Modifier : public Zavediduver::Updatable {
public:
    explicit Modifier(Steerable& steerable) : m_steerable(steerable) {}

    // Called whenever the modifier is (re)attached to its unit.
    virtual void Apply() {}
    virtual bool ShouldClear() = 0;
    // Changes the step's forces before they reach the unit.
    virtual void Modify(SteeringForces* forces) { (void)forces; }

    void SetID(ModifierID id) { m_id = id; }
    ModifierID GetID() const { return m_id; }

protected:
    Steerable& m_steerable;

private:
    ModifierID m_id = static_cast<ModifierID>(0);
};

} // namespace Zaro
