/*
 * Builds the viewport of a frame from a drawable's size, rounded to whole pixels (1023.5 becomes
 * 1024), and the visible rectangle the director holds at the time of the call.
 */
#include "engine/render/Viewport.h"

#include "engine/scenes/Director.h"

#include <cmath>

namespace Scena {

Viewport Viewport::ofDirector(const Size& pixels) {
    const Director& director = Director::getInstance();
    Viewport viewport;
    viewport.width = int(std::lround(pixels.width));
    viewport.height = int(std::lround(pixels.height));
    viewport.world = Rect(director.getVisibleOrigin().x, director.getVisibleOrigin().y,
                          director.getVisibleSize().width, director.getVisibleSize().height);
    return viewport;
}

} // namespace Scena
