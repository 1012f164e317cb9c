/*
 * Passes a checkpoint's state changes on to its LitCheckpoint. The element state goes to TurnOn or
 * TurnOff with a positioned sound, while the show and hide state runs through the base class first
 * and is then extended to the light. The light needs that extra step because it is never a child
 * of the checkpoint: once switched on it hangs in the map layer, where hiding the checkpoint does
 * not reach it.
 */
#include "game/elements/checkpoints/CheckpointVisualMediator.h"

#include "app/PositionAudioEngine.h"
#include "game/elements/checkpoints/LitCheckpoint.h"

CheckpointVisualMediator::CheckpointVisualMediator(LitCheckpoint* checkpoint,
                                                   const MapElementAnimations& animations)
    : MapElement2DVisualMediator(checkpoint, animations), m_checkpoint(checkpoint) {}

void CheckpointVisualMediator::SetVisualState(unsigned int state) {
    MapElement2DVisualMediator::SetVisualState(state);
    if (state == 1) {
        // Hidden by opacity, because the light's visible flag belongs to TurnOnLight and
        // TurnOffLight: a checkpoint switched on while hidden keeps its light unseen.
        m_checkpoint->GetLight()->setOpacity(0);
        m_checkpoint->setVisible(false);
    } else if (state == 0) {
        m_checkpoint->setVisible(true);
        m_checkpoint->GetLight()->setOpacity(255);
    }
}

void CheckpointVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    if (to == 1) {
        PositionAudioEngine::Get().PlayEffect(m_checkpoint, "sound/checkpoint/off1.mp3", 1.0f);
        m_checkpoint->TurnOff();
    } else if (to == 0) {
        PositionAudioEngine::Get().PlayEffect(m_checkpoint, "sound/checkpoint/checkpoint1.mp3",
                                              1.0f);
        m_checkpoint->TurnOn();
    }
}

void CheckpointVisualMediator::PlayVisualStateAnimation(unsigned int from, unsigned int to) {
    MapElement2DVisualMediator::PlayVisualStateAnimation(from, to);
    if (to == 1) {
        // The engine keeps one copy of a clip per node, so this joins the base's hide sound.
        PositionAudioEngine::Get().PlayEffect(m_node, "sound/element/hide1.mp3", 1.0f);
        if (GetAnimations().hideAnim != nullptr) {
            // The light takes no part in the animation but jumps to its end opacity as it starts.
            m_checkpoint->GetLight()->setOpacity(0);
        }
    } else if (to == 0 && GetAnimations().showAnim != nullptr) {
        m_checkpoint->GetLight()->setOpacity(255);
    }
}
