/*
 * Reads score blocks off a byte cursor into per-client records. DeserializeScores walks the
 * expected ids, DeserializeScore picks the reader for each, and the per-client readers share
 * DeserializePerClient, differing in value type, error label and target field. Each reader leaves
 * the cursor at the end of its block, so a wrong set of expected ids would make later blocks be
 * read from the wrong place.
 */
#include "core/session/scores/ScoreInterpolator.h"

#include "foundation/utilities/ByteReader.h"

#include <stdexcept>
#include <utility>

namespace Zaro {

// operator[] inserts a missing client, so even a lookup can change the map.
ScoreInterpolationData& ScoreInterpolator::GetScore(uint32_t clientId) {
    return m_scores[clientId];
}

void ScoreInterpolator::DeserializeScores(Zavediduver::ByteReader& in) {
    for (const ScoreKeeperID id : m_expected) {
        DeserializeScore(id, in);
    }
}

uint32_t ScoreInterpolator::DeserializeScore(ScoreKeeperID id, Zavediduver::ByteReader& in) {
    switch (id) {
    case ScoreKeeperID::DeathCount:
        return DeserializeDeathCount(in);
    case ScoreKeeperID::Timer:
        return DeserializeTimer(in);
    case ScoreKeeperID::TimeAttack:
        return DeserializeTimeAttack(in);
    case ScoreKeeperID::LimitedLives:
        return DeserializeLimitedLives(in);
    case ScoreKeeperID::Money:
        return DeserializeMoney(in);
    }
    // Reached only by a value that matches no enumerator, as each of the five returns above.
    throw std::runtime_error("no such scorekeeper");
}

template <typename Value, typename Apply>
uint32_t ScoreInterpolator::DeserializePerClient(Zavediduver::ByteReader& in, const char* what,
                                                 Apply apply) {
    const std::size_t start = in.Position();
    const auto count = in.Read<uint32_t>(what);
    // A peer controls the count: the cursor refuses one that the bytes left cannot hold.
    in.Require(static_cast<std::size_t>(count) * (4 + sizeof(Value)), what);
    std::vector<std::pair<uint32_t, Value>> entries;
    // The bytes for count entries are known to be there by now, which bounds the reservation: 3
    // death counts take 3 * 8 = 24 bytes, 3 timers 3 * 12 = 36.
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const auto clientId = in.Read<uint32_t>(what);
        entries.emplace_back(clientId, in.Read<Value>(what));
    }
    for (const auto& [clientId, value] : entries) {
        // Sets only this block's field, adding a record for a new client. If a client is listed
        // twice the later value stays; a client not listed keeps its old value.
        apply(m_scores[clientId], value);
    }
    // Includes the 4 bytes of the count, so 3 death counts return 28 and an empty block returns 4.
    return static_cast<uint32_t>(in.Position() - start);
}

uint32_t ScoreInterpolator::DeserializeDeathCount(Zavediduver::ByteReader& in) {
    return DeserializePerClient<uint32_t>(
        in, "death count score",
        [](ScoreInterpolationData& score, uint32_t deaths) { score.deathCount = deaths; });
}

uint32_t ScoreInterpolator::DeserializeTimer(Zavediduver::ByteReader& in) {
    return DeserializePerClient<uint64_t>(
        in, "timer score", [](ScoreInterpolationData& score, uint64_t ms) { score.timer = ms; });
}

uint32_t ScoreInterpolator::DeserializeTimeAttack(Zavediduver::ByteReader& in) {
    // One static value shared by all interpolators, sent without a count or client ids, hence the
    // fixed size of 8.
    ScoreInterpolationData::countdownTime = in.Read<uint64_t>("time attack score");
    return 8;
}

uint32_t ScoreInterpolator::DeserializeLimitedLives(Zavediduver::ByteReader& in) {
    return DeserializePerClient<uint32_t>(
        in, "limited lives score",
        [](ScoreInterpolationData& score, uint32_t lives) { score.lives = lives; });
}

uint32_t ScoreInterpolator::DeserializeMoney(Zavediduver::ByteReader& in) {
    return DeserializePerClient<int32_t>(
        in, "money score",
        [](ScoreInterpolationData& score, int32_t money) { score.money = money; });
}

} // namespace Zaro
