#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

// Small pieces of layout the medal screens share.

// Shapes are drawn with float colours; the menus give theirs as bytes.
inline Scena::Color4F ToColor4F(const Scena::Color4B& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

// Half the node's content size: the position that puts its lower-left corner on its parent's
// origin when it is anchored at its centre.
inline Scena::Vec2 HalfSize(const Scena::Node& node) {
    const Scena::Size& size = node.getContentSize();
    return {size.width / 2.0f, size.height / 2.0f};
}

// Half the rectangle the node covers in its parent, its scale applied.
inline Scena::Vec2 HalfBox(const Scena::Node& node) {
    const Scena::Rect box = node.getBoundingBox();
    return {box.size.width / 2.0f, box.size.height / 2.0f};
}
