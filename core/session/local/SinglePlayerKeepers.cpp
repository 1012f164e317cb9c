/*
 * Builds both keepers on the server's units and timer and registers them through the session,
 * which also gives the client their ids.
 */
#include "core/session/local/SinglePlayerKeepers.h"

#include "core/session/local/SinglePlayerZaro.h"
#include "core/session/scores/DeathScoreKeeper.h"
#include "core/session/scores/TimerScoreKeeper.h"

namespace Zaro {

void AddDeathAndTimerKeepers(SinglePlayerZaro& session) {
    auto& units = session.GetServerSteerableUnitManager();
    const auto self = session.GetClientID();
    auto deaths = std::make_unique<DeathScoreKeeper>(units);
    deaths->Create(self);
    auto timer = std::make_unique<TimerScoreKeeper>(session.GetServerTimer());
    // Takes the unit's address, so the local player's unit has to exist by now.
    timer->AddPlayer(self, &units.GetUnit(self));
    // AddScoreKeeper takes a reference to a base-class pointer, to which a pointer to the derived
    // keeper cannot bind.
    std::unique_ptr<ScoreKeeper> keeper = std::move(deaths);
    session.AddScoreKeeper(keeper);
    keeper = std::move(timer);
    session.AddScoreKeeper(keeper);
}

} // namespace Zaro
