#pragma once

namespace Scena {
class Scene;
}

namespace Scena::Sample {

// A 1024 x 576 scene of everything the renderer draws, over the sample assets (the asset root
// must hold them and the sheet must be in the frame cache): sprites turned, tinted and faded,
// an outlined label with a shadow, draw-node shapes, progress timers, a round stencil window
// with an alpha threshold, a rectangle clip, and the rest of the screen darkened by half
// through an inverted stencil, as a play scene darkens what lies outside the camera's region.
// A sprite turns and the timers fill over time.
Scene* makeSampleScene();

} // namespace Scena::Sample
