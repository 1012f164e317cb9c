/*
 * Moves a mediator's waiting nodes out of their old parents into the one its own node has joined,
 * and takes them out again on detachment. Nodes pass from the waiting list to the re-parented
 * list, so removal touches only those that were adopted.
 */
#include "game/scenes/nodes/KivoNodeBase.h"

#include "engine/nodes/Node.h"

void KivoNodeBase::AdoptWaitingNodes(Scena::Node& parent, KivoNodeBase& child) {
    Scena::Node& childNode = *child.m_node;
    for (Scena::Node* node : child.m_nodesToReparent) {
        Scena::Vec2 world = childNode.convertToWorldSpace(node->getPosition());
        Scena::Vec2 inParent = parent.convertToNodeSpace(world);
        // Removing it from its old parent could free it before the new one holds it.
        node->retain();
        node->removeFromParentAndCleanup(false);
        parent.addChild(node);
        node->release();
        // The child's scale does not reach a node beside it, so it is multiplied in: 0.5 and 2
        // give 1.
        node->setScale(childNode.getScaleX() * node->getScaleX(),
                       childNode.getScaleY() * node->getScaleY());
        node->setPosition(inParent);
    }
    child.m_reparentedNodes.insert(child.m_reparentedNodes.end(), child.m_nodesToReparent.begin(),
                                   child.m_nodesToReparent.end());
    child.m_nodesToReparent.clear();
}

void KivoNodeBase::RemoveReparentedNodes(KivoNodeBase& child) {
    for (Scena::Node* node : child.m_reparentedNodes) {
        node->removeFromParent();
    }
    child.m_reparentedNodes.clear();
}
