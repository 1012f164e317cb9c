#pragma once

#include "core/units/Modifier.h"

#include <map>
#include <memory>

namespace Zaro {

// The speed modifiers of one unit, at most one of each kind. They run in ascending id
// order so every world applies them alike.
class ModifierManager {
public:
    explicit ModifierManager(Steerable& steerable);

    // Admits a kind that is not present; either way the registered modifier of that kind is
    // (re)applied. A refused modifier stays with the caller.
    void Add(std::unique_ptr<Modifier>& modifier);
    void Remove(ModifierID id) { m_modifiers.erase(id); }
    // The overtake modifier stays.
    void Clear() { m_modifiers.clear(); }
    bool Empty() const { return m_modifiers.empty(); }
    bool Exists(ModifierID id) const;

    void Modify(SteeringForces* forces);
    // Runs the timers and destroys the modifiers that are done.
    void Update(float dt);

    void AddOvertakeModifier(std::unique_ptr<Modifier>& modifier);
    void ClearOvertakeModifier() { m_overtakeModifier.reset(); }

private:
    std::map<ModifierID, std::unique_ptr<Modifier>> m_modifiers;
    std::unique_ptr<Modifier> m_overtakeModifier;
};

} // namespace Zaro
