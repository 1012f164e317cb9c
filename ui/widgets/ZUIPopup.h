#pragma once

#include <functional>

namespace Scena {
class Node;
class Scene;
} // namespace Scena

// Shows a node the caller built as a modal popup: on a nearly black layer over the whole
// visible screen that pops in, takes every touch while it is up, and goes away at the next
// touch release or key release, after which the callback runs. Main thread only.
class ZUIPopup {
public:
    ZUIPopup() = delete;

    // The content is placed in the visible area's coordinates, from its lower-left corner.
    // Without a scene the popup goes onto the running one; with neither nothing is shown.
    // The callback may be empty.
    static void CreateSimplePopup(Scena::Node* content, std::function<void()> onClose,
                                  Scena::Scene* scene = nullptr);
};
