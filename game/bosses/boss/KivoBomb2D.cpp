/*
 * Ties a core bomb to its picture in the scene. init builds the picture, the visual mediator, the
 * node mediator and the core element in that order, because each needs an earlier one, and then
 * plays the state the bomb is already in. Later frames go through update to the core element,
 * which has no null check and so needs a successful init.
 */
#include "game/bosses/boss/KivoBomb2D.h"

#include "core/elements/traps/bombs/Bomb.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/elements/Element2DInstances.h"
#include "core/view/zorder/ZOffset.h"
#include "game/bosses/boss/Bomb2DVisualMediator.h"
#include "game/bosses/boss/KivoBomb.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"

using namespace Scena;

// Keeps the core view type out of the header. Code that destroys it has to be in this file, where
// the type is complete.
struct KivoBomb2D::Element {
    Zaro::IntervalTrap2D trap;
};

KivoBomb2D* KivoBomb2D::create(Zaro::Bomb* bomb, Zaro::ZOrderManager& zOrders,
                               Zaro::NodeGridTracker& tracker) {
    return createWith<KivoBomb2D>(
        [&](KivoBomb2D& node) { return node.init(bomb, zOrders, tracker); });
}

KivoBomb2D::KivoBomb2D() = default;

// The picture is a child released by the base class after this body, so it still exists while the
// visual mediator is destroyed.
KivoBomb2D::~KivoBomb2D() {
    m_nodeMediator.reset();
    m_element.reset();
    m_visual.reset();
}

bool KivoBomb2D::init(Zaro::Bomb* bomb, Zaro::ZOrderManager& zOrders,
                      Zaro::NodeGridTracker& tracker) {
    if (bomb == nullptr || !Sprite::init()) {
        return false;
    }
    m_bomb = bomb;
    const Zaro::IntervalTrapElement* record = bomb->GetIntervalTrapElement();
    // KivoBomb refuses a null record, so once this has succeeded the record can be read below
    // without a check.
    m_picture = KivoBomb::create(record);
    if (m_picture == nullptr) {
        return false;
    }
    addChild(m_picture);
    setContentSize(m_picture->getContentSize());
    m_picture->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    m_picture->setLocalZOrder(1000000);
    m_visual = std::make_unique<Bomb2DVisualMediator>(m_picture, zOrders);
    m_nodeMediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    // Element is an aggregate filled by braces, which make_unique's parentheses cannot do before
    // C++20.
    m_element.reset(new Element{Zaro::IntervalTrap2D(bomb, *m_nodeMediator, tracker, zOrders)});
    m_element->trap.Init();
    // A spawned bomb starts falling on the step that spawns it, before its node is made, and
    // the element's first state is taken as already shown: start that fall here.
    const Zaro::EIntervalTrapState state = bomb->GetIntervalTrapState()->state;
    if (state == Zaro::EIntervalTrapState::Start) {
        // Called directly on the visual mediator with Off as the state being left, as if the bomb
        // had just made that step. In states other than Start and Active nothing is played here.
        m_visual->PlayStateAnimation(static_cast<unsigned>(Zaro::EIntervalTrapState::Off),
                                     static_cast<unsigned>(Zaro::EIntervalTrapState::Start));
    } else if (state == Zaro::EIntervalTrapState::Active) {
        // Made during the blast (a client that learns of the bomb late): no fall showed the
        // bomb, so the blast shows itself.
        m_picture->GetBombSprite()->setOpacity(255);
        m_visual->PlayStateAnimation(static_cast<unsigned>(Zaro::EIntervalTrapState::Off),
                                     static_cast<unsigned>(Zaro::EIntervalTrapState::Active));
    }
    const int row = record->gridPosition.y;
    // The record's own offset goes into the mediator's z-order alone; the node's value below comes
    // from the row without it.
    m_nodeMediator->SetZOrder(
        Zaro::AddZOrderOffset(zOrders.GetIMEBaseZOrderFromGridY(row), record->zOrderOffset));
    // Set after the mediator's z-order, so this value is the one the node keeps when init ends.
    KivoZOrderHelper::SetLocalZOrder(*this, zOrders.GetIMEUpperZOrderFromGridY(row));
    return true;
}

Zaro::NodeMediator* KivoBomb2D::GetMediator() const {
    return m_nodeMediator.get();
}

void KivoBomb2D::update(float) {
    m_element->trap.Update();
}
