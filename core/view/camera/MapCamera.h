#pragma once

#include "core/level/format/MapProperties.h"
#include "foundation/geometry/FPoint.h"

namespace Zaro {

// The offset of the map node on the screen, in screen pixels. It eases towards each wanted
// offset and keeps it within the map's bounds plus margins.
class MapCamera {
public:
    // Throws std::runtime_error "invalid viewport" unless both viewport sizes are above 0.
    // A map narrower or lower than the viewport gets a margin that centres it; the vertical
    // one is taken from the viewport's width, as the levels are tuned against it.
    MapCamera(const MapProperties& map, float viewportWidth, float viewportHeight);

    // New properties and viewport; the margins stay, and the position is bounded again.
    void Reinit(const MapProperties& map, float viewportWidth, float viewportHeight);
    // With the asymptotic follow on, closes a tenth of the distance to the target per call.
    // The bounds are tested against the target, not the eased point.
    void MoveTo(const GeometryLib::FPoint& target);
    // Only on an axis where the map is at least as large as the viewport.
    void SetOutOfBoundsMargin(float x, float y);
    void TurnOnAsymptoticFollow() { m_asymptotic = true; }

    float GetViewportWidth() const { return m_viewportWidth; }
    float GetViewportHeight() const { return m_viewportHeight; }
    const GeometryLib::FPoint& GetPosition() const { return m_position; }

private:
    float MapWidth() const { return static_cast<float>(m_map.width); }
    float MapHeight() const { return static_cast<float>(m_map.height); }

    MapProperties m_map;
    float m_viewportWidth;
    float m_viewportHeight;
    GeometryLib::FPoint m_position;
    float m_marginX = 0.0f;
    float m_marginY = 0.0f;
    bool m_asymptotic = false;
};

} // namespace Zaro
