/*
 * Sets up the scene and the plain colour layer, taking their default sizes from the director.
 */
#include "engine/scenes/Scene.h"

#include "engine/scenes/Director.h"

namespace Scena {

Scene::Scene() = default;

Scene* Scene::create() {
    return createObject<Scene>();
}

bool Scene::init() {
    // The design size is read once, here; a scene made before the resolution is set keeps the old
    // size.
    setContentSize(Director::getInstance().getWinSize());
    return Node::init();
}

LayerColor::LayerColor() = default;

LayerColor* LayerColor::create(const Color4B& color) {
    return createObject<LayerColor>(color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createObject<LayerColor>(color, width, height);
}

bool LayerColor::init(const Color4B& color) {
    const Size size = Director::getInstance().getVisibleSize();
    return init(color, size.width, size.height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    setContentSize(Size(width, height));
    // Colour and alpha are kept apart: the alpha becomes the node's opacity.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return Node::init();
}

} // namespace Scena
