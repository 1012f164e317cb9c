#pragma once

#include "game/elements/base/KivoVisualNodeMediator.h"

namespace Scena {
class FiniteTimeAction;
class Sprite;
} // namespace Scena

namespace Zaro {
class BossElement;
class ZOrderManager;
} // namespace Zaro

class BossEye;
class BossEyeBrow;

// Turns each change of the boss's state byte into eye and brow animations, the boss music and
// the boss node's z-order. The hidden flag of the boss state is not shown. Main thread only.
class Boss2DVisualMediator : public KivoVisualNodeMediator {
public:
    // Nothing is owned; the record may be null (no music, no hiding time).
    Boss2DVisualMediator(Scena::Sprite* boss, BossEye* left, BossEye* right, BossEyeBrow* brow,
                         const Zaro::BossElement* element, Zaro::ZOrderManager& zOrders);
    ~Boss2DVisualMediator() override;

    void PlayStateAnimation(unsigned int from, unsigned int to) override;

    void PlayBossMusic();
    void StartEyeFollow();
    void StopEyeFollow();
    // Eyes and brow raised at once, the node at the shown level.
    void ShowEyeIfNotShown();
    // The action, half a second, then both eyes follow.
    Scena::FiniteTimeAction* CreateActionWithEyeFollow(Scena::FiniteTimeAction* action);

    int GetMusicId() const { return m_musicId; }
    bool IsMusicStarted() const { return m_musicStarted; }

private:
    void SetHiddenLevel();
    void SetShownLevel();
    // Seconds the core keeps the boss hidden; 0 for a record without a usable time.
    float HideDuration() const;

    Scena::Sprite* m_boss;
    BossEye* m_left;
    BossEye* m_right;
    BossEyeBrow* m_brow;
    const Zaro::BossElement* m_element;
    Zaro::ZOrderManager& m_zOrders;
    bool m_musicStarted = false;
    int m_musicId = -1;
};
