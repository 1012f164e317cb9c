/*
 * Flattens a node tree into the flat lists that drawing and input work from, and prints it as
 * text. A depth-first walk records each node with its world transform and clip index, a stable
 * sort then applies global z, and the sorted visits become draw items. Clip regions are gathered
 * during the walk, before the sort, and items refer to them by index, so reordering items never
 * disturbs the nesting of clips. The text dump is a separate recursion that reads the nodes
 * directly.
 */
#include "engine/nodes/DrawList.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/DrawOrder.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Scene.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Scena {

namespace {

// One node met by the walk. The pointer is not retained, so visits are good only while the tree
// stays unchanged; `clip` is an index into the clips being gathered, or -1 for none.
struct Visit {
    Node* node;
    AffineTransform world;
    int clip;
};

// Visible nodes in tree order with their world transforms and clips; clip regions are
// added to `clips` as their nodes are met.
void walk(Node& node, const AffineTransform& world, int clip, std::vector<Visit>& out,
          std::vector<ClipRegion>* clips, bool withHidden = false);

// Starting from the root's own world transform lets any subtree be walked, not just a whole scene.
// The sort must be stable: nodes of equal global z keep their tree order. With A, B, C in tree
// order at global z 0, 1, 0 the result is A, C, B.
void walkScene(Node& root, std::vector<ClipRegion>* clips, std::vector<Visit>& visits,
               bool withHidden = false) {
    visits.clear();
    walk(root, root.getNodeToWorldTransform(), -1, visits, clips, withHidden);
    std::stable_sort(visits.begin(), visits.end(), [](const Visit& left, const Visit& right) {
        return left.node->getGlobalZOrder() < right.node->getGlobalZOrder();
    });
}

// Fills in the fields its kind of node uses and returns false for a node that draws nothing
// itself, such as a plain container. It expects a freshly made item: label lines are appended to
// `text`, and fields of other kinds are left at their defaults.
bool makeItem(const Visit& visit, DrawItem& item) {
    Node& node = *visit.node;
    item.node = &node;
    item.world = visit.world;
    item.color = node.getDisplayedColor();
    item.opacity = node.getDisplayedOpacity();
    item.clip = visit.clip;
    // Sprites first: nearly everything drawn is one.
    if (auto* sprite =
            node.getNodeKind() == NodeKind::Sprite ? static_cast<Sprite*>(&node) : nullptr) {
        item.kind = DrawItem::Kind::Sprite;
        item.frame = sprite->getSpriteFrame();
        item.flippedX = sprite->isFlippedX();
        item.flippedY = sprite->isFlippedY();
        item.picture = sprite->getPictureRect();
        return true;
    }
    if (auto* label =
            node.getNodeKind() == NodeKind::Label ? static_cast<Label*>(&node) : nullptr) {
        item.kind = DrawItem::Kind::Label;
        for (const std::string& line : label->getLines()) {
            if (!item.text.empty()) {
                item.text += '\n';
            }
            item.text += line;
        }
        return true;
    }
    if (auto* shapes =
            node.getNodeKind() == NodeKind::Shapes ? static_cast<DrawNode*>(&node) : nullptr) {
        item.kind = DrawItem::Kind::Shapes;
        shapes->updateDisplayedColor(item.color);
        return true;
    }
    if (node.getNodeKind() == NodeKind::ColorLayer) {
        item.kind = DrawItem::Kind::ColorLayer;
        // A layout paints its background colour in place of the node's displayed colour, while its
        // background opacity multiplies the displayed one: 128 and 128 give 128 * 128 / 255 = 64.
        // Other colour layers keep the displayed values set above.
        if (const auto* layout = dynamic_cast<const Layout*>(&node)) {
            item.color = layout->getBackGroundColor();
            item.opacity = static_cast<uint8_t>(unsigned(item.opacity) *
                                                layout->getBackGroundColorOpacity() / 255u);
        }
        return true;
    }
    if (auto* timer = node.getNodeKind() == NodeKind::ProgressBar
                          ? static_cast<ProgressTimer*>(&node)
                          : nullptr) {
        item.kind = DrawItem::Kind::ProgressBar;
        item.frame = timer->getSprite()->getSpriteFrame();
        item.percentage = timer->getPercentage();
        return true;
    }
    return false;
}

void itemsOf(const std::vector<Visit>& visits, std::vector<DrawItem>& items) {
    for (const Visit& visit : visits) {
        DrawItem item;
        if (makeItem(visit, item)) {
            items.push_back(std::move(item));
        }
    }
}

void walk(Node& node, const AffineTransform& world, int clip, std::vector<Visit>& out,
          std::vector<ClipRegion>* clips, bool withHidden) {
    // A hidden node takes its whole subtree with it, and its clip is not added either.
    if (!node.isVisible() && !withHidden) {
        return;
    }
    // The node's own visit keeps the clip it was given; a region it opens applies to its children
    // only. With no `clips` list, no regions are opened and everything below inherits `clip`.
    int childClip = clip;
    if (clips != nullptr) {
        if (auto* stencilled = node.getNodeKind() == NodeKind::StencilClip
                                   ? static_cast<ClippingNode*>(&node)
                                   : nullptr) {
            ClipRegion region;
            region.kind = ClipRegion::Kind::Stencil;
            region.parent = clip;
            region.world = world;
            region.inverted = stencilled->isInverted();
            region.alphaThreshold = stencilled->getAlphaThreshold();
            if (Node* stencil = stencilled->getStencil()) {
                std::vector<Visit> stencilVisits;
                // The stencil's transform is relative to the clipping node, hence the composition
                // with `world`. It is walked with no clip and no clip list, so its items all carry
                // -1 and clipping nodes inside a stencil add no regions.
                walk(*stencil, world.after(stencil->getNodeToParentTransform()), -1, stencilVisits,
                     nullptr);
                region.stencil.clear();
                itemsOf(stencilVisits, region.stencil);
            }
            // The size before the push is the index the new region will get. A parent is pushed
            // before its children are walked, so a region's parent index is always smaller than
            // its own.
            childClip = static_cast<int>(clips->size());
            clips->push_back(std::move(region));
        } else if (auto* rectangle = node.getNodeKind() == NodeKind::RectangleClip
                                         ? static_cast<ClippingRectangleNode*>(&node)
                                         : nullptr;
                   rectangle != nullptr && rectangle->isClippingEnabled()) {
            ClipRegion region;
            region.parent = clip;
            region.world = world;
            region.rect = rectangle->getClippingRegion();
            childClip = static_cast<int>(clips->size());
            clips->push_back(std::move(region));
        } else if (node.getNodeKind() == NodeKind::ContentClip) {
            ClipRegion region;
            region.parent = clip;
            region.world = world;
            region.rect =
                Rect(0.0f, 0.0f, node.getContentSize().width, node.getContentSize().height);
            childClip = static_cast<int>(clips->size());
            clips->push_back(std::move(region));
        }
    }
    const std::vector<Node*>& children = node.getChildren();
    std::size_t i = 0;
    // Relies on getChildren() being ordered by local z, since the loop stops at the first child
    // that is not negative. With children at -2, -1, 0 and 3, the first two are visited before the
    // node and so lie behind it, the others after it.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        walk(*children[i], world.after(children[i]->getNodeToParentTransform()), childClip, out,
             clips, withHidden);
    }
    out.push_back({&node, world, clip});
    for (; i < children.size(); ++i) {
        walk(*children[i], world.after(children[i]->getNodeToParentTransform()), childClip, out,
             clips, withHidden);
    }
}

// Three decimals with trailing zeros cut: 1.5 gives "1.500", then "1.5". The decimal point stops
// the cutting, so 100 becomes "100" and not "1". A tiny negative such as -0.0001 rounds to
// "-0.000" and is printed as "0", so that noise around zero doesn't change a dump.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.3f", double(value));
    std::string out = text;
    while (!out.empty() && out.back() == '0') {
        out.pop_back();
    }
    if (!out.empty() && out.back() == '.') {
        out.pop_back();
    }
    return out == "-0" ? "0" : out;
}

std::string pair(float x, float y) {
    std::string out = "(";
    out.append(number(x)).append(", ").append(number(y)).append(")");
    return out;
}

// Prints the node's own values, not those combined with its parents'. Tag, scale, rotation, global
// z, opacity and colour appear only when they differ from the default, which keeps lines short;
// local z 2 with global z 1.5 reads "z=2/1.5".
void dump(const Node& node, int depth, std::string& out, const char* role = nullptr) {
    out.append(std::size_t(depth) * 2, ' ');
    if (role != nullptr) {
        out += role;
        out += ' ';
    }
    out += node.getTypeName();
    if (node.getTag() != Node::kInvalidTag) {
        out += " tag=" + std::to_string(node.getTag());
    }
    out += " pos=" + pair(node.getPositionX(), node.getPositionY());
    out += " anchor=" + pair(node.getAnchorPoint().x, node.getAnchorPoint().y);
    out += " size=" + pair(node.getContentSize().width, node.getContentSize().height);
    if (node.getScaleX() != 1.0f || node.getScaleY() != 1.0f) {
        out += " scale=" + pair(node.getScaleX(), node.getScaleY());
    }
    if (node.getRotation() != 0.0f) {
        out += " rot=" + number(node.getRotation());
    }
    out += " z=" + std::to_string(node.getLocalZOrder());
    if (node.getGlobalZOrder() != 0.0f) {
        out += "/" + number(node.getGlobalZOrder());
    }
    if (!node.isVisible()) {
        out += " hidden";
    }
    if (node.getOpacity() != 255) {
        out += " opacity=" + std::to_string(node.getOpacity());
    }
    const Color3B color = node.getColor();
    if (!(color == kWhite)) {
        out += " color=(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " +
               std::to_string(color.b) + ")";
    }
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        std::string text;
        for (const std::string& line : label->getLines()) {
            if (!text.empty()) {
                // A backslash and an n, not a line break, so that a label of several lines still
                // takes one line of the dump.
                text += "\\n";
            }
            text += line;
        }
        out += " text=\"" + text + "\" font=" + label->getFontFile() + "@" +
               number(label->getFontSize());
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        out += " frame=\"" +
               (sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : std::string()) +
               "\"";
        if (sprite->isFlippedX() || sprite->isFlippedY()) {
            out += std::string(" flip=") + (sprite->isFlippedX() ? "x" : "") +
                   (sprite->isFlippedY() ? "y" : "");
        }
    } else if (const auto* shapes = dynamic_cast<const DrawNode*>(&node)) {
        // Triangles and lines are stored as flat lists of three and two entries each, so the sizes
        // are divided: 6 triangle entries count as 2 triangles.
        out += " triangles=" + std::to_string(shapes->getTriangles().size() / 3) +
               " points=" + std::to_string(shapes->getPoints().size()) +
               " lines=" + std::to_string(shapes->getLines().size() / 2);
    } else if (const auto* timer = dynamic_cast<const ProgressTimer*>(&node)) {
        out += " percent=" + number(timer->getPercentage());
    } else if (const auto* stencilled = dynamic_cast<const ClippingNode*>(&node)) {
        out += stencilled->isInverted() ? " inverted" : "";
        out += " threshold=" + number(stencilled->getAlphaThreshold());
    } else if (const auto* rectangle = dynamic_cast<const ClippingRectangleNode*>(&node)) {
        const Rect& r = rectangle->getClippingRegion();
        out += " clip=" + pair(r.minX(), r.minY()) + "+" + pair(r.size.width, r.size.height);
        out += rectangle->isClippingEnabled() ? "" : " off";
    }
    out += '\n';
    // The stencil is not among the children, so it is printed here, before them and at their
    // depth, with a role to tell it apart.
    if (const auto* stencilled = dynamic_cast<const ClippingNode*>(&node);
        stencilled != nullptr && stencilled->getStencil() != nullptr) {
        dump(*stencilled->getStencil(), depth + 1, out, "stencil:");
    }
    for (const Node* child : node.getChildren()) {
        dump(*child, depth + 1, out);
    }
}

} // namespace

// Holds every visible node, including those for which makeItem yields no item.
std::vector<Node*> collectDrawOrder(Node& root) {
    std::vector<Visit> visits;
    walkScene(root, nullptr, visits);
    std::vector<Node*> nodes;
    for (const Visit& visit : visits) {
        nodes.push_back(visit.node);
    }
    return nodes;
}

// Reversing the sorted visits puts the frontmost node first. Hidden nodes are kept, so showing or
// hiding a node does not alter this order.
std::vector<Node*> collectDispatchOrder(Node& root) {
    std::vector<Visit> visits;
    walkScene(root, nullptr, visits, true);
    std::vector<Node*> nodes;
    nodes.reserve(visits.size());
    for (auto it = visits.rbegin(); it != visits.rend(); ++it) {
        nodes.push_back(it->node);
    }
    return nodes;
}

DrawList buildDrawList(Node& root) {
    DrawList list;
    buildDrawList(root, list);
    return list;
}

// Clearing keeps the vectors' capacity for the next frame. What gets added is left to the root
// through appendToDrawList.
void buildDrawList(Node& root, DrawList& list) {
    list.items.clear();
    list.clips.clear();
    root.appendToDrawList(list);
}

void appendDrawList(Node& root, DrawList& list) {
    // Kept across calls so that a frame's traversal allocates nothing once warm.
    thread_local std::vector<Visit> visits;
    // The walk numbers new clips from the end of the list, so they follow those there.
    walkScene(root, &list.clips, visits);
    // The visits still hold node pointers after this call, but walkScene clears them before the
    // next use, so stale ones are never followed.
    itemsOf(visits, list.items);
}

// `part` and `list` must be different objects, as `list` grows while `part` is read.
void appendDrawList(const DrawList& part, DrawList& list, int clip, uint8_t opacity) {
    // Taken before any region is added, because every index of `part` shifts by the same amount.
    // If `list` holds 3 clips, index 1 becomes 4, while -1 becomes `clip`, which puts the
    // outermost parts inside the given clip.
    const int base = static_cast<int>(list.clips.size());
    auto moved = [base, clip](int index) { return index < 0 ? clip : index + base; };
    for (const ClipRegion& region : part.clips) {
        list.clips.push_back(region);
        list.clips.back().parent = moved(region.parent);
    }
    for (const DrawItem& item : part.items) {
        list.items.push_back(item);
        DrawItem& added = list.items.back();
        added.clip = moved(item.clip);
        // Only the items fade: 200 at opacity 128 gives 200 * 128 / 255 = 100. Stencil items
        // inside the copied regions keep their opacity.
        added.opacity = static_cast<uint8_t>(unsigned(item.opacity) * opacity / 255u);
    }
}

std::string dumpTree(const Node& root) {
    std::string out;
    dump(root, 0, out);
    return out;
}

} // namespace Scena
