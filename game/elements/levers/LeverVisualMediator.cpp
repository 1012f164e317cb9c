/*
 * Prepares the two switch animations of a lever once and replays them with a sound on each change
 * to state 0 or 1. The second is the first reversed, and both are held by reference from
 * construction to destruction.
 */
#include "game/elements/levers/LeverVisualMediator.h"

#include "app/PositionAudioEngine.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Node.h"
#include "ui/animation/AnimHelper.h"

LeverVisualMediator::LeverVisualMediator(Scena::Node* node) : SimpleFreeVisualMediator(node) {
    CreateAnimations();
}

LeverVisualMediator::~LeverVisualMediator() {
    m_on->release();
    m_off->release();
}

// Meant to run once, from the constructor: it overwrites both pointers without releasing them, and
// the destructor gives back a single reference for each.
void LeverVisualMediator::CreateAnimations() {
    m_on = AnimHelper::CreateAnimationFromFrameNames({"lever_0001.png", "lever_0002.png",
                                                      "lever_0003.png", "lever_0004.png",
                                                      "lever_0005.png", "lever_0006.png"},
                                                     1.0f / 36.0f);
    m_off = m_on->reverse();
    m_on->retain();
    m_off->retain();
}

void LeverVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    // Any other state leaves both picture and sound alone, as does a mediator without a node.
    if (m_node == nullptr || (to != 0 && to != 1)) {
        return;
    }
    Scena::Animate* animation = to == 0 ? m_on : m_off;
    PositionAudioEngine::Get().PlayEffect(
        m_node, to == 0 ? "sound/lever/on1.mp3" : "sound/lever/off1.mp3", kSwitchVolume);
    // The prepared animation itself: one instance runs at a time, so a switch that comes
    // before the last one ended takes it over.
    m_node->stopAction(m_on);
    m_node->stopAction(m_off);
    m_node->runAction(animation);
}
