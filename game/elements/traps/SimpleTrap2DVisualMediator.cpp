/*
 * Shows and hides a trap's base sprite and builds the hidden warning sprite that spikes use.
 * SetVisualState switches opacity at once, while PlayVisualStateAnimation reaches the same two
 * states, 0 shown and 1 hidden, with a sound and an action. Both do nothing until a node has been
 * set.
 */
#include "game/elements/traps/SimpleTrap2DVisualMediator.h"

#include "engine/nodes/Sprite.h"
#include "app/PositionAudioEngine.h"
#include "game/elements/traps/PreparedActions.h"
#include "game/scenes/nodes/MediatedSprite.h"

SimpleTrap2DVisualMediator::SimpleTrap2DVisualMediator(MediatedSprite* animSprite,
                                                       const Zaro::TrapElement* element,
                                                       const TrapAnimations& animations,
                                                       Zaro::ZOrderManager& zOrders)
    : m_animSprite(animSprite), m_element(element), m_animations(animations), m_zOrders(zOrders) {
    // This retain and the destructor's release must stay paired, as must those of the animation
    // sprite, which may be null.
    m_animations.retain();
    if (m_animSprite != nullptr) {
        m_animSprite->retain();
    }
}

SimpleTrap2DVisualMediator::~SimpleTrap2DVisualMediator() {
    m_animations.release();
    if (m_animSprite != nullptr) {
        m_animSprite->release();
    }
}

void SimpleTrap2DVisualMediator::SetVisualState(unsigned int state) {
    if (m_node == nullptr) {
        return;
    }
    // The low byte alone selects the state, so 0x100 counts as 0; values other than 0 and 1 change
    // nothing.
    if ((state & 0xFFu) == 0) {
        m_node->setOpacity(255);
    } else if ((state & 0xFFu) == 1) {
        m_node->setOpacity(0);
    }
}

void SimpleTrap2DVisualMediator::PlayVisualStateAnimation(unsigned int, unsigned int to) {
    if (m_node == nullptr) {
        return;
    }
    if ((to & 0xFFu) == 1) {
        PositionAudioEngine::Get().PlayEffect(m_node, "sound/element/hide1.mp3", 1.0f);
        RunCopy(m_node, m_animations.hideAnim);
    } else if ((to & 0xFFu) == 0) {
        PositionAudioEngine::Get().PlayEffect(m_node, "sound/element/show2.mp3", 1.0f);
        // The show action fades in, so the sprite has to start transparent or it would flash at
        // its old opacity.
        m_node->setOpacity(0);
        RunCopy(m_node, m_animations.showAnim);
    }
}

Scena::Sprite* AddWarningSprite(MediatedSprite* animSprite) {
    Scena::Sprite* warning = Scena::Sprite::createWithSpriteFrameName("spike_anim_0001.png");
    if (warning == nullptr) {
        // An empty sprite stands in when the frame cannot be found, so the calls below have an
        // object to work on.
        warning = Scena::Sprite::create();
    }
    animSprite->addChild(warning, -1);
    const Scena::Size& size = warning->getContentSize();
    warning->setPosition(Scena::Vec2(size.width / 2.0f, size.height / 2.0f));
    warning->setVisible(false);
    return warning;
}
