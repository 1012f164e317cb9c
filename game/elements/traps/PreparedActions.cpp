/*
 * Runs prepared actions either as clones, which leave the original untouched, or as the original
 * itself, which has to be detached from its current runner first.
 */
#include "game/elements/traps/PreparedActions.h"

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

void RunCopy(Scena::Node* node, const Scena::Action* action) {
    if (node != nullptr && action != nullptr) {
        node->runAction(action->clone());
    }
}

void RunTaggedCopy(Scena::Node* node, const Scena::Action* action, int tag) {
    if (node != nullptr && action != nullptr) {
        Scena::Action* copy = action->clone();
        copy->setTag(tag);
        node->runAction(copy);
    }
}

void RunItself(Scena::Node* node, Scena::Action* action) {
    if (node != nullptr && action != nullptr) {
        // The runner may be a different node from `node`, so the stop goes through the action's
        // own runner.
        if (action->getRunner() != nullptr) {
            action->getRunner()->stopAction(action);
        }
        node->runAction(action);
    }
}
