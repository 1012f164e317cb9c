#pragma once

#include "foundation/utilities/Updatable.h"

#include <cstdint>
#include <string>

namespace Zaro {

class ZaroClientInterface;

// An achievement that watches the running game. The achievement manager updates it every
// frame and drops it once it is achieved or asks to be removed.
class ActiveAchievement : public Zavediduver::Updatable {
public:
    explicit ActiveAchievement(std::string name) : m_name(std::move(name)) {}

    virtual bool IsAchieved() const = 0;
    virtual bool ShouldRemove() const { return false; }

    const std::string& GetName() const { return m_name; }
    uint32_t GetClientID() const { return m_clientID; }
    void SetClientID(uint32_t clientId) { m_clientID = clientId; }

    // The game whose parts it reads or whose play it counts, if any, so that it can be dropped
    // when that game ends.
    const ZaroClientInterface* GetWatchedGame() const { return m_watchedGame; }
    void SetWatchedGame(const ZaroClientInterface* game) { m_watchedGame = game; }

protected:
    uint32_t m_clientID = 0;
    std::string m_name;

private:
    const ZaroClientInterface* m_watchedGame = nullptr;
};

// Achieved by its first update: the achievements that are earned simply by being added.
class SingleTriggerAch : public ActiveAchievement {
public:
    using ActiveAchievement::ActiveAchievement;

    void Update(float) override { m_achieved = true; }
    bool IsAchieved() const override { return m_achieved; }

private:
    bool m_achieved = false;
};

} // namespace Zaro
