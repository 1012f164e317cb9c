#pragma once

#include "core/session/records/GameState.h"

#include <cstdint>

namespace Zaro {

class InputAckTracker;
class InputManager;
class InputSendTracker;
class MapStateGenerator;
class PlayerInfoManager;
class Simulator;
class SteerableUnitManager;

// Collects a world into a game state at the moment a command is pushed. The client gives it
// its input manager and send tracker, the server its map-state generator and acknowledgement
// tracker; a part not set leaves its part of the record empty. None of the parts is owned.
class GameStateGenerator {
public:
    GameStateGenerator(SteerableUnitManager& units, Simulator& simulator,
                       PlayerInfoManager& players)
        : m_units(units), m_simulator(simulator), m_players(players) {}

    void SetInputManager(InputManager* inputs) { m_inputs = inputs; }
    void SetMapStateGenerator(MapStateGenerator* mapStates) { m_mapStates = mapStates; }
    void SetInputAckTracker(InputAckTracker* acks) { m_acks = acks; }
    void SetInputSendTracker(InputSendTracker* sent) { m_sent = sent; }

    GameState Generate(uint32_t clientId);
    // The same record, written over `state` so that its vectors keep their storage: a caller
    // that keeps one state for all its replies allocates nothing once it has grown.
    void GenerateInto(uint32_t clientId, GameState& state);

    // Each Fill replaces that part of the state.
    void FillClientStates(GameState& state);
    // Takes the next input tick, whether or not any input is pending.
    void FillInputStates(GameState& state);
    void FillInputStatesWithSenderTracker(GameState& state);
    void FillGenericInputStates(GameState& state);
    void FillAckedInputTicks(GameState& state);
    void FillMapState(GameState& state, uint32_t clientId);

    uint32_t GetInputTick() const { return m_inputTick; }

private:
    SteerableUnitManager& m_units;
    Simulator& m_simulator;
    PlayerInfoManager& m_players;
    InputManager* m_inputs = nullptr;
    MapStateGenerator* m_mapStates = nullptr;
    InputAckTracker* m_acks = nullptr;
    InputSendTracker* m_sent = nullptr;
    uint32_t m_inputTick = 0; // only grows; the first tick handed out is 1
};

} // namespace Zaro
