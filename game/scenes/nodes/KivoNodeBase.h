#pragma once

#include <vector>

namespace Scena {
class Node;
}

// What both engine mediators share: the node they drive, and the nodes that a presentation
// wants drawn beside its node rather than inside it (floor panels under a trap's sprite, for
// one). Those wait here until the mediator is attached to a parent, which then adopts them;
// detaching the mediator takes them away again. None of the nodes is owned: the engine counts
// their references.
class KivoNodeBase {
public:
    virtual ~KivoNodeBase() = default;

    Scena::Node* GetNode() const { return m_node; }
    // Adopted by the parent on the next AddChild of this mediator.
    void AddNodeToReparent(Scena::Node* node) { m_nodesToReparent.push_back(node); }

    // Moves the waiting nodes of `child` under `parent`, keeping their place and size on
    // screen, and remembers them as re-parented.
    static void AdoptWaitingNodes(Scena::Node& parent, KivoNodeBase& child);
    // Takes the nodes that `child` had adopted out of their parents.
    static void RemoveReparentedNodes(KivoNodeBase& child);

protected:
    explicit KivoNodeBase(Scena::Node* node) : m_node(node) {}
    void SetNode(Scena::Node* node) { m_node = node; }

private:
    std::vector<Scena::Node*> m_nodesToReparent;
    std::vector<Scena::Node*> m_reparentedNodes;
    Scena::Node* m_node;
};
