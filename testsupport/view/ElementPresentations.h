#pragma once

#include "testsupport/view/RecordingSpriteMediator.h"

namespace Zaro {
class InteractiveMapElement;
class NodeGridTracker;
class ZOrderManager;
} // namespace Zaro

namespace Zaro::Testing {

// Builds the element presentation the engine side gives an element of this runtime class (a
// door, lever, pick-up, checkpoint, elevator pad or interval trap), runs its Init and makes it
// the node's per-frame update. Other elements get none.
void AttachElementPresentation(InteractiveMapElement& element, RecordingSpriteMediator& node,
                               NodeGridTracker& tracker, ZOrderManager& zOrders);

} // namespace Zaro::Testing
