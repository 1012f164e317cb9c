/*
 * Keeps complete map states per client in tick order and turns each new one into a difference from
 * an acknowledged one. PackMapState builds what is sent, AddMapState stores the complete state
 * under its tick, and a later SetLastAckedTick makes a stored state the base of the following
 * deltas. What is stored must be the complete state, since a delta could not serve as a base.
 */
#include "core/session/snapshots/GameStatePacker.h"

#include <algorithm>

namespace Zaro {
namespace {

bool TickLess(const std::pair<uint32_t, MapState>& stored, uint32_t tick) {
    return stored.first < tick;
}

} // namespace

const MapState* GameStatePacker::ClientStore::Find(uint32_t tick) const {
    const auto found = std::lower_bound(states.begin(), states.end(), tick, TickLess);
    // The search gives the first tick not below the one asked for: with 5 and 9 stored, 7 lands on
    // 9, and the equality test turns that into null.
    return found != states.end() && found->first == tick ? &found->second : nullptr;
}

void GameStatePacker::AddGameState(uint32_t clientId, const GameState& state) {
    AddMapState(clientId, state.tick, state.mapState);
}

void GameStatePacker::AddMapState(uint32_t clientId, uint32_t tick, const MapState& mapState) {
    auto& states = m_clients[clientId].states;
    // One place above the limit, because a state is inserted before the oldest is dropped.
    if (states.capacity() < MaxStoredStates + 1) {
        states.reserve(MaxStoredStates + 1);
    }
    const auto place = std::lower_bound(states.begin(), states.end(), tick, TickLess);
    if (place != states.end() && place->first == tick) {
        return;
    }
    states.emplace(place, tick, mapState);
    while (states.size() > MaxStoredStates) {
        states.erase(states.begin());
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
    const MapState* acknowledged = store->second.Find(tick);
    if (acknowledged == nullptr) {
        return;
    }
    store->second.lastAckedTick = tick;
    store->second.differ.SetOriginalState(*acknowledged);
}

GameState GameStatePacker::Pack(uint32_t clientId, const GameState& state) {
    GameState packed = state;
    packed.mapState = PackMapState(clientId, state.mapState);
    return packed;
}

MapState GameStatePacker::PackMapState(uint32_t clientId, const MapState& mapState) {
    const auto store = m_clients.find(clientId);
    // The base may have been dropped since it was acknowledged: after acknowledging tick 1,
    // storing ticks 2 to 101 pushes it out, and the client gets complete states until it
    // acknowledges a tick still held.
    if (store == m_clients.end() || !store->second.lastAckedTick ||
        store->second.Find(*store->second.lastAckedTick) == nullptr) {
        MapState complete = mapState;
        complete.baseTick = 0;
        return complete;
    }
    MapState delta = store->second.differ.Diff(mapState, {&m_trapDeltas, &m_elementDeltas});
    delta.baseTick = *store->second.lastAckedTick;
    return delta;
}

bool GameStatePacker::HasStoredTick(uint32_t clientId, uint32_t tick) const {
    const auto store = m_clients.find(clientId);
    return store != m_clients.end() && store->second.Find(tick) != nullptr;
}

std::size_t GameStatePacker::GetStoredCount(uint32_t clientId) const {
    const auto store = m_clients.find(clientId);
    return store != m_clients.end() ? store->second.states.size() : 0;
}

} // namespace Zaro
