#pragma once

#include "story/cutscenes/VivavFigure.h"

// Vivav walking in the game shop, with his glasses and a face that can be changed; a face
// with z-order 3 lies over the glasses, one with 0 under them. Main thread only.
class VivavWalk : public VivavFigure {
public:
    static VivavWalk* create();
    bool init() override;
    const char* getTypeName() const override { return "VivavWalk"; }
};
