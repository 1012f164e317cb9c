/*
 * Plays a character sprite's animations on request. Bind fills two tables for the state
 * animations: one gives a state its action number, the other gives a number its action, and
 * RunStateAction goes through both. Walk and idle work differently: each is a sequence whose last
 * step calls its own Play method, so it repeats until its Stop method is called. BindAnimations
 * has to run again after a change of look, because the bound actions were built for the old colour
 * and hat.
 */
#include "game/characters/KivoPlayerAnimController.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "game/characters/Character2D.h"
#include "game/characters/Character2DReplacer.h"
#include "game/characters/DustCreator.h"
#include "game/characters/RetainedSlot.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"

KivoPlayerAnimController::KivoPlayerAnimController(Character2D* sprite,
                                                   Zaro::ZOrderManager& zOrders,
                                                   Character2DReplacer* replacer)
    : m_sprite(sprite), m_zOrders(zOrders), m_replacer(replacer) {
    BindAnimations();
}

KivoPlayerAnimController::~KivoPlayerAnimController() {
    SetRetained<Scena::Action>(m_walk, nullptr);
    SetRetained<Scena::Action>(m_idle, nullptr);
}

// Files one action under its number and points the listed states at that number: with kExplode and
// {8, 22}, ActionOf gives 10 for both states. A state listed twice would keep its first number,
// since try_emplace leaves an existing entry alone.
void KivoPlayerAnimController::Bind(Scena::Action* action, unsigned number,
                                    std::initializer_list<unsigned> states) {
    m_actions.AddAction(ActionPair(m_sprite, action), number);
    for (const unsigned state : states) {
        m_stateActions.try_emplace(static_cast<Zaro::PlayerState>(state), number);
    }
}

void KivoPlayerAnimController::BindAnimations() {
    m_actions.Clear();
    m_stateActions.clear();
    // Explode before zap: the zap ends in a copy of the explosion.
    Bind(m_sprite->CreateFall0Animation(), kFall, {5, 6});
    Bind(m_sprite->CreateExplodeAnimation(), kExplode, {8, 22});
    Bind(m_sprite->CreateSpikedAnimation(), kSpiked, {3});
    Bind(m_sprite->CreateSugarRushAnimation(), kSugarRush, {24});
    Bind(Scena::Show::create(), kShow, {1});
    // No state is bound to this number, so RunStateAction cannot reach it.
    Bind(Scena::Hide::create(), kHide, {});
    Bind(m_sprite->CreateZapAnimation(), kZap, {23});
    Bind(m_sprite->CreateWinAnimation(), kWin, {17});
}

unsigned KivoPlayerAnimController::ActionOf(Zaro::PlayerState state) const {
    const auto found = m_stateActions.find(state);
    return found == m_stateActions.end() ? 0 : found->second;
}

// Builds one round of the walk. The closing call comes back here, so each round takes a new copy
// of the run animation and throws up its own dust.
void KivoPlayerAnimController::PlayWalkAnimation() {
    Scena::Action* walk = Scena::Sequence::create(
        {m_sprite->CreateRunAnimation(), Scena::CallFunc::create([this] { PlayWalkAnimation(); })});
    SetRetained(m_walk, walk);
    m_sprite->runAction(walk);
    m_walkPlaying = true;
    m_sprite->runAction(DustCreator::CreateWalkDustPuffs(m_sprite->getParent(), m_sprite));
}

// Does nothing unless the walk is marked as playing, so a second call in a row adds no second
// burst of dust.
void KivoPlayerAnimController::StopWalkAnimation() {
    if (!m_walkPlaying || m_walk == nullptr) {
        return;
    }
    m_sprite->stopAction(m_walk);
    m_sprite->runAction(DustCreator::CreateWalkDustPuffs(m_sprite->getParent(), m_sprite));
    m_walkPlaying = false;
}

void KivoPlayerAnimController::PlayIdleAnimation() {
    Scena::Action* idle = Scena::Sequence::create(
        {m_sprite->CreateIdleAnimation(), Scena::CallFunc::create([this] { PlayIdleAnimation(); })});
    SetRetained(m_idle, idle);
    m_sprite->runAction(idle);
    m_idlePlaying = true;
}

void KivoPlayerAnimController::StopIdleAnimation() {
    if (!m_idlePlaying || m_idle == nullptr) {
        return;
    }
    m_sprite->stopAction(m_idle);
    m_idlePlaying = false;
}

bool KivoPlayerAnimController::RunStateAction(Zaro::PlayerState state) {
    const unsigned number = ActionOf(state);
    // 0 can stand for "no animation" because the action numbers start at 3. The callers change
    // their flag or count only when an action was started.
    if (number == 0) {
        return false;
    }
    m_actions.RunAction(number);
    return true;
}

void KivoPlayerAnimController::PlayOvertakeStateAnimation(Zaro::PlayerState, Zaro::PlayerState to) {
    if (RunStateAction(to)) {
        m_overtakePlaying = true;
    }
}

void KivoPlayerAnimController::PlayStateAnimation(Zaro::PlayerState, Zaro::PlayerState to) {
    if (RunStateAction(to)) {
        ++m_stateAnimationsStarted;
    }
}

void KivoPlayerAnimController::StopStateAnimation(Zaro::PlayerState) { m_overtakePlaying = false; }

void KivoPlayerAnimController::ResetState() {
    if (m_walkPlaying) {
        StopWalkAnimation();
    }
    if (!m_idlePlaying) {
        PlayIdleAnimation();
    }
    if (m_overtakePlaying) {
        StopStateAnimation(Zaro::PlayerState::None);
    }
    m_sprite->Reset();
}

void KivoPlayerAnimController::SetZOrder(int zOrder) {
    KivoZOrderHelper::SetLocalZOrder(*m_sprite, zOrder);
}

void KivoPlayerAnimController::UpdateCharacter(const Zaro::Character& old,
                                               const Zaro::Character& now) {
    m_sprite->Refresh();
    if (old.colour != now.colour) {
        m_sprite->SetColor(now.colour);
    }
    // Binding comes after Refresh and SetColor: in Vivav2D both drop the cached animations, and
    // actions bound earlier would still show the old look.
    BindAnimations();
    // Loops already running hold frames of the old look, so both are stopped and their flags
    // cleared.
    if (m_walkPlaying) {
        StopWalkAnimation();
    }
    if (m_idlePlaying) {
        StopIdleAnimation();
    }
}

void KivoPlayerAnimController::ReplaceCharacter(const Zaro::Character& now) {
    if (m_replacer != nullptr) {
        m_replacer->Replace(m_sprite, now);
    }
}
