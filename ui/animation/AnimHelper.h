#pragma once

#include <string>
#include <vector>

namespace Scena {
class ActionInstant;
class Animate;
class Node;
} // namespace Scena

// Actions the presentation builds again and again: the two screen shakes, frame animations
// from frame names, and cascading opacity through a tree.
class AnimHelper {
public:
    AnimHelper() = delete;

    // Instant actions that shake whatever scene runs when they execute (not when they are
    // made): four times 20 units there and back, 0.24 s in all.
    static Scena::ActionInstant* CreateVerticalScreenShake();
    static Scena::ActionInstant* CreateHorizontalScreenShake();
    // The named frames of the sprite-frame cache, in order, each shown for `delay` seconds,
    // played once. A name the cache lacks is left out, and the log says so.
    static Scena::Animate* CreateAnimationFromFrameNames(const std::vector<std::string>& names,
                                                         float delay);
    // Cascading opacity on the node and every descendant it has now.
    static void CascadeOpacity(Scena::Node* node);
};
