/*
 * Picks a presentation by the element's runtime class, initialises it and hands it to the
 * recording node. The node then owns it through a PresentationUpdate wrapper, and attaching again
 * replaces the earlier one.
 */
#include "testsupport/view/ElementPresentations.h"

#include "core/view/elements/Checkpoint2D.h"
#include "core/view/elements/Element2DInstances.h"
#include "core/view/elements/ElevatorPad2D.h"
#include "core/view/elements/Lever2D.h"

namespace Zaro::Testing {

namespace {

template <typename Presentation, typename... Args>
void Attach(RecordingSpriteMediator& node, Args&&... args) {
    auto presentation = std::make_unique<Presentation>(std::forward<Args>(args)...);
    // Init has to run before the move below, which leaves the local pointer empty.
    presentation->Init();
    node.presentation = std::make_unique<PresentationUpdate<Presentation>>(std::move(presentation));
}

} // namespace

void AttachElementPresentation(InteractiveMapElement& element, RecordingSpriteMediator& node,
                               NodeGridTracker& tracker, ZOrderManager& zOrders) {
    // The first cast that succeeds wins, so a class derived from another one tested here must come
    // before its base. An element that matches none leaves the node's presentation as it was.
    if (auto* door = dynamic_cast<Door*>(&element)) {
        Attach<Door2D>(node, door, node);
    } else if (auto* lever = dynamic_cast<Lever*>(&element)) {
        Attach<Lever2D>(node, lever, node);
    } else if (auto* pickUp = dynamic_cast<Collectable*>(&element)) {
        Attach<Collectable2D>(node, pickUp, node);
    } else if (auto* checkpoint = dynamic_cast<Checkpoint*>(&element)) {
        Attach<Checkpoint2D>(node, checkpoint, node, tracker, zOrders);
    } else if (auto* pad = dynamic_cast<ElevatorPad*>(&element)) {
        Attach<ElevatorPad2D>(node, pad, node, tracker, zOrders);
    } else if (auto* trap = dynamic_cast<BaseIntervalTrap*>(&element)) {
        Attach<IntervalTrap2D>(node, trap, node, tracker, zOrders);
    }
}

} // namespace Zaro::Testing
