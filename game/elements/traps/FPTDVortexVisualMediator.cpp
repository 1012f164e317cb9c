#include "game/elements/traps/FPTDVortexVisualMediator.h"

#include "app/AudioEngineEx.h"
#include "app/PositionAudioEngine.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/zorder/ZOrderManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/traps/PreparedActions.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "ui/animation/AnimHelper.h"

#include <string>
#include <vector>

namespace {

Scena::Sprite* VortexSprite(const char* frame) {
    Scena::Sprite* sprite = Scena::Sprite::createWithSpriteFrameName(frame);
    return sprite != nullptr ? sprite : Scena::Sprite::create();
}

// A turn every `turn` seconds while the pictures flicker at 0.2 s each, both for ever.
void Whirl(Scena::Sprite* sprite, float turn, const std::vector<std::string>& frames) {
    sprite->runAction(Scena::RepeatForever::create(Scena::RotateBy::create(turn, 360.0f)));
    sprite->runAction(
        Scena::RepeatForever::create(AnimHelper::CreateAnimationFromFrameNames(frames, 0.2f)));
}

} // namespace

FPTDVortexVisualMediator::FPTDVortexVisualMediator(const TrapDoorParts& parts)
    : FPTDVisualMediator(parts),
      m_radial(dynamic_cast<const Zaro::RadialTrapElement*>(parts.trapRecord)),
      m_zOrders(*parts.zOrders) {
    CreateAnimation(m_element->transitionDuration * 0.5f);
    if (m_element->initiallyOn != 0) {
        RunCopy(m_node, m_open);
    }
    CreateVortexNode();
}

FPTDVortexVisualMediator::~FPTDVortexVisualMediator() {
    StopWhirlSound();
    if (m_disc != nullptr) {
        // A parent on its way out (its count already at 0) lets its children go itself.
        Scena::Node* parent = m_disc->getParent();
        if (parent != nullptr && parent->referenceCount() > 0) {
            m_disc->removeFromParent();
        }
        m_disc->release();
    }
}

void FPTDVortexVisualMediator::CreateVortexNode() {
    m_vortex = Scena::Node::create();
    m_small = VortexSprite("Vortex_Small_1.png");
    m_large = VortexSprite("Vortex_Large_1.png");
    m_vortex->addChild(m_small);
    m_vortex->addChild(m_large);
    m_small->setOpacity(150);
    m_large->setOpacity(150);
    const Scena::Size& size = m_node->getContentSize();
    m_vortex->setPosition(Scena::Vec2(size.width / 2.0f, size.height / 2.0f));
    m_vortex->setVisible(false);
    m_node->addChild(m_vortex);
}

void FPTDVortexVisualMediator::CreateRadiusDisc() {
    if (m_disc != nullptr || m_radial == nullptr || m_node->getParent() == nullptr) {
        return;
    }
    m_disc = Scena::DrawNode::create(2.0f);
    // Drawn in the trap's own units and shown at the asset scale, so it covers the radius in
    // the map's units.
    m_disc->drawSolidCircle(Scena::Vec2(0.0f, 0.0f), m_radial->radius / 0.4f, 0.0f, 50, 1.0f, 1.0f,
                            Scena::Color4F{1.0f, 169.0f / 255.0f, 87.0f / 255.0f, 25.0f / 255.0f});
    m_node->getParent()->addChild(m_disc);
    m_disc->setPosition(m_node->getPosition());
    m_disc->setScale(0.4f);
    KivoZOrderHelper::SetLocalZOrder(*m_disc,
                                     m_zOrders.GetIMEBaseZOrderFromPosY(m_node->getPosition().y));
    // Kept until the mediator goes, which takes it out of its parent.
    m_disc->retain();
}

void FPTDVortexVisualMediator::StopWhirlSound() {
    if (m_audioId >= 0) {
        AudioEngineEx::Get().StopEffect(m_audioId);
    }
}

void FPTDVortexVisualMediator::ShowStartingState(unsigned int state) {
    m_whirlPending = (state & 0xFFu) == 1;
}

void FPTDVortexVisualMediator::OnFrame() {
    if (m_node->getParent() == nullptr) {
        return;
    }
    // The loop plays at the trap's place, so it can start only once the trap is in the scene.
    if (m_whirlPending) {
        m_whirlPending = false;
        PlayAnimation();
    }
    if (m_disc == nullptr) {
        CreateRadiusDisc();
        if (m_disc != nullptr) {
            m_disc->setVisible(m_vortex->isVisible());
        }
    }
}

void FPTDVortexVisualMediator::OnNodeExit() {
    StopWhirlSound();
    m_audioId = -1;
}

void FPTDVortexVisualMediator::PlayAnimation() {
    Whirl(m_small, 2.0f, {"Vortex_Small_1.png", "Vortex_Small_2.png", "Vortex_Small_3.png"});
    Whirl(m_large, 5.0f, {"Vortex_Large_1.png", "Vortex_Large_2.png", "Vortex_Large_3.png"});
    // A new whirl replaces the one before, so that no loop is left playing unreachable.
    StopWhirlSound();
    m_audioId =
        PositionAudioEngine::Get().PlayEffectLoop(m_node, "sound/vortex/vortex2.mp3", 0.75f);
    m_vortex->setVisible(true);
    if (m_disc != nullptr) {
        m_disc->setVisible(true);
    }
}

void FPTDVortexVisualMediator::PlayStateAnimation(unsigned int from, unsigned int to) {
    m_whirlPending = false;
    FPTDVisualMediator::PlayStateAnimation(from, to);
    CreateRadiusDisc();
    switch (to & 0xFFu) {
    case 1:
        PlayAnimation();
        break;
    case 2:
    case 3:
        m_small->stopAllActions();
        m_large->stopAllActions();
        m_vortex->setVisible(false);
        StopWhirlSound();
        if (m_disc != nullptr) {
            m_disc->setVisible(false);
        }
        break;
    default:
        break;
    }
}

void FPTDVortexVisualMediator::PlayVisualStateAnimation(unsigned int from, unsigned int to) {
    FPTDVisualMediator::PlayVisualStateAnimation(from, to);
    if ((to & 0xFFu) == 1 && m_disc != nullptr) {
        m_disc->setVisible(false);
    }
}
