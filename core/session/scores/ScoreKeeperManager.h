#pragma once

#include "core/session/scores/ScoreKeeper.h"
#include "core/session/scores/ScoreKeeperID.h"
#include "foundation/utilities/MultiClientCreator.h"

#include <map>
#include <memory>

namespace Zavediduver {
class BinaryStream;
}

namespace Zaro {

// The active score keepers of a game, at most one per id, updated and written in ascending
// id. Keepers handed over by unique pointer are owned here; those added by pointer (the
// server's own money keeper) stay their owner's. As a client creator it tells every keeper
// of a client that left; keepers that follow the clients' creation are registered on their own.
class ScoreKeeperManager : public Zavediduver::MultiClientCreator {
public:
    // Takes the keeper, leaving the caller's pointer empty, unless its id is present; then
    // the caller keeps it and nothing is added.
    void Add(std::unique_ptr<ScoreKeeper>& keeper);
    void Add(std::unique_ptr<MultiplayerScoreKeeper>& keeper);
    // Not owned; nothing when the id is present.
    void Add(ScoreKeeper* keeper);
    void Add(MultiplayerScoreKeeper* keeper) { Add(static_cast<ScoreKeeper*>(keeper)); }
    void Remove(ScoreKeeperID id);

    bool Has(ScoreKeeperID id) const { return m_ordered.contains(id); }
    // Null when the id is absent.
    ScoreKeeper* Get(ScoreKeeperID id) const;

    void Create(unsigned int /*clientId*/) override {}
    void Remove(unsigned int clientId) override;

    void Update();
    void SerializeScores(Zavediduver::BinaryStream& stream);

private:
    template <typename Keeper> void Take(std::unique_ptr<Keeper>& keeper);

    std::map<ScoreKeeperID, std::unique_ptr<ScoreKeeper>> m_owned;
    std::map<ScoreKeeperID, ScoreKeeper*> m_ordered;
};

} // namespace Zaro
