#pragma once

#include "core/session/achievements/Achievements.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Zaro::testing {

// The platform's achievement service as a test scripts it. The service's list is given up
// front; Init only asks for it, and the fetch lands when the test says so (as the platform
// answers on a later frame), or never. Once fetched it behaves as the platform wrapper does:
// queries and unlocks of names it does not know, or before the fetch, are ignored. Every call
// is written to Calls() as "Init", "Get NAME", "InMemory NAME", "ToStore NAME", "Store" or "Reset",
// ignored ones included, so a test reads what the manager asked for and in which order.
class ScriptedAchievements : public ThirdParty::Achievements {
public:
    explicit ScriptedAchievements(std::vector<ThirdParty::Achievement> serviceList = {});

    // Every listed name, none achieved: what a new player's fetch returns.
    static std::vector<ThirdParty::Achievement> Listed(const std::vector<std::string>& names);

    // The fetch answers: the wrapper is initialised and keeps the service's records.
    void CompleteFetch();

    void Init() override;
    bool IsInitialized() const override { return m_initialized; }
    void GetAchievement(const std::string& name) override;
    void SetAchievementInMemory(const ThirdParty::Achievement& achievement) override;
    void SetAchievementToStore(const ThirdParty::Achievement& achievement) override;
    void Store() override;
    void Reset() override;

    const std::vector<std::string>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    // Calls of one kind, such as "InMemory", without the kind.
    std::vector<std::string> CallsOf(const std::string& kind) const;
    // The service's flag of a fetched name; false for one it does not know.
    bool IsUnlocked(const std::string& name) const;

private:
    void Unlock(const std::string& name);

    std::vector<ThirdParty::Achievement> m_serviceList;
    std::unordered_map<std::string, ThirdParty::Achievement> m_fetched;
    bool m_initialized = false;
    std::vector<std::string> m_calls;
};

} // namespace Zaro::testing
