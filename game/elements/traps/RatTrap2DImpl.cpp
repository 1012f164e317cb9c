#include "game/elements/traps/RatTrap2DImpl.h"

#include "game/scenes/nodes/MediatedSprite.h"

namespace {

// The trap node's width in its own units: two cells.
constexpr float kNodeWidth = 320.0f;

} // namespace

RatTrap2DImpl::RatTrap2DImpl(Zaro::RatTrap* trap, Zaro::SpriteMediator& mediator,
                             Zaro::NodeGridTracker& tracker, Zaro::ZOrderManager& zOrders,
                             Zaro::GridMap& grid)
    : RatTrap2D(trap, mediator, tracker, zOrders, grid) {}

Zaro::SpriteMediator* RatTrap2DImpl::MakeBoard(const char* frame, Side side,
                                               RatTrapFlipVisualMediator& flip) {
    MediatedSprite* board = MediatedSprite::create(frame);
    if (board == nullptr) {
        board = MediatedSprite::create();
    }
    if (board == nullptr) {
        return nullptr;
    }
    board->setAnchorPoint(Scena::Vec2(0.0f, 0.0f));
    // The node spans both cells: a board picture of one cell stands on its own side, one as
    // wide as the node covers it whichever side it is.
    const float x = side == Side::Right ? kNodeWidth - board->getContentSize().width : 0.0f;
    board->setPosition(Scena::Vec2(x, 0.0f));
    flip.SetNode(board);
    board->GetMediator()->SetVisualMediator(&flip);
    return board->GetMediator();
}

Zaro::SpriteMediator* RatTrap2DImpl::CreateLeftFlipAnimation() {
    m_left = std::make_unique<RatTrapLeftFlipVisualMediator>(*m_record);
    return MakeBoard("Slap_Trap_Left_0.png", Side::Left, *m_left);
}

Zaro::SpriteMediator* RatTrap2DImpl::CreateRightFlipAnimation() {
    m_right = std::make_unique<RatTrapRightFlipVisualMediator>(*m_record);
    return MakeBoard("Slap_Trap_Right_0.png", Side::Right, *m_right);
}
