#pragma once

#include "engine/nodes/Node.h"

namespace Scena {

// The root of what the director shows: anchored at its lower-left corner and as large as the
// design resolution when created.
class Scene : public Node {
public:
    static Scene* create();
    Scene();

    bool init() override;
    const char* getTypeName() const override { return "Scene"; }
};

// A rectangle of one colour, anchored at its lower-left corner; as large as the visible size
// unless given a size.
class LayerColor : public Node {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    LayerColor();
    const char* getTypeName() const override { return "LayerColor"; }
    NodeKind getNodeKind() const override { return NodeKind::ColorLayer; }

    using Node::init;
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);
};

} // namespace Scena
