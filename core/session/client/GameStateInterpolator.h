#pragma once

#include "core/session/client/NumberedElementInterpolator.h"

#include <cstdint>

namespace Zaro {

class DialogTracker;
class GameState;
class MapState;
class NumberedElementManager;
class PlayerInfoManager;
class SteerableUnitManager;
class TrapManager;
class ClientState;
struct CollectableData;

// Moves the client's world from one buffered snapshot to the next over the time their ticks
// lie apart: units glide at the velocity that joins the two positions, traps show the second
// snapshot's states through the pair, elements take theirs through the element visitor. A
// fresh interpolator counts as ended. Main thread only.
class GameStateInterpolator {
public:
    // None is owned; the client id is read at each use.
    GameStateInterpolator(const uint32_t& ownClientId, SteerableUnitManager& units,
                          PlayerInfoManager& players, CollectableData& collectables);

    void SetTickTimeDelta(float seconds) { m_tickDelta = seconds; }
    // Optional, not owned.
    void SetTrapManager(TrapManager* traps) { m_traps = traps; }
    void SetNumberedElementManger(NumberedElementManager* elements) { m_elements = elements; }
    void SetDialogTracker(DialogTracker* dialogs) { m_dialogs = dialogs; }

    // Both stay buffered until the pair has ended.
    void SetInterpolationStates(const GameState& first, const GameState& second);
    void Update(float seconds);
    bool Ended() const { return m_elapsed == m_duration; }

    void SetToStartGameState();
    void SetToEndGameState();
    void InterpolateSteerables(float seconds);
    void InterpolateTraps();
    void InterpolateNumberedElements(float seconds);
    void InterpolateDialog();
    void SetTrapStates(const MapState& state);
    void SetNumberedElementStates(const MapState& state, float seconds);
    // Plays or stops the snapshot's dialogue unless the tracker shows it already.
    void SetDialogStates(const MapState& state);

    float GetDuration() const { return m_duration; }
    float GetElapsed() const { return m_elapsed; }

private:
    // Everything the snapshot says of a unit but its kinematics.
    void ApplyClientDetails(uint32_t clientId, const ClientState& state);

    const uint32_t& m_ownClientId;
    SteerableUnitManager& m_units;
    PlayerInfoManager& m_players;
    float m_tickDelta = 1.0f;
    const GameState* m_first = nullptr;
    const GameState* m_second = nullptr;
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
    TrapManager* m_traps = nullptr;
    NumberedElementManager* m_elements = nullptr;
    DialogTracker* m_dialogs = nullptr;
    NumberedElementInterpolator m_elementInterpolator;
};

} // namespace Zaro
