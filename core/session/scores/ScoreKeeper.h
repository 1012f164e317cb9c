#pragma once

#include "core/session/scores/ScoreKeeperID.h"
#include "core/units/PlayerState.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <cstdint>

namespace Zavediduver {
class BinaryStream;
}

namespace Zaro {

struct SteerableUnit;

// A server-side rule that measures a game and writes one score block into every game-state
// message. Runs on the server thread, inside the step and the state messages.
class ScoreKeeper {
public:
    explicit ScoreKeeper(ScoreKeeperID id) : m_id(id) {}
    virtual ~ScoreKeeper() = default;

    // One rule step, after the world has moved.
    virtual void Update() = 0;
    // Appends the keeper's block: no id, tag or length goes in front of it.
    virtual void SerializeScore(Zavediduver::BinaryStream& stream) = 0;
    // The client has left the game and its unit is gone: a keeper that tracks the client
    // stops, so that no later step reaches the unit.
    virtual void RemovePlayer(uint32_t /*clientId*/) {}

    ScoreKeeperID GetID() const { return m_id; }

    // The unit entered a death state since its state was last seen: a death lasting many
    // ticks counts once.
    static bool StatedChangedToDeath(PlayerState lastSeen, const SteerableUnit& unit);

private:
    ScoreKeeperID m_id;
};

// A keeper whose clients follow the server's: created and removed with them.
class MultiplayerScoreKeeper : public ScoreKeeper, public Zavediduver::MultiClientCreator {
public:
    using ScoreKeeper::ScoreKeeper;

    // Also for a keeper that was handed over without being registered for the clients.
    void RemovePlayer(uint32_t clientId) override { Remove(clientId); }
};

} // namespace Zaro
