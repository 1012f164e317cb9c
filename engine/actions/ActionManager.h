#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Scena {

class Action;
class Node;

// Runs actions on nodes. Each frame every ticking target (in the order targets first got an
// action) steps its actions in the order they were started; an action that finishes is
// stopped and removed in the same step. The target is retained while its actions step, so an
// action that removes its node lets the rest of the step run on a live node. Actions started
// during the pass first step in the next frame. Main thread only.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts the action on the target. An action instance runs on one node at a time:
    // starting it again stops the running start first.
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void update(float dt);
    // Drops every action without stopping it; for the director's end.
    void clear();

private:
    struct Element {
        Node* target = nullptr;
        // Null slots are actions removed while the pass runs; compacted afterwards.
        std::vector<Action*> actions;
        std::size_t live = 0;
    };

    Element* find(const Node* target) const;
    void removeAt(Element& element, std::size_t index, bool stop);
    void compact();

    // In the order targets first got an action.
    std::vector<std::unique_ptr<Element>> m_elements;
    // For lookup only, never iterated.
    std::unordered_map<const Node*, Element*> m_byTarget;
    bool m_updating = false;
    bool m_needsCompaction = false;
};

} // namespace Scena
