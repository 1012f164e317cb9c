/*
 * Keeps m_points as a binary min-heap in an array, the children of i at 2i+1 and 2i+2.
 */
#include "core/units/OpenListHeap.h"

#include <utility>

namespace Zaro {

void OpenListHeap::Push(const GeometryLib::Point& point) {
    m_points.push_back(point);
    std::size_t index = m_points.size() - 1;
    while (index > 0) {
        std::size_t parent = (index - 1) / 2;
        // Equal priorities stop the climb, so a new 5 stays below a parent 5.
        if (m_points[parent].priority <= m_points[index].priority) {
            break;
        }
        std::swap(m_points[parent], m_points[index]);
        index = parent;
    }
}

void OpenListHeap::Pop() {
    // Needs a non-empty heap; with one entry this is a self-copy and the loop ends at once.
    m_points.front() = m_points.back();
    m_points.pop_back();
    const std::size_t size = m_points.size();
    std::size_t index = 0;
    for (;;) {
        std::size_t child = 2 * index + 1;
        if (child >= size) {
            break;
        }
        if (child + 1 < size && m_points[child + 1].priority < m_points[child].priority) {
            ++child;
        }
        // A tie still sinks: 4 above children 4 and 6 swaps with the left one.
        if (m_points[child].priority > m_points[index].priority) {
            break;
        }
        std::swap(m_points[child], m_points[index]);
        index = child;
    }
}

} // namespace Zaro
