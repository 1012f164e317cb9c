#pragma once

#include "core/view/elements/RatTrap2D.h"
#include "game/elements/traps/RatTrapFlipVisualMediator.h"

#include <memory>

// The rat trap's 2D element with its two boards: each a sprite on its own cell of the trap node
// whose visual mediator plays that side's flip. Owns the boards' visual mediators; the
// boards themselves belong to the trap node.
class RatTrap2DImpl final : public Zaro::RatTrap2D {
public:
    RatTrap2DImpl(Zaro::RatTrap* trap, Zaro::SpriteMediator& mediator,
                  Zaro::NodeGridTracker& tracker, Zaro::ZOrderManager& zOrders,
                  Zaro::GridMap& grid);

    RatTrapFlipVisualMediator* GetLeftFlip() const { return m_left.get(); }
    RatTrapFlipVisualMediator* GetRightFlip() const { return m_right.get(); }

protected:
    Zaro::SpriteMediator* CreateLeftFlipAnimation() override;
    Zaro::SpriteMediator* CreateRightFlipAnimation() override;

private:
    enum class Side { Left, Right };
    Zaro::SpriteMediator* MakeBoard(const char* frame, Side side, RatTrapFlipVisualMediator& flip);

    std::unique_ptr<RatTrapFlipVisualMediator> m_left;
    std::unique_ptr<RatTrapFlipVisualMediator> m_right;
};
