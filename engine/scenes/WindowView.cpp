/*
 * Stores a title and a mode, and passes the frame, design and visible sizes to or from the single
 * `Director`, so that views share these sizes instead of each holding its own.
 */
#include "engine/scenes/WindowView.h"

#include "engine/scenes/Director.h"

namespace Scena {

WindowView* WindowView::create(const std::string& title, const Size& frame) {
    return createObject<WindowView>(title, frame);
}

bool WindowView::init(const std::string& title, const Size& frame) {
    m_title = title;
    // Creating a view thus already changes the director's frame size.
    setFrameSize(frame.width, frame.height);
    return true;
}

void WindowView::setFrameSize(float width, float height) {
    Director::getInstance().setFrameSize(Size(width, height));
}

Size WindowView::getFrameSize() const {
    return Director::getInstance().getFrameSize();
}

void WindowView::setDesignResolutionSize(float width, float height) {
    Director::getInstance().setDesignResolutionSize(width, height, ResolutionPolicy::NoBorder);
}

Size WindowView::getVisibleSize() const {
    return Director::getInstance().getVisibleSize();
}

Vec2 WindowView::getVisibleOrigin() const {
    return Director::getInstance().getVisibleOrigin();
}

} // namespace Scena
