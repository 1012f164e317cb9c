/*
 * Plays a whole touch on a slider, from press to lift, by sending events straight to the
 * director's dispatcher.
 */
#include "testsupport/engine/SliderDrag.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "engine/widgets/Slider.h"

#include <algorithm>

namespace Scena::Testing {

void DragSliderTo(Slider& slider, int percent) {
    constexpr int kFinger = 7;
    const Size& size = slider.getContentSize();
    // Just inside the bar at its right end, whose edge lies outside.
    const Vec2 ballAt = slider.getSlidBall()->getPosition();
    const Vec2 ball = slider.convertToWorldSpace(
        Vec2(std::min(ballAt.x, size.width - 1.0f), size.height / 2.0f));
    // Percent maps linearly onto the bar's width: at width 200, 25 percent lies at local x 50, and
    // a ball at x 200 is grabbed at 199.
    const Vec2 target = slider.convertToWorldSpace(
        Vec2(size.width * static_cast<float>(percent) / 100.0f, size.height / 2.0f));
    EventDispatcher& input = Director::getInstance().getEventDispatcher();
    // All four events carry the same finger id, which ties them into one touch.
    input.touchBegan(kFinger, ball);
    input.touchMoved(kFinger, (ball + target) * 0.5f);
    input.touchMoved(kFinger, target);
    input.touchEnded(kFinger, target);
}

} // namespace Scena::Testing
