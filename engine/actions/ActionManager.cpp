/*
 * Keeps one element per target node, holding the actions that run on it, and steps them from
 * update. Each listed action is retained once and has its runner set, and both are undone when it
 * leaves. Removal during a pass only empties the slot, so indexes stay valid while actions add or
 * remove others; compact later drops empty slots and elements.
 */
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace Scena {

ActionManager::~ActionManager() {
    clear();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (action == nullptr || target == nullptr) {
        return;
    }
    // Retained before the restart below, whose removal releases the manager's earlier reference
    // and could otherwise delete the action.
    action->retain();
    if (action->m_runner != nullptr) {
        removeAction(action);
    }
    Element* element = find(target);
    if (element == nullptr) {
        auto owned = std::make_unique<Element>();
        element = owned.get();
        element->target = target;
        m_elements.push_back(std::move(owned));
        m_byTarget[target] = element;
    }
    // Everything is registered before the action starts, so code run by the start sees it as
    // running.
    element->actions.push_back(action);
    ++element->live;
    action->m_runner = target;
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element& element, std::size_t index, bool stop) {
    Action* action = element.actions[index];
    if (m_updating) {
        // With slots A, B, C, removing B mid-pass leaves A, null, C and a live count of 2, so C is
        // still reached at index 2.
        element.actions[index] = nullptr;
    } else {
        element.actions.erase(element.actions.begin() + static_cast<std::ptrdiff_t>(index));
    }
    --element.live;
    // Emptied elements leave the list at the next pass.
    m_needsCompaction = true;
    // The list, count and runner are settled before stop, which may call back into the manager; a
    // second removal of this action then returns early. The release comes last because it may
    // delete the action.
    action->m_runner = nullptr;
    if (stop) {
        action->stop();
    }
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr || action->m_runner == nullptr) {
        return;
    }
    Element* element = find(action->m_runner);
    if (element == nullptr) {
        return;
    }
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it != element->actions.end()) {
        removeAt(*element, static_cast<std::size_t>(it - element->actions.begin()), true);
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Element* element = find(target);
    if (element == nullptr) {
        return;
    }
    // Stopping an action may run code that changes this list.
    std::vector<Action*> actions;
    for (Action* action : element->actions) {
        if (action != nullptr) {
            actions.push_back(action);
            // This extra reference keeps later actions valid if stopping an earlier one removes
            // them too; removeAction then ignores them.
            action->retain();
        }
    }
    for (Action* action : actions) {
        removeAction(action);
        action->release();
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Action* action = getActionByTag(tag, target)) {
        removeAction(action);
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    while (Action* action = getActionByTag(tag, target)) {
        removeAction(action);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    // Untagged actions share this value, so a lookup by it must not match them.
    if (tag == Action::kInvalidTag) {
        return nullptr;
    }
    const Element* element = find(target);
    if (element == nullptr) {
        return nullptr;
    }
    for (Action* action : element->actions) {
        if (action != nullptr && action->getTag() == tag) {
            return action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    // The live count is used because the list may contain null slots during a pass.
    return element == nullptr ? 0 : element->live;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t count = 0;
    for (const auto& element : m_elements) {
        count += element->live;
    }
    return count;
}

void ActionManager::update(float dt) {
    if (m_needsCompaction) {
        compact();
    }
    m_updating = true;
    // Both counts are taken up front, so targets and actions added by a step wait for the next
    // pass.
    const std::size_t elementCount = m_elements.size();
    for (std::size_t e = 0; e < elementCount; ++e) {
        Element& element = *m_elements[e];
        // The live count is tested first: an emptied element may outlast its node, and its target
        // pointer must not be followed then.
        if (element.live == 0 || !element.target->isTicking()) {
            continue;
        }
        Node* target = element.target;
        target->retain();
        const std::size_t actionCount = element.actions.size();
        for (std::size_t i = 0; i < actionCount && element.live > 0; ++i) {
            Action* action = element.actions[i];
            if (action == nullptr) {
                continue;
            }
            // Keeps the action alive through its own step, even if that step removes it.
            action->retain();
            action->step(dt);
            // The step may have stopped the action (a node removed with clean-up) or even
            // moved it to another node; only a finished action still in its slot goes here.
            if (element.actions[i] == action && action->isDone()) {
                removeAt(element, i, true);
            }
            action->release();
        }
        // Releasing may delete the target, whose destructor empties its element.
        target->release();
    }
    m_updating = false;
    // Removals made during this pass set the flag again, so their slots go now.
    if (m_needsCompaction) {
        compact();
    }
}

void ActionManager::compact() {
    for (auto& element : m_elements) {
        std::erase(element->actions, nullptr);
    }
    std::erase_if(m_elements, [this](const std::unique_ptr<Element>& element) {
        if (element->live != 0) {
            return false;
        }
        // The lookup entry goes with its element, since it points into it.
        m_byTarget.erase(element->target);
        return true;
    });
    m_needsCompaction = false;
}

void ActionManager::clear() {
    std::vector<Action*> actions;
    for (auto& element : m_elements) {
        for (Action* action : element->actions) {
            if (action != nullptr) {
                // Runners are reset and both containers emptied before any release, so a
                // destructor that calls back finds no running actions.
                action->m_runner = nullptr;
                actions.push_back(action);
            }
        }
    }
    m_elements.clear();
    m_byTarget.clear();
    m_needsCompaction = false;
    for (Action* action : actions) {
        action->release();
    }
}

} // namespace Scena
