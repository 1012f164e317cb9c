#pragma once

#include "engine/base/Geometry.h"

namespace Scena {
class Node;
}

// Where the boss pieces find the player sprite they look at or grab: the sprite nearest to a
// world point, or null when there is no player sprite (online once every player has left, or
// before the sprites exist). The level's character manager answers it; ManagerSpriteLocator
// adapts any manager with that question.
class PlayerSpriteLocator {
public:
    virtual ~PlayerSpriteLocator() = default;
    virtual Scena::Node* GetClosestSteerable(const Scena::Vec2& world) = 0;
};

// Over a character manager that answers GetClosestSteerable(world point) with a sprite pointer;
// the manager is not owned and outlives the locator.
template <typename Manager> class ManagerSpriteLocator final : public PlayerSpriteLocator {
public:
    explicit ManagerSpriteLocator(Manager& manager) : m_manager(manager) {}
    Scena::Node* GetClosestSteerable(const Scena::Vec2& world) override {
        return m_manager.GetClosestSteerable(world);
    }

private:
    Manager& m_manager;
};
