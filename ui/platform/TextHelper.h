#pragma once

namespace Scena {
class DrawNode;
} // namespace Scena

// Pieces of the menus' text entry.
class TextHelper {
public:
    TextHelper() = delete;

    // The hand-drawn-looking white plate behind a text field: an 840 x 180 rectangle whose
    // corners are each pushed right and up by 5 to 20 units at random. Anchored at its
    // centre.
    static Scena::DrawNode* CreateTextFieldBackground();
};
