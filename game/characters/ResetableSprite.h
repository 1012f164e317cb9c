#pragma once

#include "engine/nodes/Sprite.h"

#include <vector>

// A sprite that puts a set of loose parts back in place: Vivav's body dummy and its giblets.
// The parts are not its children; it holds a reference on each so that a part never goes
// before the list does.
class ResetableSprite : public Scena::Sprite {
public:
    static ResetableSprite* create();
    ~ResetableSprite() override;

    // Every part to (0, 0, 0), unturned, opaque and visible.
    virtual void Reset();

    void AddPart(Scena::Sprite* part);
    const std::vector<Scena::Sprite*>& GetParts() const { return m_parts; }

private:
    std::vector<Scena::Sprite*> m_parts;
};
