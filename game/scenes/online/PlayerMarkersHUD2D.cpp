/*
 * Keeps a pointer sprite for each added client id and, every frame, asks the marker logic whether
 * to show it, where, and at what angle. The sprites are children of this node; the map holds plain
 * pointers to them, so an entry and its sprite have to go together.
 */
#include "game/scenes/online/PlayerMarkersHUD2D.h"

#include "core/view/camera/PlayerMarkerHUD.h"
#include "engine/nodes/Sprite.h"

PlayerMarkersHUD2D* PlayerMarkersHUD2D::create(Zaro::PlayerMarkerHUD& logic) {
    return Scena::createConstructed<PlayerMarkersHUD2D>(logic);
}

bool PlayerMarkersHUD2D::init() {
    if (!Node::init()) {
        return false;
    }
    scheduleUpdate();
    return true;
}

void PlayerMarkersHUD2D::AddMarker(unsigned int clientId) {
    RemoveMakerIfExists(clientId);
    Scena::Sprite* pointer = Scena::Sprite::createWithSpriteFrameName("player_pointer.png");
    if (pointer == nullptr) {
        // An empty sprite stands in for a missing frame, so the map never holds null and update
        // needs no check.
        pointer = Scena::Sprite::create();
    }
    // The tip at the top centre, so the rotation turns the pointer about where it points.
    pointer->setAnchorPoint({0.5f, 1.0f});
    pointer->setScale(0.5f);
    // Hidden until an update has given it a position.
    pointer->setVisible(false);
    m_markers[clientId] = pointer;
    addChild(pointer);
}

void PlayerMarkersHUD2D::RemoveMakerIfExists(unsigned int clientId) {
    const auto found = m_markers.find(clientId);
    if (found == m_markers.end()) {
        return;
    }
    found->second->removeFromParentAndCleanup(true);
    m_markers.erase(found);
}

Scena::Sprite* PlayerMarkersHUD2D::GetMarker(unsigned int clientId) const {
    const auto found = m_markers.find(clientId);
    return found == m_markers.end() ? nullptr : found->second;
}

void PlayerMarkersHUD2D::update(float) {
    for (const auto& [clientId, pointer] : m_markers) {
        if (m_logic.IsPlayerInView(clientId)) {
            pointer->setVisible(false);
            continue;
        }
        const Zaro::PlayerMarkerHUD::PointerPosition where = m_logic.GetPointerPosition(clientId);
        // A player out of view can still have no pointer: the logic decides that separately.
        pointer->setVisible(where.shown);
        pointer->setPosition({where.position.x, where.position.y});
        pointer->setRotation(where.degrees);
    }
}
