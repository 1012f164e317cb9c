#pragma once

#include "engine/actions/Action.h"

namespace Scena {
class Node;
}

// How a visual mediator plays what it keeps prepared. Null actions are skipped.

// A copy of the prepared action, so that the prepared one stays free for later runs.
void RunCopy(Scena::Node* node, const Scena::Action* action);
// A copy carrying a tag, for mediators that stop only their own actions on a shared node.
void RunTaggedCopy(Scena::Node* node, const Scena::Action* action, int tag);
// The prepared action itself. One instance runs on one node at a time, so a run that is still
// going is stopped first and the action starts over.
void RunItself(Scena::Node* node, Scena::Action* action);
