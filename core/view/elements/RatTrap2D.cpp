/*
 * Builds a rat trap's two flip nodes and, when the inherited Update finds a changed state, raises
 * or lowers them and swaps the floor on both cells. The raised draw order, fixed at construction,
 * is shared by the panels and by the modifier that orders players on them. Init must run before a
 * panel can be raised.
 */
#include "core/view/elements/RatTrap2D.h"

#include "core/view/zorder/ZOffset.h"

#include <stdexcept>

namespace Zaro {

namespace {

// A player on a panel is drawn just under the raised panel.
constexpr int kPlayerBelowRaisedPanel = 100;

} // namespace

// m_raisedZOrder is declared before m_playerZMod, so it is ready when the modifier's base is
// computed; a raised order of 1000 gives base 900.
RatTrap2D::RatTrap2D(RatTrap* trap, SpriteMediator& mediator, NodeGridTracker& tracker,
                     ZOrderManager& zOrders, GridMap& grid)
    : SimpleTrap2D(trap, mediator, tracker, zOrders),
      m_raisedZOrder(AddZOrderOffset(zOrders.GetIMEUpperZOrderFromGridY(m_record->gridPosition.y),
                                     m_record->zOrderOffset)),
      m_playerZMod(*m_live, m_record->gridPosition, grid,
                   AddZOrderOffset(m_raisedZOrder, -kPlayerBelowRaisedPanel)) {}

void RatTrap2D::Init() {
    // Runs first because it sets a one-cell content size, which the next line replaces.
    SimpleTrap2D::Init();
    m_mediator.SetContentSize(320.0f, 350.0f);
    m_left = CreateLeftFlipAnimation();
    m_right = CreateRightFlipAnimation();
    if (m_left == nullptr || m_right == nullptr) {
        throw std::runtime_error("rat trap flip node is null");
    }
    m_mediator.AddChild(m_left);
    m_mediator.AddChild(m_right);
    m_left->SetZOrder(0);
    m_right->SetZOrder(0);
}

void RatTrap2D::Raise(SpriteMediator* flip, unsigned int from, unsigned int to) {
    flip->SetZOrder(m_raisedZOrder);
    flip->PlayStateAnimation(from, to);
}

void RatTrap2D::PlayElementStateAnimation() {
    const unsigned int shown = ShownElementState();
    const unsigned int live = LiveElementState();
    if (shown == live || m_left == nullptr) {
        return;
    }
    switch (live) {
    case 1:
        Raise(m_left, shown, 1);
        break;
    case 2:
        Raise(m_right, shown, 2);
        break;
    case 0:
        m_left->SetZOrder(0);
        m_right->SetZOrder(0);
        break;
    default:
        break;
    }
}

void RatTrap2D::PlayNodeSwapAnimation() {
    const GeometryLib::Point left = m_record->gridPosition;
    const GeometryLib::Point right(static_cast<int16_t>(left.x + 1), left.y);
    for (const GeometryLib::Point& cell : {left, right}) {
        for (SpriteMediator* node : m_tracker.GetNodes(cell)) {
            // The floor runs opposite to the trap: a trap going from hidden 1 to shown 0 plays the
            // floor from 0 to 1.
            node->PlayVisualStateAnimation(LiveVisual(), ShownVisual());
        }
    }
}

} // namespace Zaro
