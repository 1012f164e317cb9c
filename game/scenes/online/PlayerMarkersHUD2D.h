#pragma once

#include "engine/nodes/Node.h"

#include <cstdint>
#include <unordered_map>

namespace Scena {
class Sprite;
}
namespace Zaro {
class PlayerMarkerHUD;
}

// One pointer per other player at the edge of the screen, turned towards a player the camera
// does not see; hidden while the player is in view. The geometry is the marker logic's.
class PlayerMarkersHUD2D : public Scena::Node {
public:
    // Through `create`.
    explicit PlayerMarkersHUD2D(Zaro::PlayerMarkerHUD& logic) : m_logic(logic) {}
    // The logic is not owned and must outlive the overlay.
    static PlayerMarkersHUD2D* create(Zaro::PlayerMarkerHUD& logic);

    bool init() override;
    void update(float dt) override;

    void AddMarker(unsigned int clientId);
    void RemoveMarker(unsigned int clientId) { RemoveMakerIfExists(clientId); }
    void RemoveMakerIfExists(unsigned int clientId);

    // Null when the player has none.
    Scena::Sprite* GetMarker(unsigned int clientId) const;

private:
    std::unordered_map<uint32_t, Scena::Sprite*> m_markers;
    Zaro::PlayerMarkerHUD& m_logic;
};
