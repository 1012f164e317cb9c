#pragma once

#include "story/cutscenes/VivavFigure.h"

// Vivav leaning at the shop window, with glasses, freckles and a face mark over a face that
// can be changed (z-order 1 lies under them). Main thread only.
class VivavWindowLean : public VivavFigure {
public:
    static VivavWindowLean* create();
    bool init() override;
    const char* getTypeName() const override { return "VivavWindowLean"; }
};
