#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace Scena {

class Node;
class SpriteFrame;

// What a renderer draws for one visible drawable node, in draw order.
struct DrawItem {
    enum class Kind { Sprite, Label, Shapes, ColorLayer, ProgressBar };

    Kind kind = Kind::Sprite;
    // The node itself, for what only it holds (a draw node's vertex lists, a label's
    // effects); valid until the tree changes.
    const Node* node = nullptr;
    AffineTransform world;
    Color3B color;
    uint8_t opacity = 255;
    // Index into DrawList::clips of the innermost clip around the node, or -1.
    int clip = -1;
    // Sprites and progress bars: the frame shown (null for none) and the texture flips.
    const SpriteFrame* frame = nullptr;
    bool flippedX = false;
    bool flippedY = false;
    // Sprites: where the frame's original-size box is drawn, in the node's space: the content
    // rectangle when the sprite stretches, else the box at its own size, centred on it.
    Rect picture;
    // Labels: the laid-out lines joined by '\n'.
    std::string text;
    // Progress bars: percent shown.
    float percentage = 0.0f;
};

// A clip that items refer to; clips nest through `parent`.
struct ClipRegion {
    enum class Kind { Stencil, Rectangle };

    Kind kind = Kind::Rectangle;
    int parent = -1;
    AffineTransform world;
    // Rectangle clips: the region in the clipping node's space.
    Rect rect;
    // Stencil clips: what the stencil draws, and how it counts.
    std::vector<DrawItem> stencil;
    bool inverted = false;
    float alphaThreshold = 1.0f;
};

struct DrawList {
    std::vector<DrawItem> items;
    std::vector<ClipRegion> clips;
};

// What a renderer draws for `root` as the root of a frame, in draw order (see DrawOrder.h):
// its tree, or for a running transition the scenes it hands over between (see
// Transition.h). Draw nodes get their `updateDisplayedColor` call here, before their lists
// are read.
DrawList buildDrawList(Node& root);
// The same into a list kept by the caller, reusing its storage from frame to frame.
void buildDrawList(Node& root, DrawList& list);
// One traversal of the tree under `root`, added after what `list` holds.
void appendDrawList(Node& root, DrawList& list);
// The items and clips of `part` added after what `list` holds, inside the clip `clip` of
// `list` (-1 for none), their opacities times `opacity` / 255.
void appendDrawList(const DrawList& part, DrawList& list, int clip, uint8_t opacity);

// A text dump of the tree under `root`, one node a line, indented by depth, children in tree
// order, hidden ones included: type, tag, position, anchor, size, scale, rotation, local and
// global z, visibility, opacity and colour, and what the kind shows (frame, text, shapes,
// clip, percentage). Numbers have at most three decimals, so dumps compare across runs.
std::string dumpTree(const Node& root);

} // namespace Scena
