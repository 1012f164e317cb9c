/*
 * Keeps floor nodes listed by grid cell and hands the lists out by reference.
 */
#include "core/view/elements/NodeGridTracker.h"

namespace Zaro {

void NodeGridTracker::AddNode(const GeometryLib::Point& cell, SpriteMediator* node) {
    // A node added twice is listed twice.
    m_nodes[cell].push_back(node);
}

const NodeGridTracker::Nodes& NodeGridTracker::GetNodes(const GeometryLib::Point& cell) const {
    const auto found = m_nodes.find(cell);
    return found == m_nodes.end() ? m_empty : found->second;
}

} // namespace Zaro
