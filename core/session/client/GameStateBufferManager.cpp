/*
 * Keeps received snapshots ordered by tick, so the first entry is the oldest and the last the
 * newest. AddGameState decides whether a tick is believable, and Store then completes a delta
 * through the merger before anyone can read it. The getters return references into the buffer,
 * which must not be used after that state is erased.
 */
#include "core/session/client/GameStateBufferManager.h"

#include "foundation/utilities/TextConversions.h"

#include <iterator>

namespace Zaro {

namespace {

// The first test also keeps the unsigned subtraction from wrapping: from 100 to 98 passes at once
// instead of giving a huge lead.
bool IsWithinLead(uint32_t from, uint32_t to) {
    return to <= from || to - from <= GameStateBufferManager::MaxTickLead;
}

} // namespace

void GameStateBufferManager::AddGameState(const GameState& state) {
    if (m_states.contains(state.tick)) {
        return;
    }
    // The first state is taken whatever its tick. An accepted state also clears the far-ahead
    // candidate, so two stray ticks with a normal one between them do not confirm each other.
    if (!m_newestTickAdded || IsWithinLead(*m_newestTickAdded, state.tick)) {
        m_farAhead.reset();
        Store(state);
        return;
    }
    if (m_farAhead && m_farAhead->tick == state.tick) {
        return;
    }
    // Checked both ways because either snapshot may be the later one; together the tests mean the
    // two ticks lie at most MaxTickLead apart.
    const bool confirmed = m_farAhead && IsWithinLead(m_farAhead->tick, state.tick) &&
                           IsWithinLead(state.tick, m_farAhead->tick);
    if (!confirmed) {
        m_logger.Log(Zavediduver::Logger::WARN,
                     "Dropped game state of tick " + Zavediduver::ToString(state.tick) +
                         ", too far ahead of tick " + Zavediduver::ToString(*m_newestTickAdded));
        m_farAhead = state;
        return;
    }
    // Two snapshots agree that the server is that far ahead: both are taken, and playback
    // goes on from them once the pair in play has ended (GameStateBufferProcessor).
    m_logger.Log(Zavediduver::Logger::WARN, "Game states resynchronised from tick " +
                                                Zavediduver::ToString(*m_newestTickAdded) +
                                                " to tick " + Zavediduver::ToString(state.tick));
    const GameState first = std::move(*m_farAhead);
    m_farAhead.reset();
    // Oldest first, in case the later one is a delta against the earlier.
    Store(first.tick < state.tick ? first : state);
    Store(first.tick < state.tick ? state : first);
}

void GameStateBufferManager::Store(const GameState& state) {
    GameState& stored = m_states.emplace(state.tick, state).first->second;
    // A base tick of 0 marks a full state, which needs no merging.
    if (stored.mapState.baseTick != 0) {
        stored.mapState = m_merger.Merge(stored.mapState.baseTick, stored.mapState);
    }
    // The merged result is registered, not the delta, so that a later delta can use this tick as
    // its base.
    m_merger.AddMapState(stored.tick, stored.mapState);
    // A late, older state leaves the mark alone, and erasing states does not lower it, so the lead
    // is still measured after the buffer has been emptied.
    if (!m_newestTickAdded || state.tick > *m_newestTickAdded) {
        m_newestTickAdded = state.tick;
    }
}

GameState& GameStateBufferManager::GetGameState(uint32_t tick) {
    const auto found = m_states.find(tick);
    if (found == m_states.end()) {
        m_logger.Log(Zavediduver::Logger::CRITICAL,
                     "Critical error game state not found on tick " + Zavediduver::ToString(tick));
        throw GameStateNotFoundException();
    }
    return found->second;
}

GameState& GameStateBufferManager::GetOldestGameState() {
    if (m_states.empty()) {
        m_logger.Log(Zavediduver::Logger::CRITICAL, "Critical error game state buffer is empty");
        throw GameStateBufferEmptyException();
    }
    return m_states.begin()->second;
}

GameState& GameStateBufferManager::GetSecondOldestGameState() {
    if (m_states.size() < 2) {
        m_logger.Log(Zavediduver::Logger::CRITICAL, "Critical error not enough game states");
        throw GameStateNotFoundException();
    }
    return std::next(m_states.begin())->second;
}

GameState& GameStateBufferManager::GetNewestGameState() {
    if (m_states.empty()) {
        m_logger.Log(Zavediduver::Logger::CRITICAL, "Critical error game state buffer is empty");
        throw GameStateBufferEmptyException();
    }
    return m_states.rbegin()->second;
}

bool GameStateBufferManager::AreNextTwoGameStatesConsecutive() const {
    if (m_states.size() < 2) {
        return false;
    }
    // Ticks 5 and 6 give true; 5 and 7 give false.
    return std::next(m_states.begin())->first == m_states.begin()->first + 1;
}

void GameStateBufferManager::EraseOldestGameState() {
    if (!m_states.empty()) {
        m_states.erase(m_states.begin());
    }
}

void GameStateBufferManager::EraseAllOldStates() {
    if (!m_states.empty()) {
        m_states.erase(m_states.begin(), std::prev(m_states.end()));
    }
}

void GameStateBufferManager::EraseExtraStates(uint32_t count) {
    // The two oldest states and at least the newest must remain; with fewer than count + 3 held,
    // nothing is erased, not even a part of count.
    if (m_states.size() < static_cast<std::size_t>(count) + 3) {
        return;
    }
    // With ticks 10 to 14 and a count of 2, ticks 12 and 13 go, and 10, 11 and 14 stay.
    const auto first = std::next(m_states.begin(), 2);
    m_states.erase(first, std::next(first, count));
}

} // namespace Zaro
