#pragma once

namespace Scena {
class Slider;
} // namespace Scena

namespace Scena::Testing {

// A finger put on the slider's ball, dragged along the bar to where the percent lies and
// lifted there, through the running scene's input.
void DragSliderTo(Slider& slider, int percent);

} // namespace Scena::Testing
