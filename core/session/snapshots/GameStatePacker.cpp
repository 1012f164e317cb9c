#include "core/session/snapshots/GameStatePacker.h"

namespace Zaro {

void GameStatePacker::AddGameState(uint32_t clientId, const GameState& state) {
    ClientStore& store = m_clients[clientId];
    store.states.try_emplace(state.tick, state);
    while (store.states.size() > MaxStoredStates) {
        store.states.erase(store.states.begin());
    }
}

void GameStatePacker::SetLastAckedTick(uint32_t clientId, uint32_t tick) {
    if (tick == 0) {
        return;
    }
    const auto store = m_clients.find(clientId);
    if (store == m_clients.end()) {
        return;
    }
    const auto acknowledged = store->second.states.find(tick);
    if (acknowledged == store->second.states.end()) {
        return;
    }
    store->second.lastAckedTick = tick;
    store->second.differ.SetOriginalState(acknowledged->second.mapState);
}

GameState GameStatePacker::Pack(uint32_t clientId, const GameState& state) {
    GameState packed = state;
    packed.mapState.baseTick = 0;
    const auto store = m_clients.find(clientId);
    if (store == m_clients.end() || !store->second.lastAckedTick ||
        !store->second.states.contains(*store->second.lastAckedTick)) {
        return packed;
    }
    packed.mapState = store->second.differ.Diff(state.mapState);
    packed.mapState.baseTick = *store->second.lastAckedTick;
    return packed;
}

bool GameStatePacker::HasStoredTick(uint32_t clientId, uint32_t tick) const {
    const auto store = m_clients.find(clientId);
    return store != m_clients.end() && store->second.states.contains(tick);
}

std::size_t GameStatePacker::GetStoredCount(uint32_t clientId) const {
    const auto store = m_clients.find(clientId);
    return store != m_clients.end() ? store->second.states.size() : 0;
}

} // namespace Zaro
