#include "core/view/camera/ProgrammedCamera.h"

#include "core/view/camera/MapCamera.h"

namespace Zaro {

namespace {

bool Contains(const GeometryLib::Rect& rect, const GeometryLib::Point& point) {
    return IsInCameraRect(rect, GeometryLib::PointToFPoint(point));
}

// The offset on one axis that frames a region from `start` to `end` (of `length`, all scaled)
// in a view of `view`: a region larger than the view follows the point until the view meets
// the region's edge; a smaller one is centred.
float FrameAxis(float start, float end, float length, float view, float point) {
    if (length > view) {
        const float half = view / 2.0f;
        if (point <= start + half) {
            return -start;
        }
        if (point >= end - half) {
            return -(end - view);
        }
        return half - point;
    }
    return (view - length) / 2.0f - start;
}

} // namespace

GeometryLib::FPoint ProgrammedCamera::CenterCurRegion(const GeometryLib::Point& point) const {
    const GeometryLib::Rect& region = m_regions.regions[m_current];
    const float s = m_scale;
    const auto left = static_cast<float>(region.corner.x);
    const auto top = static_cast<float>(region.corner.y);
    const auto width = static_cast<float>(region.width);
    const auto height = static_cast<float>(region.height);
    const GeometryLib::FPoint p = GeometryLib::PointToFPoint(point);
    const float x0 = s * left;
    const float regionWidth = s * width;
    return GeometryLib::FPoint(
        FrameAxis(x0, x0 + regionWidth, regionWidth, m_camera.GetViewportWidth() * s, s * p.x),
        FrameAxis(s * (top - height), s * top, s * height, m_camera.GetViewportHeight() * s,
                  s * p.y));
}

const TransitionRegion* ProgrammedCamera::FindTransition(const GeometryLib::Point& point) const {
    for (const TransitionRegion& transition : m_regions.transitions[m_current]) {
        if (Contains(transition.area, point)) {
            return &transition;
        }
    }
    return nullptr;
}

void ProgrammedCamera::MoveToCurrentRegion(const GeometryLib::Point& point) {
    m_lastWanted = CenterCurRegion(point);
    m_camera.MoveTo(m_lastWanted);
}

void ProgrammedCamera::LookAt(const GeometryLib::FPoint& target) {
    const GeometryLib::Point point = GeometryLib::FPointToPoint(target);
    const bool inLastTransition =
        m_lastTransition != nullptr && Contains(m_lastTransition->area, point);
    if (m_current == kNoRegion) {
        m_previous = kNoRegion;
        EnterRegionOf(target, point, inLastTransition);
        return;
    }
    const TransitionRegion* transition = FindTransition(point);
    const bool inCurrent = Contains(m_regions.regions[m_current], point);
    // Just entered a region: another transition of it does not count until the unit has left
    // the one it came through.
    if (m_settled && transition != nullptr && !inLastTransition && m_lastTransition != nullptr &&
        transition != m_lastTransition) {
        return;
    }
    if (transition != nullptr) {
        if (transition->targetRegion == m_current) {
            return;
        }
        // Walking back through a transition while still inside the new region changes
        // nothing until the unit has stood in the region outside its transitions.
        if (m_settled && transition->targetRegion == m_previous && inCurrent) {
            return;
        }
        m_previous = m_current;
        m_lastTransition = transition;
        m_current = transition->targetRegion;
        MoveToCurrentRegion(point);
        m_settled = true;
        return;
    }
    if (inCurrent) {
        m_settled = false;
        MoveToCurrentRegion(point);
        return;
    }
    m_previous = m_current;
    EnterRegionOf(target, point, inLastTransition);
}

void ProgrammedCamera::EnterRegionOf(const GeometryLib::FPoint& target,
                                     const GeometryLib::Point& point, bool inLastTransition) {
    if (inLastTransition) {
        return;
    }
    uint32_t found = kNoRegion;
    for (uint32_t i = 0; i < m_regions.regions.size(); ++i) {
        if (i != m_current && Contains(m_regions.regions[i], point)) {
            found = i;
            break;
        }
    }
    m_current = found;
    if (m_current != kNoRegion) {
        MoveToCurrentRegion(point);
        m_settled = true;
        return;
    }
    const float s = m_scale;
    const GeometryLib::FPoint view(m_camera.GetViewportWidth() * s,
                                   m_camera.GetViewportHeight() * s);
    m_camera.MoveTo(target * -s + view * 0.5f);
}

} // namespace Zaro
