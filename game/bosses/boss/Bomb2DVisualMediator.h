#pragma once

#include "game/elements/base/KivoVisualNodeMediator.h"

namespace Zaro {
class ZOrderManager;
}

class KivoBomb;

// A bomb's states on screen: 0 the fall, 1 the explosion (the fall stops where it is), 5 the
// fall ends in the trap door below. Main thread only.
class Bomb2DVisualMediator : public KivoVisualNodeMediator {
public:
    // Nothing is owned.
    Bomb2DVisualMediator(KivoBomb* bomb, Zaro::ZOrderManager& zOrders);
    ~Bomb2DVisualMediator() override = default;

    void PlayStateAnimation(unsigned int from, unsigned int to) override;

    Zaro::ZOrderManager& GetZOrderManager() const { return m_zOrders; }

private:
    KivoBomb* m_bomb;
    Zaro::ZOrderManager& m_zOrders;
};
