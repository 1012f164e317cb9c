/*
 * Holds ordinary modifiers in a map keyed by kind, plus one overtake slot. While the slot is
 * filled, Add refuses newcomers, yet modifiers already in the map keep running. Modify and Update
 * walk the map only.
 */
#include "core/units/ModifierManager.h"

namespace Zaro {

ModifierManager::ModifierManager(Steerable&) {}

void ModifierManager::Add(std::unique_ptr<Modifier>& modifier) {
    if (m_overtakeModifier || !modifier) {
        return;
    }
    // The kind is the map key, so SetID must have been called before Add.
    const ModifierID id = modifier->GetID();
    auto found = m_modifiers.find(id);
    if (found == m_modifiers.end()) {
        found = m_modifiers.emplace(id, std::move(modifier)).first;
    }
    found->second->Apply();
}

bool ModifierManager::Exists(ModifierID id) const {
    if (m_overtakeModifier && m_overtakeModifier->GetID() == id) {
        return true;
    }
    return m_modifiers.count(id) != 0;
}

void ModifierManager::Modify(SteeringForces* forces) {
    for (auto& [id, modifier] : m_modifiers) {
        modifier->Modify(forces);
    }
}

void ModifierManager::Update(float dt) {
    for (auto it = m_modifiers.begin(); it != m_modifiers.end();) {
        it->second->Update(dt);
        // Asked after Update, so a modifier that finishes in this step is destroyed in this step.
        if (it->second->ShouldClear()) {
            it = m_modifiers.erase(it);
        } else {
            ++it;
        }
    }
}

void ModifierManager::AddOvertakeModifier(std::unique_ptr<Modifier>& modifier) {
    // Destroys the previous overtake modifier; a null argument just empties the slot.
    m_overtakeModifier = std::move(modifier);
    if (m_overtakeModifier) {
        m_overtakeModifier->Apply();
    }
}

} // namespace Zaro
