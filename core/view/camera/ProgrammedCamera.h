#pragma once

#include "core/level/presentation/CameraRegions.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Point.h"

#include <cstdint>

namespace Zaro {

class MapCamera;

// Turns the followed unit's position into the map camera's wanted offset. A level may divide
// its map into camera regions that the camera frames as a whole, joined by transition regions
// where the camera switches from one region to the next; where no region applies the camera
// centres the unit. The regions' transition targets must be valid region indexes (the scene
// checks the map before it builds the camera).
class ProgrammedCamera {
public:
    static constexpr uint32_t kNoRegion = 0xFFFFFFFF;

    // Neither is owned.
    ProgrammedCamera(CameraRegions& regions, MapCamera& camera)
        : m_regions(regions), m_camera(camera) {}

    // Once per frame.
    void LookAt(const GeometryLib::FPoint& target);
    // The scene's map scale (the layout's ratio times it once the screen is laid out).
    void SetScale(float scale) { m_scale = scale; }

    // kNoRegion for none.
    uint32_t GetVisibleCurrentRegion() const { return m_current; }
    // Null before the camera passed through one.
    const TransitionRegion* GetLastTransitionRegion() const { return m_lastTransition; }
    // The wanted offset that frames the current region with the point in view.
    GeometryLib::FPoint CenterCurRegion(const GeometryLib::Point& point) const;

    const GeometryLib::FPoint& GetLastWantedOffset() const { return m_lastWanted; }
    // Set when the camera has just entered a region; cleared once the unit stands inside the
    // current region outside its transition regions.
    bool IsSettled() const { return m_settled; }

private:
    const TransitionRegion* FindTransition(const GeometryLib::Point& point) const;
    void MoveToCurrentRegion(const GeometryLib::Point& point);
    // Steps 6 and 7 of LookAt: a region found anew, or none.
    void EnterRegionOf(const GeometryLib::FPoint& target, const GeometryLib::Point& point,
                       bool inLastTransition);

    CameraRegions& m_regions;
    MapCamera& m_camera;
    uint32_t m_current = kNoRegion;
    uint32_t m_previous = kNoRegion;
    GeometryLib::FPoint m_lastWanted;
    bool m_settled = false;
    float m_scale = 1.0f;
    const TransitionRegion* m_lastTransition = nullptr;
};

} // namespace Zaro
