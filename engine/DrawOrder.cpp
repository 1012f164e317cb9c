/*
 * Flattens a node tree into drawing order, skipping hidden nodes with their whole subtrees.
 * Children with negative local z-order go before their parent, the rest after it.
 */
#include "engine/DrawOrder.h"

#include "engine/Node.h"

#include <algorithm>

namespace Scena {

namespace {

void visit(Node& node, std::vector<Node*>& out) {
    if (!node.isVisible()) {
        return;
    }
    const std::vector<Node*>& children = node.getChildren();
    std::size_t i = 0;
    // Stops at the first non-negative child, so the children must already be sorted.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        visit(*children[i], out);
    }
    out.push_back(&node);
    for (; i < children.size(); ++i) {
        visit(*children[i], out);
    }
}

} // namespace

std::vector<Node*> collectDrawOrder(Node& root) {
    std::vector<Node*> out;
    visit(root, out);
    std::stable_sort(out.begin(), out.end(), [](const Node* left, const Node* right) {
        return left->getGlobalZOrder() < right->getGlobalZOrder();
    });
    return out;
}

} // namespace Scena
