/*
 * Pops a node in and shrinks it away, or sets either end state directly. Both actions are built
 * once in the constructor, held until the destructor and run as copies.
 */
#include "game/elements/base/SimpleFreeVisualMediator.h"

#include "app/PositionAudioEngine.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Node.h"

SimpleFreeVisualMediator::SimpleFreeVisualMediator(Scena::Node* node)
    : KivoVisualNodeMediator(node) {
    using namespace Scena;
    // The scale goes to 0 before Show, so the node doesn't flash up at its old size. It then
    // overshoots to 0.44 and settles at 0.4, 0.3 s in all.
    m_show = Sequence::create({ScaleTo::create(0.0f, 0.0f), Show::create(),
                               ScaleTo::create(0.2f, 0.44f), ScaleTo::create(0.1f, 0.4f)});
    m_hide = Sequence::create({ScaleTo::create(0.3f, 0.0f), Hide::create()});
    // The members are plain pointers, so these references keep the actions alive between runs.
    m_show->retain();
    m_hide->retain();
}

SimpleFreeVisualMediator::~SimpleFreeVisualMediator() {
    m_show->release();
    m_hide->release();
}

void SimpleFreeVisualMediator::SetVisualState(unsigned int state) {
    if (m_node == nullptr) {
        return;
    }
    switch (state & 0xFFu) {
    case 0:
        m_node->setVisible(true);
        // Visibility and scale are set together to match where the show action ends.
        m_node->setScale(0.4f);
        break;
    case 1:
        m_node->setVisible(false);
        m_node->setScale(0.0f);
        break;
    default:
        break;
    }
}

void SimpleFreeVisualMediator::PlayVisualStateAnimation(unsigned int, unsigned int to) {
    if (m_node == nullptr) {
        return;
    }
    switch (to & 0xFFu) {
    case 0:
        // Only appearing has a sound; hiding is silent.
        PositionAudioEngine::Get().PlayEffect(m_node, "sound/cutscene/bubble.mp3", 1.0f);
        m_node->runAction(m_show->clone());
        break;
    case 1:
        m_node->runAction(m_hide->clone());
        break;
    default:
        break;
    }
}
