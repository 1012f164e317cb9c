#pragma once

#include "engine/actions/InstantActions.h"

#include <string>
#include <vector>

namespace Scena {
class Node;
}

namespace Zaro {
class IntervalTrapElement;
}

// The instant actions that play a trap's sounds where its animation sequences reach them.
// Positional ones play at the node captured here (the node the set is built for) and throw
// "positionAudioEngine not instantiated!" when they run without a positional audio engine,
// not when they are built. Main thread only.
namespace TrapSounds {

// One file at the node, volume factor 1.
Scena::CallFunc* Positional(Scena::Node* node, const std::string& file);
// A file drawn uniformly from `files` each time it runs. The list must outlive the action.
Scena::CallFunc* RandomPositional(Scena::Node* node, const std::vector<std::string>& files);
// As RandomPositional, silent when the trap's active duration is below 0.5 s: a short stab
// has no time to be heard coming down. The record must outlive the action.
Scena::CallFunc* RandomPositionalIfActiveLong(Scena::Node* node,
                                              const std::vector<std::string>& files,
                                              const Zaro::IntervalTrapElement& element);
// One file through the audio facade, not positioned.
Scena::CallFunc* Global(const std::string& file);

// The spike sounds, as the random sounds draw them.
const std::vector<std::string>& SpikeUpSounds();
const std::vector<std::string>& SpikeDownSounds();

} // namespace TrapSounds
