/*
 * Shows and hides a map element, either at once through its opacity or over time by running copies
 * of prepared actions with a sound. The constructor retains the actions and the destructor
 * releases them, so they outlive the factory's record. Without a node the visual calls do nothing.
 */
#include "game/elements/base/MapElement2DVisualMediator.h"

#include "app/PositionAudioEngine.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

#include <stdexcept>

MapElement2DVisualMediator::MapElement2DVisualMediator(Scena::Node* node,
                                                       const MapElementAnimations& animations)
    : KivoVisualNodeMediator(node) {
    // Only the three element actions are taken, even from a TrapAnimations: m_animations is of the
    // base type, so its retain and release cover the same three and stay balanced.
    m_animations.showAnim = animations.showAnim;
    m_animations.hideAnim = animations.hideAnim;
    m_animations.thirdAnim = animations.thirdAnim;
    m_animations.retain();
}

MapElement2DVisualMediator::~MapElement2DVisualMediator() {
    m_animations.release();
}

void MapElement2DVisualMediator::SetVisualState(unsigned int state) {
    if (m_node == nullptr) {
        return;
    }
    // Only the low byte counts, so 0x101 is read as 1.
    switch (state & 0xFFu) {
    case 0:
        m_node->setOpacity(255);
        break;
    case 1:
        m_node->setOpacity(0);
        break;
    default:
        break;
    }
}

void MapElement2DVisualMediator::PlayStateAnimation(unsigned int, unsigned int) {
    throw std::runtime_error("MapElement currently does not have states");
}

void MapElement2DVisualMediator::PlayVisualStateAnimation(unsigned int, unsigned int to) {
    if (m_node == nullptr) {
        return;
    }
    Scena::FiniteTimeAction* action = nullptr;
    switch (to & 0xFFu) {
    case 0:
        PositionAudioEngine::Get().PlayEffect(m_node, "sound/element/show1.mp3", 1.0f);
        action = m_animations.showAnim;
        break;
    case 1:
        PositionAudioEngine::Get().PlayEffect(m_node, "sound/element/hide1.mp3", 1.0f);
        action = m_animations.hideAnim;
        break;
    default:
        return;
    }
    if (action != nullptr) {
        // A copy runs, which leaves the prepared action free for the next change.
        m_node->runAction(action->clone());
    }
}
