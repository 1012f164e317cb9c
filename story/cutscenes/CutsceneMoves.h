#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace Scena {
class ActionInterval;
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace Scena

// The small moves and placements every cutscene part repeats.
namespace CutsceneMoves {

// Where a node stands when its bottom-left corner is at `corner` (its centred anchor at scale
// 1): the corner plus half its content size.
Scena::Vec2 PlacedAt(const Scena::Node& node, const Scena::Vec2& corner);
void PlaceAt(Scena::Node& node, const Scena::Vec2& corner);

// `times` bobs: down 40 and up 40, each over `seconds` and eased out with `rate`.
Scena::ActionInterval* Bobs(int times, float seconds, float rate);

// An instant step that plays the effect at volume 1 when it runs.
Scena::FiniteTimeAction* PlaySound(const std::string& path);
Scena::FiniteTimeAction* Call(std::function<void()> work);
// The action run on `target` wherever the step stands.
Scena::FiniteTimeAction* On(Scena::Node* target, Scena::FiniteTimeAction* action);

// Down by a depth from [30, 70) and up again, each way over a time from [0.75, 1.5) s, drawn
// when the action is built.
Scena::FiniteTimeAction* FloatDownAndUp(Scena::Node* content);

// The one face sprite of a figure: made and added to `owner` on the first call, then given
// the picture, the z-order and the place of its corner.
void ShowFace(Scena::Sprite*& face, Scena::Node& owner, const std::string& picture,
              const Scena::Vec2& corner, int z);

// How a burst of stars twinkles: star i waits i x `delayStep`, then `repeats` times turns by
// a random angle in [-270, 270] over two halves while it fades to 255 and back to 100 and
// scales to a random factor and then another (drawn once per star from [low, high]), then
// fades out and removes itself.
struct Twinkle {
    float delayStep;
    int repeats;
    float half;
    float low;
    float high;
    float fadeOut;
};

// Adds the stars to `parent` (transparent, at scale 0, centred at the points) and returns the
// action that twinkles them all at once.
Scena::FiniteTimeAction* TwinkleStars(Scena::Node& parent, const std::string& picture,
                                      const std::vector<Scena::Vec2>& centres, int z,
                                      const Twinkle& twinkle);

} // namespace CutsceneMoves
