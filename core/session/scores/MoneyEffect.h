#pragma once

#include "core/units/Effect.h"

namespace Zaro {

class CoinElement;
class MoneyScoreKeeper;

// A coin's pick-up: credits the coin's value to the unit that touched it.
class MoneyEffect : public Effect {
public:
    // Neither is owned.
    MoneyEffect(MoneyScoreKeeper& keeper, CoinElement* coin) : m_keeper(keeper), m_coin(coin) {}

    std::unique_ptr<EffectResult> Apply(SteerableUnit* unit) override;

private:
    MoneyScoreKeeper& m_keeper;
    CoinElement* m_coin;
};

} // namespace Zaro
