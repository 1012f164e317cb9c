#pragma once

#include "game/elements/base/KivoVisualNodeMediator.h"

#include <string>
#include <vector>

namespace Scena {
class Action;
class DrawNode;
class FiniteTimeAction;
class Node;
} // namespace Scena

// A pick-up that bobs above a soft shadow until a player takes it, then vanishes with its
// sound. The cake's mediator as it is, and the base of the coin's and the hat's. Element states:
// 0 not collected, 3 collected. Main thread only.
class CollectableVisualMediator : public KivoVisualNodeMediator {
public:
    static constexpr unsigned int kNotCollected = 0;
    static constexpr unsigned int kCollected = 3;

    // The node may come later through SetNode.
    CollectableVisualMediator(Scena::Node* node, std::string collectSound);
    ~CollectableVisualMediator() override;

    void SetVisualState(unsigned int state) override;
    // A pick-up already collected when the level is shown goes at once, without a sound.
    void SetState(unsigned int state) override;
    void PlayStateAnimation(unsigned int from, unsigned int to) override;
    void PlayVisualStateAnimation(unsigned int from, unsigned int to) override;

    virtual void PlayUncollected();
    virtual void PlayCollected();

    const std::string& GetCollectSound() const { return m_collectSound; }
    // Null until the pick-up first lies uncollected, and after it is collected.
    Scena::DrawNode* GetShadow() const { return m_shadow; }

protected:
    // Derived mediators build their own prepared actions here.
    virtual void DoInitAnimations() {}
    void RemoveShadow();

private:
    void InitAnimations();

    std::string m_collectSound;
    Scena::FiniteTimeAction* m_bob = nullptr;
    Scena::FiniteTimeAction* m_vanish = nullptr;
    Scena::FiniteTimeAction* m_appear = nullptr;
    Scena::Action* m_shadowPulse = nullptr;
    Scena::DrawNode* m_shadow = nullptr;
};

// A coin: it spins while it waits, and flies up and to the right with one of three coin
// sounds when taken, gone 0.5 s after.
class CoinVisualMediator : public CollectableVisualMediator {
public:
    explicit CoinVisualMediator(Scena::Node* node);
    ~CoinVisualMediator() override;

    void PlayUncollected() override;
    void PlayCollected() override;

    // The three coin sounds, one drawn per collection.
    static const std::vector<std::string>& CoinSounds();

protected:
    void DoInitAnimations() override;

private:
    Scena::Action* m_spin = nullptr;
    Scena::FiniteTimeAction* m_flight = nullptr;
};

// A hat: it flies up and to the left with a twinkle when taken.
class HatVisualMediator : public CollectableVisualMediator {
public:
    explicit HatVisualMediator(Scena::Node* node);
    ~HatVisualMediator() override;

    void PlayCollected() override;

protected:
    void DoInitAnimations() override;

private:
    Scena::FiniteTimeAction* m_flight = nullptr;
};
