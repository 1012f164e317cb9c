#pragma once

namespace Scena {
class Action;
class Node;
} // namespace Scena

// A prepared action and the node that runs it. The pair retains the template and the copy it
// started last, so that stopping works on a copy that has already finished. A copied pair
// shares the node and the template and has no running copy. The node is not owned.
class ActionPair {
public:
    ActionPair(Scena::Node* node, Scena::Action* action);
    ActionPair(const ActionPair& other);
    ActionPair& operator=(const ActionPair& other);
    // Moving keeps the running copy, so a list of pairs can grow while its actions run.
    ActionPair(ActionPair&& other) noexcept;
    ActionPair& operator=(ActionPair&& other) noexcept;
    ~ActionPair();

    // Starts a fresh copy of the template on the node.
    void RunAction();
    // Stops the copy started last, if there is one.
    void StopAction();

    Scena::Node* GetNode() const { return m_node; }
    Scena::Action* GetAction() const { return m_action; }
    Scena::Action* GetRunningAction() const { return m_running; }

private:
    Scena::Node* m_node = nullptr;
    Scena::Action* m_action = nullptr;
    Scena::Action* m_running = nullptr;
};
