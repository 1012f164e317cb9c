#pragma once

#include "game/scenes/nodes/KivoNodeOperations.h"

// The core's handle on any engine node: the root of every play scene, for one.
class KivoNodeMediator final : public KivoNodeOperations<Zaro::NodeMediator> {
public:
    explicit KivoNodeMediator(Scena::Node* node) : KivoNodeOperations(node) {}
};
