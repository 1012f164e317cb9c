/*
 * Keeps the map's scroll offset within limits built from the map size, the viewport and one margin
 * per axis. The constructor and SetOutOfBoundsMargin set the margins, and MoveTo bounds each later
 * offset. Reinit sends the old position through MoveTo as its own target, so easing adds nothing
 * and only the new limits can shift it.
 */
#include "core/view/camera/MapCamera.h"

#include <stdexcept>

namespace Zaro {

namespace {

// The share of the remaining distance the asymptotic follow closes per move.
constexpr float kFollowShare = 0.1f;

} // namespace

MapCamera::MapCamera(const MapProperties& map, float viewportWidth, float viewportHeight)
    : m_map(map), m_viewportWidth(viewportWidth), m_viewportHeight(viewportHeight) {
    // Written as negated comparisons so that a NaN size is rejected too.
    if (!(viewportWidth > 0.0f) || !(viewportHeight > 0.0f)) {
        throw std::runtime_error("invalid viewport");
    }
    if (MapWidth() < m_viewportWidth) {
        m_marginX = (m_viewportWidth - MapWidth()) * 0.5f;
    }
    if (MapHeight() < m_viewportHeight) {
        m_marginY = (m_viewportWidth - MapHeight()) * 0.5f;
    }
    m_position = GeometryLib::FPoint(-m_marginX, -m_marginY);
}

void MapCamera::Reinit(const MapProperties& map, float viewportWidth, float viewportHeight) {
    m_map = map;
    m_viewportWidth = viewportWidth;
    m_viewportHeight = viewportHeight;
    MoveTo(m_position);
}

void MapCamera::MoveTo(const GeometryLib::FPoint& target) {
    const GeometryLib::FPoint eased =
        m_asymptotic ? m_position + (target - m_position) * kFollowShare : target;
    float x = 0.0f;
    if (m_viewportWidth > MapWidth()) {
        x = m_marginX;
    } else {
        x = target.x < -m_marginX ? -m_marginX : eased.x;
        // A target past a limit puts the camera on that limit at once, without easing. With a map
        // of 1000, a viewport of 400 and no margin, target 700 gives 600.
        if (m_viewportWidth + target.x > m_marginX + MapWidth()) {
            x = m_marginX + MapWidth() - m_viewportWidth;
        }
    }
    float y = target.y < -m_marginY ? -m_marginY : eased.y;
    if (m_viewportHeight + target.y > m_marginY + MapHeight()) {
        y = m_marginY + MapHeight() - m_viewportHeight;
    }
    m_position = GeometryLib::FPoint(x, y);
}

void MapCamera::SetOutOfBoundsMargin(float x, float y) {
    if (m_viewportWidth <= MapWidth()) {
        m_marginX = x;
    }
    if (m_viewportHeight <= MapHeight()) {
        m_marginY = y;
    }
}

} // namespace Zaro
