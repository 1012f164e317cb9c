/*
 * Works out where another player's marker belongs, in unit coordinates while the unit is in view
 * and on the border of the scaled view otherwise. FindPosition filters out clients without a
 * usable position, CurrentView derives the visible rectangle from the camera on each call, and
 * Contains decides between the two cases. For a unit outside, a ray from the view's centre to the
 * unit is cut with the border.
 */
#include "core/view/camera/PlayerMarkerHUD.h"

#include "core/units/SteerableUnitManager.h"
#include "core/view/camera/MapCamera.h"

#include <cmath>
#include <stdexcept>

namespace Zaro {

namespace {

constexpr float kPi = 3.1415927f;

} // namespace

PlayerMarkerHUD::View PlayerMarkerHUD::CurrentView() const {
    const GeometryLib::FPoint& camera = m_camera.GetPosition();
    return View{m_viewOffset.x - camera.x / m_scale, m_viewOffset.y - camera.y / m_scale,
                m_camera.GetViewportWidth(), m_camera.GetViewportHeight()};
}

bool PlayerMarkerHUD::Contains(const View& view, const GeometryLib::FPoint& point) {
    return view.left <= point.x && point.x <= view.left + view.width && view.bottom <= point.y &&
           point.y <= view.bottom + view.height;
}

bool PlayerMarkerHUD::FindPosition(uint32_t clientId, GeometryLib::FPoint& position) {
    if (!m_units.HasClient(clientId)) {
        return false;
    }
    position = m_units.GetUnit(clientId).steerable.GetPosition();
    // A NaN let through here would fail both slope tests in GetPointerPosition and end in its
    // exception.
    return std::isfinite(position.x) && std::isfinite(position.y);
}

bool PlayerMarkerHUD::IsPlayerInView(uint32_t clientId) {
    GeometryLib::FPoint position;
    return FindPosition(clientId, position) && Contains(CurrentView(), position);
}

PlayerMarkerHUD::PointerPosition PlayerMarkerHUD::GetPointerPosition(uint32_t clientId) {
    GeometryLib::FPoint p;
    if (!FindPosition(clientId, p)) {
        return PointerPosition{GeometryLib::FPoint(), 0.0f, false};
    }
    const View view = CurrentView();
    if (Contains(view, p)) {
        return PointerPosition{p, 0.0f, true};
    }
    const float vw = view.width;
    const float vh = view.height;
    const float k = m_scale;
    const float cx = view.left + vw / 2.0f;
    const float cy = view.bottom + vh / 2.0f;
    // A unit straight above or below the centre gives an infinite slope. The side test then fails
    // and vh / slope becomes 0, which selects the top or bottom edge.
    const float slope = (p.y - cy) / (p.x - cx);
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    // The ray leaves through a side when its rise over half the width fits in half the height. For
    // a view of 800 by 600 and slope 0.5, 400 lies within 600; at scale 1 a unit to the right gets
    // the point (800, 500) and about 63 degrees.
    if (-vh <= vw * slope && vw * slope <= vh) {
        // The ray from the centre leaves through a side edge.
        const float side = p.x > cx ? 1.0f : -1.0f;
        x = vw / 2.0f + side * vw * k / 2.0f;
        y = vh / 2.0f + side * slope * vw * k / 2.0f;
        angle = std::atan((x - vw / 2.0f) / (y - vh / 2.0f));
        // atan covers only -90 to 90 degrees, so directions in the lower half need another half
        // turn.
        if (y - vh / 2.0f < 0.0f) {
            angle += kPi;
        }
    } else if (-vw <= vh / slope && vh / slope <= vw) {
        // Through the top or bottom edge.
        const float side = p.y > cy ? 1.0f : -1.0f;
        y = vh / 2.0f + side * vh * k / 2.0f;
        x = vw / 2.0f + side * (vh * k / 2.0f) / slope;
        angle = std::atan((x - vw / 2.0f) / (y - vh / 2.0f));
        if (p.y < cy) {
            angle += kPi;
        }
    } else {
        throw std::runtime_error("not valid points for calucating camera edges");
    }
    // Moves the border so that it starts at 0: with width 800 and scale 1.25, x runs from 0 to
    // 1000 instead of -100 to 900.
    const GeometryLib::FPoint shift(vw * (k - 1.0f) / 2.0f, vh * (k - 1.0f) / 2.0f);
    return PointerPosition{GeometryLib::FPoint(x, y) + shift, angle * 180.0f / kPi, true};
}

} // namespace Zaro
