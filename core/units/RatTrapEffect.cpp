#include "core/units/RatTrapEffect.h"

#include "core/units/SlowEffects.h"
#include "core/units/SteerableUnit.h"
#include "core/units/UnitCell.h"

#include <stdexcept>

namespace Zaro {

namespace {

constexpr uint8_t kIdle = 0;
constexpr uint8_t kRightPanelLive = 3;
constexpr uint8_t kLeftPanelLive = 4;

// The fraction of its speed a held unit keeps comes from the map. One below zero (or not a
// number) keeps nothing: cut to a negative limit the unit would turn back every step, and a
// huge negative one makes its steering NaN.
float KeptFraction(float fraction) {
    return fraction >= 0.0f ? fraction : 0.0f;
}

} // namespace

RatTrapEffect::RatTrapEffect(const GeometryLib::Point& leftCell, GridMap& grid, float duration,
                             float fraction)
    : m_leftCell(leftCell), m_rightCell(static_cast<int16_t>(leftCell.x + 1), leftCell.y),
      m_grid(grid), m_holdDuration(duration), m_speedFraction(KeptFraction(fraction)) {}

std::unique_ptr<EffectResult> RatTrapEffect::Apply(SteerableUnit* unit) {
    if (!m_state) {
        throw std::runtime_error("rat trap effect has no trap state!");
    }
    if (m_state() == kIdle) {
        return EffectResult::CreateUnapplied(EffectID::RatTrap, unit);
    }
    m_unit = unit;
    ApplyLeftPanelEffects();
    ApplyRightPanelEffects();
    return EffectResult::CreateApplied(EffectID::RatTrap, unit);
}

void RatTrapEffect::ApplyLeftPanelEffects() {
    if (m_unit != nullptr && m_state && m_state() == kLeftPanelLive && IsOnPanel(m_leftCell)) {
        Hold();
    }
}

void RatTrapEffect::ApplyRightPanelEffects() {
    if (m_unit != nullptr && m_state && m_state() == kRightPanelLive && IsOnPanel(m_rightCell)) {
        Hold();
    }
}

bool RatTrapEffect::IsOnPanel(const GeometryLib::Point& panel) const {
    return GetUnitCell(m_grid, m_unit->steerable) == panel;
}

void RatTrapEffect::Hold() {
    TimedSlow(PlayerState::RatTrapped, m_holdDuration, m_speedFraction).Apply(m_unit);
    m_unit->steerable.GetStateManager().Add(PlayerState::RatTrapped);
}

} // namespace Zaro
