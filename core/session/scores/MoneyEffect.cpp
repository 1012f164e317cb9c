#include "core/session/scores/MoneyEffect.h"

#include "core/level/elements/CoinElement.h"
#include "core/session/scores/MoneyScoreKeeper.h"

namespace Zaro {

std::unique_ptr<EffectResult> MoneyEffect::Apply(SteerableUnit* unit) {
    // The map stores the value as a u32; the money of a block is an i32.
    m_keeper.AddMoney(unit, static_cast<int32_t>(m_coin->value));
    return EffectResult::CreateApplied(EffectID::Money, unit);
}

} // namespace Zaro
