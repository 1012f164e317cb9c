#pragma once

#include "game/elements/base/MapElement2DVisualMediator.h"

class LitCheckpoint;

// Plays a checkpoint's switching on and off (element states 0 on, 1 off) and its show and
// hide, light included. Main thread only.
class CheckpointVisualMediator : public MapElement2DVisualMediator {
public:
    // The checkpoint is not owned; the creator then gives the outer sprite as the node.
    CheckpointVisualMediator(LitCheckpoint* checkpoint, const MapElementAnimations& animations);

    void SetVisualState(unsigned int state) override;
    void PlayStateAnimation(unsigned int from, unsigned int to) override;
    void PlayVisualStateAnimation(unsigned int from, unsigned int to) override;

private:
    LitCheckpoint* m_checkpoint;
};
