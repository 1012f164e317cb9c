#pragma once

#include "core/view/nodes/NodeMediator.h"
#include "core/view/nodes/VisualNodeMediator.h"

namespace Zaro {

// Tags that say which kind of engine node a mediator stands for.
struct SpriteNodeMediator {};

// One object that drives a node (first base) and plays its visuals (last base).
template <typename Tag, typename Visual>
class VariadicNodeMediator : public NodeMediator, public Tag, public Visual {
protected:
    ~VariadicNodeMediator() = default;
};

// What every element and trap presentation receives: its node half places and orders the
// sprite, its visual half plays the sprite's state animations.
using SpriteMediator = VariadicNodeMediator<SpriteNodeMediator, VisualNodeMediator>;

} // namespace Zaro
