/*
 * Assembles the trap's node in init and then passes each frame's update on to the 2D element. The
 * visual mediator is given this node, the node mediator wraps both, and the 2D element works
 * through the node mediator, so they are built in that order.
 */
#include "game/elements/traps/RatTrapKivo2D.h"

#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/zorder/ZOffset.h"
#include "core/view/zorder/ZOrderManager.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"

RatTrapKivo2D* RatTrapKivo2D::create(std::unique_ptr<KivoVisualNodeMediator> visual,
                                     Zaro::RatTrap* trap, Zaro::NodeGridTracker& tracker,
                                     Zaro::ZOrderManager& zOrders, Zaro::GridMap& grid) {
    return Scena::createWith<RatTrapKivo2D>([&](RatTrapKivo2D& sprite) {
        return sprite.init(std::move(visual), trap, tracker, zOrders, grid);
    });
}

RatTrapKivo2D::~RatTrapKivo2D() {
    m_visual.reset();
    m_mediator.reset();
    m_element.reset();
}

bool RatTrapKivo2D::init(std::unique_ptr<KivoVisualNodeMediator> visual, Zaro::RatTrap* trap,
                         Zaro::NodeGridTracker& tracker, Zaro::ZOrderManager& zOrders,
                         Zaro::GridMap& grid) {
    if (!Scena::Sprite::init()) {
        return false;
    }
    // The width must match kNodeWidth in RatTrap2DImpl.cpp, which places the right board from it:
    // a board 160 wide stands at x = 160.
    setContentSize(Scena::Size(320.0f, 350.0f));
    // The sprite draws nothing itself; cascading lets its opacity reach the child boards.
    setCascadeOpacityEnabled(true);
    m_visual = std::move(visual);
    m_visual->SetNode(this);
    m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    m_element = std::make_unique<RatTrap2DImpl>(trap, *m_mediator, tracker, zOrders, grid);
    // In the element layer, not on the floor: the boards stand up over the players.
    m_element->SetOnFloor(false);
    const Zaro::RatTrapElement& record = *m_element->GetRecord();
    // The row's base order comes from the record's grid y, and the record's own offset is added to
    // it.
    KivoZOrderHelper::SetLocalZOrder(
        *this, Zaro::AddZOrderOffset(zOrders.GetIMEBaseZOrderFromGridY(record.gridPosition.y),
                                     record.zOrderOffset));
    m_element->Init();
    return true;
}

void RatTrapKivo2D::update(float) {
    m_element->Update();
}
