#pragma once

#include "game/elements/base/MapElement2DVisualMediator.h"

class MusicalNoteKivo2D;

namespace Scena {
class CallFunc;
}

namespace Zaro {
class MusicalNoteElement;
}

// Turns a note tile's states into its colour transitions, floating notes, lightning and
// sounds: one pitch per tile out of two chromatic octaves, a sound for a right answer and one
// for a wrong step. Every state replays its row in full, and nothing running is stopped.
class MusicalNoteVisualMediator final : public MapElement2DVisualMediator {
public:
    // The node may be null until SetNode; neither the tile nor the record is owned.
    MusicalNoteVisualMediator(Scena::Node* node, MusicalNoteKivo2D* tile,
                              const Zaro::MusicalNoteElement* element);
    // Preloads the puzzle's sounds for the next tile that plays them.
    ~MusicalNoteVisualMediator() override;

    // Every action is built when its state arrives.
    void CreateAnimations() {}
    void PlayStateAnimation(unsigned int from, unsigned int to) override;

    // Plays the tile's pitch; throws std::runtime_error "no such audio file for musical note"
    // for a note index above 24 (a broken level).
    Scena::CallFunc* CreateNoteAudio();
    // A flash of lightning over the tile.
    Scena::CallFunc* CreateLightning();

private:
    MusicalNoteKivo2D* m_tile;
    const Zaro::MusicalNoteElement* m_element;
};
