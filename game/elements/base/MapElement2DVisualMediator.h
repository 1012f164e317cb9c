#pragma once

#include "game/elements/base/KivoVisualNodeMediator.h"
#include "game/elements/base/MapElementAnimations.h"

// The plain element visual: shown or hidden at once, or with the prepared show and hide
// animations and their sounds. Elements with states of their own derive from it and
// override `PlayStateAnimation`, which here has nothing to play and throws.
class MapElement2DVisualMediator : public KivoVisualNodeMediator {
public:
    // Keeps a retained copy of the animations' element actions.
    MapElement2DVisualMediator(Scena::Node* node, const MapElementAnimations& animations);
    ~MapElement2DVisualMediator() override;

    // Opacity 255 for 0 (shown), 0 for 1 (hidden); other values change nothing.
    void SetVisualState(unsigned int state) override;
    // Throws std::runtime_error "MapElement currently does not have states".
    void PlayStateAnimation(unsigned int from, unsigned int to) override;
    // A copy of the show or hide action, with its sound; a missing action is skipped.
    void PlayVisualStateAnimation(unsigned int from, unsigned int to) override;

protected:
    const MapElementAnimations& GetAnimations() const { return m_animations; }

private:
    MapElementAnimations m_animations;
};
