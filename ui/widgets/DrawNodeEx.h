#pragma once

#include "engine/nodes/DrawNode.h"

// A draw node that follows its node colour: before every draw each stored vertex takes the
// node's displayed red, green and blue, keeping its own alpha. So a colour set on it, one
// cascaded from a parent and a tint action all change what it draws.
class DrawNodeEx : public Scena::DrawNode {
public:
    static DrawNodeEx* create(float lineWidth = 2.0f);
    const char* getTypeName() const override { return "DrawNodeEx"; }

    void updateDisplayedColor(const Scena::Color3B& displayed) override;
};
