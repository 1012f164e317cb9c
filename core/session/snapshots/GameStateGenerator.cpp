/*
 * Builds one game state from the live world: the simulator's tick, then units, inputs,
 * acknowledged input ticks and map state. Generate starts from an empty record while GenerateInto
 * writes over the caller's, so each part has to clear or trim what an earlier use left behind.
 * With an input manager set, this is more than a read: it advances the input tick and drains the
 * pending inputs, so a second call in a row does not repeat the first.
 */
#include "core/session/snapshots/GameStateGenerator.h"

#include "core/session/input/InputAckTracker.h"
#include "core/session/input/InputManager.h"
#include "core/session/input/InputSendTracker.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/snapshots/MapStateGenerator.h"
#include "core/units/Simulator.h"
#include "core/units/SteerableUnitManager.h"

namespace Zaro {

GameState GameStateGenerator::Generate(uint32_t clientId) {
    GameState state;
    GenerateInto(clientId, state);
    return state;
}

void GameStateGenerator::GenerateInto(uint32_t clientId, GameState& state) {
    state.tick = m_simulator.GetTick();
    FillClientStates(state);
    FillInputStates(state);
    FillAckedInputTicks(state);
    FillMapState(state, clientId);
}

void GameStateGenerator::FillClientStates(GameState& state) {
    // Slots are reused by position, not by client: after a record of three units, a world of two
    // overwrites slots 0 and 1, and the resize at the end drops the third.
    std::size_t count = 0;
    for (const auto& [clientId, unit] : m_units.GetRaw()) {
        const Steerable& steerable = unit.steerable;
        if (count == state.clientStates.size()) {
            state.clientStates.emplace_back();
        }
        ClientState& client = state.clientStates[count++];
        // A fresh record, but for the storage of its list of states.
        std::vector<PlayerState> kept = std::move(client.playerStates);
        client = ClientState();
        client.playerStates = std::move(kept);
        client.clientId = clientId;
        client.overtakeState = steerable.GetStateManager().GetOvertakeState();
        const std::set<PlayerState>& states = steerable.GetStateManager().GetStates();
        client.playerStates.assign(states.begin(), states.end());
        client.position = steerable.GetPosition();
        client.velocity = steerable.GetVelocity();
        client.steering = steerable.GetSteering();
        // A unit whose player record has not arrived yet shows the default character.
        if (m_players.HasPlayerInfo(clientId)) {
            client.character = m_players.GetPlayerInfo(clientId).character;
        }
    }
    state.clientStates.resize(count);
}

void GameStateGenerator::FillInputStates(GameState& state) {
    // Cleared before the check for an input manager, so that a reused record without one does not
    // carry old inputs.
    state.inputStates.clear();
    if (m_inputs == nullptr) {
        return;
    }
    // Advanced once per call, so the inputs of all clients drained together share one tick.
    ++m_inputTick;
    if (m_sent != nullptr) {
        FillInputStatesWithSenderTracker(state);
    } else {
        FillGenericInputStates(state);
    }
}

void GameStateGenerator::FillInputStatesWithSenderTracker(GameState& state) {
    m_inputs->ForAllInputStatesDo([this](InputState& pending) {
        if (pending.inputs.empty()) {
            return;
        }
        pending.inputTick = m_inputTick;
        m_sent->AddInputState(pending);
        // Emptied only after the tracker has been given the inputs; left in place, they would be
        // handed over again under the next tick.
        pending.inputs.clear();
    });
    // The record takes the tracker's own list rather than what was drained just now, so it is
    // filled from there even when nothing was pending.
    state.inputStates = m_sent->GetInputStates();
}

void GameStateGenerator::FillGenericInputStates(GameState& state) {
    // Without a tracker, drained inputs go into this one record and are then gone from the
    // manager; clients with nothing pending get no entry.
    m_inputs->ForAllInputStatesDo([this, &state](InputState& pending) {
        if (pending.inputs.empty()) {
            return;
        }
        pending.inputTick = m_inputTick;
        state.inputStates.push_back(pending);
        pending.inputs.clear();
    });
}

void GameStateGenerator::FillAckedInputTicks(GameState& state) {
    std::size_t count = 0;
    if (m_acks != nullptr) {
        for (const auto& [clientId, ticks] : m_acks->GetRawTicks()) {
            if (count == state.ackedInputTicks.size()) {
                state.ackedInputTicks.emplace_back();
            }
            AckedInputTicks& entry = state.ackedInputTicks[count++];
            entry.clientId = clientId;
            entry.ticks.assign(ticks.begin(), ticks.end());
        }
    }
    // With no acknowledgement tracker the count stays 0, and this empties the list of a reused
    // record.
    state.ackedInputTicks.resize(count);
}

void GameStateGenerator::FillMapState(GameState& state, uint32_t clientId) {
    state.mapState = m_mapStates != nullptr ? m_mapStates->Generate(clientId) : MapState();
}

} // namespace Zaro
