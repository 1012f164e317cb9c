/*
 * Simulates an achievement service whose answers land only when the test calls CompleteFetch.
 * Records wait in m_serviceList until then and are copied into m_fetched, the one table that
 * queries and unlocks work on. The scripted calls write themselves to m_calls before deciding
 * whether to act, so the log does not depend on the fetch state.
 */
#include "testsupport/session/ScriptedAchievements.h"

namespace Zaro::testing {

ScriptedAchievements::ScriptedAchievements(std::vector<ThirdParty::Achievement> serviceList)
    : m_serviceList(std::move(serviceList)) {}

std::vector<ThirdParty::Achievement>
ScriptedAchievements::Listed(const std::vector<std::string>& names) {
    std::vector<ThirdParty::Achievement> list;
    for (const std::string& name : names) {
        list.push_back({name, name + " title", name + " text", false});
    }
    return list;
}

void ScriptedAchievements::CompleteFetch() {
    m_initialized = true;
    for (const ThirdParty::Achievement& achievement : m_serviceList) {
        // try_emplace keeps a record that is already there: a second CompleteFetch does not undo
        // unlocks, and the first of two equal names wins.
        m_fetched.try_emplace(achievement.name, achievement);
    }
}

void ScriptedAchievements::Init() {
    m_calls.push_back("Init");
}

void ScriptedAchievements::GetAchievement(const std::string& name) {
    m_calls.push_back("Get " + name);
    const auto fetched = m_fetched.find(name);
    // The callback may be unset. When set, it runs before GetAchievement returns.
    if (m_onAchievementGet && m_initialized && fetched != m_fetched.end()) {
        m_onAchievementGet(fetched->second);
    }
}

void ScriptedAchievements::SetAchievementInMemory(const ThirdParty::Achievement& achievement) {
    m_calls.push_back("InMemory " + achievement.name);
    // Only the name counts; the argument's own achieved flag is not read.
    Unlock(achievement.name);
}

void ScriptedAchievements::SetAchievementToStore(const ThirdParty::Achievement& achievement) {
    m_calls.push_back("ToStore " + achievement.name);
    Unlock(achievement.name);
}

void ScriptedAchievements::Store() {
    m_calls.push_back("Store");
}

void ScriptedAchievements::Reset() {
    m_calls.push_back("Reset");
}

void ScriptedAchievements::Unlock(const std::string& name) {
    const auto fetched = m_fetched.find(name);
    if (m_initialized && fetched != m_fetched.end()) {
        fetched->second.achieved = true;
    }
}

std::vector<std::string> ScriptedAchievements::CallsOf(const std::string& kind) const {
    std::vector<std::string> names;
    const std::string prefix = kind + " ";
    for (const std::string& call : m_calls) {
        if (call == kind) {
            // A call without a name yields an empty string, so the result's size still counts the
            // calls.
            names.push_back("");
        } else if (call.rfind(prefix, 0) == 0) {
            // For kind "InMemory" the prefix has 9 characters, so "InMemory A" gives "A".
            names.push_back(call.substr(prefix.size()));
        }
    }
    return names;
}

bool ScriptedAchievements::IsUnlocked(const std::string& name) const {
    const auto fetched = m_fetched.find(name);
    return fetched != m_fetched.end() && fetched->second.achieved;
}

} // namespace Zaro::testing
