#pragma once

#include "foundation/geometry/FPoint.h"

#include <cstdint>

namespace Zaro {

class MapCamera;
class SteerableUnitManager;

// Where the marker of another player goes: whether the player's unit lies inside the
// camera's view and, when not, the point on the edge of the view at which a pointer sits and
// the angle it points at. The engine HUD draws one pointer per player from these answers.
class PlayerMarkerHUD {
public:
    struct PointerPosition {
        // In view coordinates scaled by the viewport scale.
        GeometryLib::FPoint position;
        // 0 points up; angles grow clockwise.
        float degrees = 0.0f;
        // False for a player without a unit or with a position that is no number this frame:
        // its marker is not shown.
        bool shown = true;
    };

    // Neither is owned.
    PlayerMarkerHUD(SteerableUnitManager& units, const MapCamera& camera)
        : m_units(units), m_camera(camera) {}

    // The map scale, 1.25, for the online scenes.
    void SetViewportScale(float scale) { m_scale = scale; }
    // Edges included; false for an unknown client or a position that is no number.
    bool IsPlayerInView(uint32_t clientId);
    // The unit's own position and angle 0 while it is in view.
    PointerPosition GetPointerPosition(uint32_t clientId);
    void Update() {}

private:
    struct View {
        float left;
        float bottom;
        float width;
        float height;
    };

    View CurrentView() const;
    static bool Contains(const View& view, const GeometryLib::FPoint& point);
    // False when the client has no unit or its position is no number.
    bool FindPosition(uint32_t clientId, GeometryLib::FPoint& position);

    SteerableUnitManager& m_units;
    const MapCamera& m_camera;
    GeometryLib::FPoint m_viewOffset;
    float m_scale = 1.0f;
};

} // namespace Zaro
