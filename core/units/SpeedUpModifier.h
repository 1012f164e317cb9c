#pragma once

#include "core/units/Modifier.h"
#include "core/units/PlayerState.h"

#include <optional>

namespace Zaro {

// Raises the unit's max steering speed for a while and restores it afterwards, also when
// the modifier is destroyed early (a kill clears the modifiers).
class SpeedUpModifier : public Modifier {
public:
    SpeedUpModifier(Steerable& steerable, float speed, float duration, PlayerState state);
    ~SpeedUpModifier() override;

    void Apply() override;
    void Update(float dt) override;
    bool ShouldClear() override;

private:
    void RestoreSpeed();

    float m_speed;
    float m_duration;
    float m_elapsed = 0.0f;
    std::optional<float> m_savedSpeed;
    PlayerState m_state;
};

} // namespace Zaro
