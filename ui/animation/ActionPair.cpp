/*
 * Starts copies of a template action on a node and stops the newest one. Each pair holds its own
 * references to the template and the running copy, and copying, moving and destruction keep these
 * balanced through two null-tolerant helpers. RunAction stores the copy that StopAction later
 * hands to the same node.
 */
#include "ui/animation/ActionPair.h"

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

namespace {

void Retain(Scena::Action* action) {
    if (action != nullptr) {
        action->retain();
    }
}

void Release(Scena::Action*& action) {
    if (action != nullptr) {
        action->release();
        action = nullptr;
    }
}

} // namespace

ActionPair::ActionPair(Scena::Node* node, Scena::Action* action) : m_node(node), m_action(action) {
    Retain(m_action);
}

ActionPair::ActionPair(const ActionPair& other) : m_node(other.m_node), m_action(other.m_action) {
    Retain(m_action);
}

ActionPair& ActionPair::operator=(const ActionPair& other) {
    if (this != &other) {
        Retain(other.m_action);
        Release(m_action);
        // The copy was started on the old node, so it is let go of before m_node changes; it is
        // not stopped there.
        Release(m_running);
        m_node = other.m_node;
        m_action = other.m_action;
    }
    return *this;
}

ActionPair::ActionPair(ActionPair&& other) noexcept
    : m_node(other.m_node), m_action(other.m_action), m_running(other.m_running) {
    other.m_action = nullptr;
    other.m_running = nullptr;
}

ActionPair& ActionPair::operator=(ActionPair&& other) noexcept {
    if (this != &other) {
        // If both pairs share a template, the reference still held by the other keeps it alive
        // here.
        Release(m_action);
        Release(m_running);
        m_node = other.m_node;
        m_action = other.m_action;
        m_running = other.m_running;
        other.m_action = nullptr;
        other.m_running = nullptr;
    }
    return *this;
}

ActionPair::~ActionPair() {
    Release(m_running);
    Release(m_action);
}

void ActionPair::RunAction() {
    if (m_node == nullptr || m_action == nullptr) {
        return;
    }
    Scena::Action* copy = m_action->clone();
    if (copy == nullptr) {
        return;
    }
    // An earlier copy is released but not stopped, so StopAction no longer reaches it.
    Release(m_running);
    m_running = copy;
    Retain(m_running);
    m_node->runAction(copy);
}

void ActionPair::StopAction() {
    if (m_running == nullptr) {
        return;
    }
    // A running copy exists only together with the non-null node it was started on, so m_node
    // needs no check.
    m_node->stopAction(m_running);
    Release(m_running);
}
