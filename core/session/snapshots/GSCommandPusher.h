#pragma once

#include "core/session/records/GameState.h"
#include "foundation/commands/CommandPusher.h"

#include <cstdint>

namespace Zaro {

class GameStateGenerator;
class GameStatePacker;
class ScoreKeeperManager;

// The pusher of the commands that carry a game state (1, 2 and 3): Push appends a record
// built at that moment, packed for the client on the server, and then the score blocks.
// PushGeneric builds nothing. None of the parts is owned.
class GSCommandPusher : public Halvo::CommandPusher {
public:
    GSCommandPusher(GameStateGenerator& generator, Zavediduver::ClientDataQueue& outgoing)
        : CommandPusher(outgoing), m_generator(&generator) {}

    void SetGameStatePacker(GameStatePacker* packer) { m_packer = packer; }
    void SetScoreKeeperManager(ScoreKeeperManager* scores) { m_scores = scores; }
    void SetClientID(uint32_t clientId) { m_clientId = clientId; }
    uint32_t GetClientID() const { return m_clientId; }

protected:
    void SetData(Halvo::CommandHeader& header, Zavediduver::BinaryStream& stream) const override;

private:
    GameStateGenerator* m_generator;
    GameStatePacker* m_packer = nullptr;
    ScoreKeeperManager* m_scores = nullptr;
    uint32_t m_clientId = 0;
    // The record of the last reply, written over by the next so that its storage is reused.
    mutable GameState m_state;
    // What the last reply's score blocks took, so that the next reply's buffer is made large
    // enough at once; a guess before the first.
    mutable unsigned int m_scoreBytes = 256;
};

} // namespace Zaro
