/*
 * Holds the game's score keepers and passes updates, serialization and client departures to them
 * in id order. m_ordered lists every keeper and drives the loops, while m_owned only keeps the
 * handed-over ones alive.
 */
#include "core/session/scores/ScoreKeeperManager.h"

namespace Zaro {

template <typename Keeper> void ScoreKeeperManager::Take(std::unique_ptr<Keeper>& keeper) {
    if (!keeper) {
        return;
    }
    const ScoreKeeperID id = keeper->GetID();
    if (m_ordered.contains(id) || m_owned.contains(id)) {
        return;
    }
    // The raw pointer is taken before the move below empties the unique pointer; the keeper object
    // itself stays where it is, so the pointer remains valid.
    m_ordered.emplace(id, keeper.get());
    m_owned.emplace(id, std::move(keeper));
}

void ScoreKeeperManager::Add(std::unique_ptr<ScoreKeeper>& keeper) {
    Take(keeper);
}

void ScoreKeeperManager::Add(std::unique_ptr<MultiplayerScoreKeeper>& keeper) {
    Take(keeper);
}

void ScoreKeeperManager::Add(ScoreKeeper* keeper) {
    if (keeper != nullptr) {
        m_ordered.emplace(keeper->GetID(), keeper);
    }
}

void ScoreKeeperManager::Remove(ScoreKeeperID id) {
    // Drops the raw pointer before the keeper it may point to is destroyed. For a keeper added by
    // pointer, the second erase finds nothing.
    m_ordered.erase(id);
    m_owned.erase(id);
}

void ScoreKeeperManager::Remove(unsigned int clientId) {
    for (const auto& [id, keeper] : m_ordered) {
        keeper->RemovePlayer(clientId);
    }
}

ScoreKeeper* ScoreKeeperManager::Get(ScoreKeeperID id) const {
    const auto keeper = m_ordered.find(id);
    return keeper != m_ordered.end() ? keeper->second : nullptr;
}

void ScoreKeeperManager::Update() {
    for (const auto& [id, keeper] : m_ordered) {
        keeper->Update();
    }
}

void ScoreKeeperManager::SerializeScores(Zavediduver::BinaryStream& stream) {
    // The blocks carry no ids, so this order must match the ascending one in which
    // ScoreInterpolator reads them.
    for (const auto& [id, keeper] : m_ordered) {
        keeper->SerializeScore(stream);
    }
}

} // namespace Zaro
