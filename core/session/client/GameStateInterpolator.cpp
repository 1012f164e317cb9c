#include "core/session/client/GameStateInterpolator.h"

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/NumberedElementManager.h"
#include "core/elements/dialogs/DialogTracker.h"
#include "core/elements/traps/Trap.h"
#include "core/elements/traps/TrapManager.h"
#include "core/session/records/GameState.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/units/SteerableUnitManager.h"

#include <algorithm>
#include <vector>

namespace Zaro {

GameStateInterpolator::GameStateInterpolator(const uint32_t& ownClientId,
                                             SteerableUnitManager& units,
                                             PlayerInfoManager& players,
                                             CollectableData& collectables)
    : m_ownClientId(ownClientId), m_units(units), m_players(players),
      m_elementInterpolator(ownClientId, collectables) {}

void GameStateInterpolator::SetInterpolationStates(const GameState& first,
                                                   const GameState& second) {
    m_first = &first;
    m_second = &second;
    m_duration = m_tickDelta * static_cast<float>(second.tick - first.tick);
    m_elapsed = 0.0f;
    SetToStartGameState();
}

void GameStateInterpolator::ApplyClientDetails(uint32_t clientId, const ClientState& state) {
    SteerableUnit& unit = m_units.GetUnit(clientId);
    if (clientId != m_ownClientId && m_players.HasPlayerInfo(clientId)) {
        m_players.GetPlayerInfo(clientId).character = state.character;
    }
    PlayerStateManager& states = unit.steerable.GetStateManager();
    states.ClearOvertakeState();
    states.SetOvertakeState(state.overtakeState);
    std::vector<unsigned int> raw;
    raw.reserve(state.playerStates.size());
    for (const PlayerState playerState : state.playerStates) {
        raw.push_back(static_cast<unsigned int>(playerState));
    }
    states.SetStates(raw);
}

void GameStateInterpolator::SetToStartGameState() {
    // Paired by list position, not by id: a player who joined between the two snapshots
    // shifts the pairing after it for this one pair, and the pair's end puts it right.
    const std::size_t count = std::min(m_first->clientStates.size(), m_second->clientStates.size());
    for (std::size_t i = 0; i < count; ++i) {
        const ClientState& from = m_first->clientStates[i];
        const ClientState& to = m_second->clientStates[i];
        if (!m_units.HasClient(from.clientId)) {
            continue;
        }
        Steerable& steerable = m_units.GetUnit(from.clientId).steerable;
        steerable.SetPosition(from.position);
        // Steering first: setting it recomputes the unit's velocity from its forces.
        steerable.SetSteering(from.steering);
        const GeometryLib::FPoint way = to.position - from.position;
        steerable.SetVelocity(m_duration > 0.0f
                                  ? GeometryLib::FPoint(way.x / m_duration, way.y / m_duration)
                                  : GeometryLib::FPoint());
        // The character is the second snapshot's, the states the first's.
        ClientState details = from;
        details.character = to.character;
        ApplyClientDetails(from.clientId, details);
    }
    SetTrapStates(m_first->mapState);
    SetNumberedElementStates(m_first->mapState, 0.0f);
    SetDialogStates(m_first->mapState);
}

void GameStateInterpolator::Update(float seconds) {
    if (m_first == nullptr || m_elapsed == m_duration) {
        return;
    }
    const bool last = m_elapsed + seconds >= m_duration;
    const float step = last ? m_duration - m_elapsed : seconds;
    InterpolateSteerables(step);
    InterpolateTraps();
    InterpolateNumberedElements(step);
    InterpolateDialog();
    // The last step lands on the duration exactly: in floats, elapsed + (duration - elapsed)
    // need not equal the duration, and the pair would never end.
    m_elapsed = last ? m_duration : m_elapsed + step;
    if (m_elapsed == m_duration) {
        SetToEndGameState();
    }
}

void GameStateInterpolator::SetToEndGameState() {
    for (const ClientState& state : m_second->clientStates) {
        if (!m_units.HasClient(state.clientId)) {
            continue;
        }
        Steerable& steerable = m_units.GetUnit(state.clientId).steerable;
        steerable.SetPosition(state.position);
        steerable.SetSteering(state.steering);
        steerable.SetVelocity(state.velocity);
        ApplyClientDetails(state.clientId, state);
    }
    SetTrapStates(m_second->mapState);
    SetNumberedElementStates(m_second->mapState, 0.0f);
    SetDialogStates(m_second->mapState);
}

void GameStateInterpolator::InterpolateSteerables(float seconds) {
    m_units.ForAllUnitsDo([seconds](unsigned int, SteerableUnit& unit) {
        unit.steerable.MovePositionBy(unit.steerable.GetVelocity() * seconds);
    });
}

void GameStateInterpolator::InterpolateTraps() {
    SetTrapStates(m_second->mapState);
}

void GameStateInterpolator::InterpolateNumberedElements(float seconds) {
    SetNumberedElementStates(m_second->mapState, seconds);
}

void GameStateInterpolator::InterpolateDialog() {
    SetDialogStates(m_second->mapState);
}

void GameStateInterpolator::SetDialogStates(const MapState& state) {
    if (m_dialogs == nullptr) {
        return;
    }
    if (state.IsPlayingDialogue() == m_dialogs->IsDialogPlaying() &&
        state.dialogueNumber == m_dialogs->GetLastPlayedDialogNumber()) {
        return;
    }
    if (state.IsPlayingDialogue()) {
        m_dialogs->Play(state.dialogueNumber);
    } else {
        m_dialogs->Stop();
    }
}

void GameStateInterpolator::SetTrapStates(const MapState& state) {
    if (m_traps == nullptr) {
        return;
    }
    for (const auto& [number, record] : state.trapStates) {
        // A number this world lacks is refused when the map state is read; a trap spawned
        // on the server has no number here, so there is nothing to apply it to.
        // Receivers only read the record (they copy from it), so it stays as shared.
        if (Trap* trap = m_traps->GetTrapByNumber(number)) {
            trap->SetState(const_cast<InteractiveMapElementState*>(record.get()));
        }
    }
}

void GameStateInterpolator::SetNumberedElementStates(const MapState& state, float seconds) {
    if (m_elements == nullptr) {
        return;
    }
    for (const auto& [number, record] : state.elementStates) {
        m_elements->GetElement(number)->InterpolateState(
            &m_elementInterpolator, const_cast<InteractiveMapElementState*>(record.get()), seconds);
    }
}

} // namespace Zaro
