#pragma once

#include "core/session/protocol/CommandID.h"

#include <cstdint>
#include <functional>
#include <iosfwd>

namespace Zaro {

class CheckpointManager;
class DialogTracker;
class GameInstance;
class InputManager;
class NumberedElementManager;
class PlayerInfoManager;
class ScoreInterpolator;
class SteerableUnitManager;
class TrapManager;
class TrapSpawner;
class ZaroGameNotifier;
struct CollectableData;
struct InteractiveMapComponents;
struct MapComponents;

// The running game as the play scenes and the achievements see it: the game client, the
// local single-player session and the networked client. The getters return the client's own
// objects, never copies, so a caller may keep them for the client's life.
class ZaroClientInterface {
public:
    // Whatever watched this game forgets it, so nothing keeps a pointer to a finished game.
    virtual ~ZaroClientInterface();

    // Builds the world from a map file's bytes.
    virtual void LoadMap(std::istream& map) = 0;
    // One frame of the game client.
    virtual void Update(float seconds) = 0;
    // Asks for a command other than the state update on the next tick.
    virtual void SetNextUpdateRequestID(CommandID id) = 0;
    // Adds another player's unit to the client world.
    virtual void AddClientID(uint32_t clientId) = 0;
    // The local client id.
    virtual uint32_t GetClientID() const = 0;
    // Runs once the local player has exited.
    virtual void SetExitCallback(const std::function<void()>& callback) = 0;
    // Told of joins, leaves and the end of the game; not owned, may be null.
    virtual void SetZaroGameNotifier(ZaroGameNotifier* notifier) = 0;
    // The collectables the player already holds.
    virtual void SetCollectableData(const CollectableData& data) = 0;
    // May be null.
    virtual InputManager* GetInputManager() = 0;
    virtual GameInstance& GetGameInstance() = 0;
    virtual SteerableUnitManager& GetSteerableUnitManager() = 0;
    virtual TrapManager& GetTrapManager() = 0;
    virtual MapComponents& GetMapComponents() = 0;
    virtual InteractiveMapComponents& GetInteractiveMapComponents() = 0;
    // The map's dialogue state.
    virtual DialogTracker& GetDialogTracker() = 0;
    virtual NumberedElementManager& GetNumberedElementManager() = 0;
    // What spawning traps create their traps through on this side.
    virtual TrapSpawner& GetTrapSpawner() = 0;
    virtual CheckpointManager& GetCheckpointManager() = 0;
    virtual PlayerInfoManager& GetPlayerInfoManager() = 0;
    // The scores as received.
    virtual ScoreInterpolator& GetScoreInterpolator() = 0;
    virtual CollectableData& GetCollectableData() = 0;
};

} // namespace Zaro
