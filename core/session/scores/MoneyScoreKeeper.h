#pragma once

#include "core/session/scores/ScoreKeeper.h"

#include <cstdint>
#include <map>

namespace Zaro {

class SteerableUnitManager;

struct MoneyData {
    uint32_t clientId = 0;
    int32_t money = 0;
};

// The money each client picked up; changed only by the coins' effects. Block: u32 n, then n
// times { u32 client id, i32 money }.
class MoneyScoreKeeper : public MultiplayerScoreKeeper {
public:
    explicit MoneyScoreKeeper(SteerableUnitManager& units)
        : MultiplayerScoreKeeper(ScoreKeeperID::Money), m_units(units) {}

    void Create(unsigned int clientId) override;
    // An untracked client changes nothing.
    void Remove(unsigned int clientId) override;

    void SetMoney(uint32_t clientId, int32_t money);
    // An untracked unit changes nothing and has no money.
    void AddMoney(SteerableUnit* unit, int32_t amount);
    void SubtractMoney(SteerableUnit* unit, int32_t amount);
    int32_t GetMoney(SteerableUnit* unit) const;

    void Update() override {}
    void SerializeScore(Zavediduver::BinaryStream& stream) override;

private:
    const MoneyData* Find(const SteerableUnit* unit) const;
    MoneyData* Find(const SteerableUnit* unit);

    SteerableUnitManager& m_units;
    // By client id, so the block's order never depends on where units were allocated; the
    // effects name a unit, which the second map turns back into its client.
    std::map<uint32_t, MoneyData> m_money;
    std::map<uint32_t, SteerableUnit*> m_unitsByClient;
};

} // namespace Zaro
