#pragma once

#include "engine/actions/Action.h"

#include <string>
#include <vector>

namespace Scena {
class ActionInterval;
class FiniteTimeAction;
class Node;
} // namespace Scena

// Small builders every boss piece uses: the sound cue inside a sequence, frame animations by
// name and the frame-name ranges of the boss sheets. Main thread only.
namespace BossActions {

// An instant call that plays the file at `node` through the default positional audio engine
// at volume 1 when the timeline reaches it; it throws std::runtime_error "positionAudioEngine
// not instantiated!" then when there is none. The node is not retained: the cue runs inside an
// action of the node itself or of one of its children.
Scena::FiniteTimeAction* SoundAt(Scena::Node* node, const std::string& path);

// The named frames, each for `delay` seconds, once.
Scena::ActionInterval* Frames(const std::vector<std::string>& names, float delay);
// prefix + n + suffix for n from `first` to `last`, counting down when last < first.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix = ".png");
// prefix + n as four digits + ".png", for the laser sheet's names.
std::vector<std::string> Numbered4(const std::string& prefix, int first, int last);

// A count from a time the map gives: the integer part of `value` as float arithmetic leaves it
// (the counts of the animations are defined so), held to [0, limit] and 0 for a value that is
// not a number, so that no map value turns into an endless repeat.
unsigned int BoundedCount(float value, unsigned int limit = 10000);
// A duration from the map: negative and non-finite times become 0.
float NonNegative(float seconds);

} // namespace BossActions
