#pragma once

#include "core/session/snapshots/GSCommandPusher.h"
#include "foundation/utilities/ClientDataQueue.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Zaro {

class GameStateGenerator;
class GameStatePacker;
class ScoreKeeperManager;

// One state pusher per client: every record the server sends a client goes through it, so
// replies carry that client's snapshot and scores and are numbered per client. Used on the
// server thread.
class MultiClientCommandPusher : public Zavediduver::MultiClientCreator {
public:
    // Neither is owned.
    MultiClientCommandPusher(GameStateGenerator& generator, Zavediduver::ClientDataQueue& outgoing)
        : m_generator(generator), m_outgoing(outgoing) {}

    // A client that has a pusher keeps it, and its command numbering.
    void Create(unsigned int clientId) override;
    void Remove(unsigned int clientId) override { m_pushers.erase(clientId); }

    // Throws Zavediduver::ClientIDNotFoundException for a client without a pusher.
    Halvo::CommandPusher& GetPusher(uint32_t clientId);
    bool HasPusher(uint32_t clientId) const { return m_pushers.contains(clientId); }
    void SetMasterPusher(uint32_t clientId);
    // Passed to every pusher, now and later; not owned.
    void SetGameStatePacker(GameStatePacker* packer);
    void SetScoreKeeperManager(ScoreKeeperManager* scores);

private:
    GameStateGenerator& m_generator;
    Zavediduver::ClientDataQueue& m_outgoing;
    std::map<uint32_t, std::unique_ptr<GSCommandPusher>> m_pushers;
    int32_t m_masterClientId = -1;
    GameStatePacker* m_packer = nullptr;
    ScoreKeeperManager* m_scores = nullptr;
};

} // namespace Zaro
