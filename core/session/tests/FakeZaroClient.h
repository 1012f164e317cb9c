#pragma once

#include "core/elements/InteractiveMapComponents.h"
#include "core/elements/NumberedElementManager.h"
#include "core/elements/dialogs/DialogTracker.h"
#include "core/elements/traps/TrapManager.h"
#include "core/elements/traps/TrapSpawner.h"
#include "core/level/format/MapComponents.h"
#include "core/session/ZaroClientInterface.h"
#include "core/session/records/GameInstance.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/saves/CollectableData.h"
#include "core/session/scores/ScoreInterpolator.h"
#include "core/units/CheckpointManager.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/geometry/FPoint.h"

#include <cstdint>

namespace Zaro::testing {

// A game client as the achievements see one: the local player's unit among others, and the
// scores as if received from the server. The rest of the world stays empty.
class FakeZaroClient : public ZaroClientInterface {
public:
    // The local unit exists from construction on, so a test can query it without placing it first.
    explicit FakeZaroClient(uint32_t clientId) : m_clientId(clientId) { m_units.Create(clientId); }

    void LoadMap(std::istream&) override {}
    void Update(float) override {}
    void SetNextUpdateRequestID(CommandID) override {}
    void AddClientID(uint32_t clientId) override { m_units.Create(clientId); }
    uint32_t GetClientID() const override { return m_clientId; }
    void SetExitCallback(const std::function<void()>&) override {}
    void SetZaroGameNotifier(ZaroGameNotifier*) override {}
    // The data is assigned to the member that GetCollectableData returns, so a later change made
    // through that reference shows on the next read.
    void SetCollectableData(const CollectableData& data) override { m_collectables = data; }
    // There is no input manager behind this client, so code under test that asks for one receives
    // null.
    InputManager* GetInputManager() override { return nullptr; }
    GameInstance& GetGameInstance() override { return m_instance; }
    SteerableUnitManager& GetSteerableUnitManager() override { return m_units; }
    TrapManager& GetTrapManager() override { return m_traps; }
    MapComponents& GetMapComponents() override { return m_map; }
    InteractiveMapComponents& GetInteractiveMapComponents() override { return m_components; }
    DialogTracker& GetDialogTracker() override { return m_dialogs; }
    NumberedElementManager& GetNumberedElementManager() override { return m_elements; }
    TrapSpawner& GetTrapSpawner() override { return m_spawner; }
    CheckpointManager& GetCheckpointManager() override { return m_checkpoints; }
    PlayerInfoManager& GetPlayerInfoManager() override { return m_players; }
    ScoreInterpolator& GetScoreInterpolator() override { return m_scores; }
    CollectableData& GetCollectableData() override { return m_collectables; }

    // Create comes before GetUnit so that a client never added by AddClientID can be placed in one
    // call.
    void Place(uint32_t clientId, GeometryLib::FPoint at) {
        m_units.Create(clientId);
        m_units.GetUnit(clientId).steerable.SetPosition(at);
    }
    // Writes straight into the score that GetScoreInterpolator exposes, with no snapshot or
    // elapsed time needed before it can be read.
    void SetDeaths(uint32_t clientId, uint32_t deaths) {
        m_scores.GetScore(clientId).deathCount = deaths;
    }

private:
    // Satisfies the spawner interface without making traps: Spawn answers null and removal does
    // nothing.
    class NoSpawner : public TrapSpawner {
    public:
        Trap* Spawn(TrapElement*) override { return nullptr; }
        void RemoveSpawned(unsigned int) override {}
    };

    uint32_t m_clientId;
    GameInstance m_instance;
    SteerableUnitManager m_units;
    MapComponents m_map;
    InteractiveMapComponents m_components;
    TrapManager m_traps;
    // Initialised from the dialogs of m_map, so m_map has to stay declared above this member.
    DialogTracker m_dialogs{m_map.dialogs};
    NumberedElementManager m_elements;
    NoSpawner m_spawner;
    CheckpointManager m_checkpoints;
    PlayerInfoManager m_players;
    ScoreInterpolator m_scores;
    CollectableData m_collectables;
};

} // namespace Zaro::testing
