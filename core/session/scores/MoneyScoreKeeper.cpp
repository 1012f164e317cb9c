/*
 * Keeps a money balance per client and lets callers change it by client id or by unit. Create and
 * Remove change the unit map and the money map together, and the unit-based methods go through
 * Find, which relies on both having the same keys. Balances may go negative, as no lower bound is
 * checked.
 */
#include "core/session/scores/MoneyScoreKeeper.h"

#include "core/units/SteerableUnitManager.h"
#include "foundation/utilities/BinaryStream.h"

#include <utility>

namespace Zaro {

// A second call for the same client looks its unit up again and resets its money to 0.
void MoneyScoreKeeper::Create(unsigned int clientId) {
    m_unitsByClient[clientId] = &m_units.GetUnit(clientId);
    m_money[clientId] = MoneyData{clientId, 0};
}

void MoneyScoreKeeper::Remove(unsigned int clientId) {
    m_unitsByClient.erase(clientId);
    m_money.erase(clientId);
}

// Scans the units for the pointer, so the cost grows with the number of clients. at() would throw
// if a client had a unit but no money entry.
const MoneyData* MoneyScoreKeeper::Find(const SteerableUnit* unit) const {
    for (const auto& [clientId, tracked] : m_unitsByClient) {
        if (tracked == unit) {
            return &m_money.at(clientId);
        }
    }
    return nullptr;
}

MoneyData* MoneyScoreKeeper::Find(const SteerableUnit* unit) {
    // as_const selects the const overload; without it this method would call itself without end.
    return const_cast<MoneyData*>(std::as_const(*this).Find(unit));
}

void MoneyScoreKeeper::SetMoney(uint32_t clientId, int32_t money) {
    if (const auto entry = m_money.find(clientId); entry != m_money.end()) {
        entry->second.money = money;
    }
}

void MoneyScoreKeeper::AddMoney(SteerableUnit* unit, int32_t amount) {
    if (MoneyData* entry = Find(unit)) {
        // Wraps as the i32 of the block would rather than overflowing.
        entry->money = static_cast<int32_t>(static_cast<uint32_t>(entry->money) +
                                            static_cast<uint32_t>(amount));
    }
}

void MoneyScoreKeeper::SubtractMoney(SteerableUnit* unit, int32_t amount) {
    if (MoneyData* entry = Find(unit)) {
        // Unsigned as in AddMoney, since signed overflow is undefined: 0 - 1 gives 4294967295,
        // which converts back to -1.
        entry->money = static_cast<int32_t>(static_cast<uint32_t>(entry->money) -
                                            static_cast<uint32_t>(amount));
    }
}

int32_t MoneyScoreKeeper::GetMoney(SteerableUnit* unit) const {
    const MoneyData* entry = Find(unit);
    return entry != nullptr ? entry->money : 0;
}

void MoneyScoreKeeper::SerializeScore(Zavediduver::BinaryStream& stream) {
    stream.WriteValue(static_cast<uint32_t>(m_money.size()));
    for (const auto& [clientId, entry] : m_money) {
        stream.WriteValue(entry.clientId);
        stream.WriteValue(entry.money);
    }
}

} // namespace Zaro
