/*
 * Shows the boss by starting actions on its two eyes, its brow and its node. PlayStateAnimation is
 * the entry point: it stops the eye follow, puts eyes and brow up unless the new state moves them
 * itself, then starts that state's actions. Waking from state 0 starts the music and returning to
 * 0 stops it, with m_musicId at -1 while no track is held. The node's z-order switches between a
 * hidden and a shown level around these moves.
 */
#include "game/bosses/boss/Boss2DVisualMediator.h"

#include "app/AudioEngineEx.h"
#include "core/level/elements/BossElement.h"
#include "core/view/zorder/ZOrderManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "game/bosses/boss/BossActions.h"
#include "game/bosses/boss/BossEye.h"
#include "game/bosses/boss/BossEyeBrow.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"

#include <algorithm>

using namespace Scena;

Boss2DVisualMediator::Boss2DVisualMediator(Sprite* boss, BossEye* left, BossEye* right,
                                           BossEyeBrow* brow, const Zaro::BossElement* element,
                                           Zaro::ZOrderManager& zOrders)
    : KivoVisualNodeMediator(boss), m_boss(boss), m_left(left), m_right(right), m_brow(brow), m_element(element),
      m_zOrders(zOrders) {}

Boss2DVisualMediator::~Boss2DVisualMediator() {
    if (m_musicId != -1) {
        AudioEngineEx::Get().StopMusic(m_musicId);
    }
}

void Boss2DVisualMediator::SetHiddenLevel() {
    KivoZOrderHelper::SetLocalZOrder(*m_boss,
                                     m_zOrders.GetFloorZOrderFromPosY(m_boss->getPositionY()) + 10);
}

void Boss2DVisualMediator::SetShownLevel() {
    KivoZOrderHelper::SetLocalZOrder(
        *m_boss, static_cast<float>(m_zOrders.GetIMEZOrderFromPosY(m_boss->getPositionY())) + 100.0f);
}

float Boss2DVisualMediator::HideDuration() const {
    return m_element == nullptr ? 0.0f : BossActions::NonNegative(m_element->cannonDuration);
}

// Takes effect once per mediator: the flag is set even when no track fits, after the other music
// has been stopped. Scenario 2 loops boss2.mp3, while 0, 5 or a null record leaves silence.
void Boss2DVisualMediator::PlayBossMusic() {
    if (m_musicStarted) {
        return;
    }
    AudioEngineEx& audio = AudioEngineEx::Get();
    audio.StopAllMusic();
    const int number = m_element == nullptr ? 0 : m_element->scenario;
    if (number >= 1 && number <= 4) {
        m_musicId = audio.PlayMusicLoop("sound/music/boss" + std::to_string(number) + ".mp3", 0.75f,
                                        1.0f);
    }
    m_musicStarted = true;
}

void Boss2DVisualMediator::StartEyeFollow() {
    m_left->StartFollow();
    m_right->StartFollow();
}

void Boss2DVisualMediator::StopEyeFollow() {
    m_left->StopFollow();
    m_right->StopFollow();
}

void Boss2DVisualMediator::ShowEyeIfNotShown() {
    m_left->ShowSpawned();
    m_right->ShowSpawned();
    m_brow->ShowDropped();
    SetShownLevel();
}

// The callback keeps a plain pointer to this mediator, so the mediator must outlive the returned
// action.
FiniteTimeAction* Boss2DVisualMediator::CreateActionWithEyeFollow(FiniteTimeAction* action) {
    return Sequence::create(
        {action, DelayTime::create(0.5f), CallFunc::create([this] { StartEyeFollow(); })});
}

void Boss2DVisualMediator::PlayStateAnimation(unsigned int from, unsigned int to) {
    // Stopped even for a state that is ignored below. States 4, 5, 8 and 9 start the follow again
    // through the left eye's action, which serves both eyes.
    StopEyeFollow();
    // The state is the low byte, so 0x0103 plays state 3.
    const unsigned int state = to & 0xFFu;
    if (state > 10) {
        return;
    }
    // States 0, 1 and 7 raise or lower the eyes themselves, and snapping them up first would spoil
    // that movement.
    if (state != 0 && state != 1 && state != 7) {
        ShowEyeIfNotShown();
    }
    // Builds a new call at each use, because each eye needs an action of its own.
    auto shownCall = [this] { return CallFunc::create([this] { SetShownLevel(); }); };
    switch (state) {
    case 0:
        SetHiddenLevel();
        // The brow lifts first and the eyes sink together after it, all in one sequence on the
        // boss node.
        m_boss->runAction(Sequence::create(
            {TargetedAction::create(m_brow, m_brow->GetLiftAction(1.0f)),
             Spawn::create({TargetedAction::create(m_left, m_left->PlayHide(0.6f)),
                            TargetedAction::create(m_right, m_right->PlayHide(0.6f))})}));
        if (m_musicId != -1) {
            AudioEngineEx::Get().StopMusic(m_musicId);
            // With the id back at -1 the destructor does not stop this track a second time.
            m_musicId = -1;
        }
        break;
    case 1:
        if ((from & 0xFFu) != 0) {
            break;
        }
        PlayBossMusic();
        m_brow->runAction(Sequence::create({DelayTime::create(0.6f), m_brow->GetDropAction(1.0f)}));
        for (BossEye* eye : {m_left, m_right}) {
            eye->runAction(Sequence::create({eye->PlaySpawn(0.6f), shownCall()}));
        }
        break;
    case 2:
        m_left->runAction(m_left->PlayAngry());
        m_right->runAction(m_right->PlayAngry());
        break;
    case 3:
        m_left->runAction(m_left->PlayHappy());
        m_right->runAction(m_right->PlayHappy());
        break;
    case 4:
        m_brow->runAction(m_brow->GetLookUp());
        m_left->runAction(CreateActionWithEyeFollow(m_left->PlaySpawningBombs()));
        m_right->runAction(m_right->PlaySpawningBombs());
        break;
    case 5:
    case 8:
    case 9: {
        // State 5 uses 0.5 s for brow and eyes, 8 uses 1 s for both, and 9 pairs a 1 s brow with
        // 0.5 s eyes.
        const float browTime = state == 5 ? 0.5f : 1.0f;
        const float eyeTime = state == 8 ? 1.0f : 0.5f;
        m_brow->runAction(m_brow->GetAngry(browTime));
        m_left->runAction(CreateActionWithEyeFollow(m_left->PlaySpawningTraps(eyeTime)));
        m_right->runAction(m_right->PlaySpawningTraps(eyeTime));
        break;
    }
    case 6:
        m_brow->runAction(Sequence::create({DelayTime::create(1.0f), m_brow->GetFireDamage()}));
        for (BossEye* eye : {m_left, m_right}) {
            eye->runAction(Sequence::create({DelayTime::create(1.0f), eye->PlayFireDamage()}));
        }
        break;
    case 7: {
        const float hide = HideDuration();
        // The brow's wait is half a second shorter than the eyes' wait: with a hiding time of 2 s
        // it waits 1.5 s and they wait 2 s. A hiding time under 0.5 s would make the difference
        // negative, so it is held at 0.
        m_brow->runAction(Sequence::create({m_brow->GetLiftAction(0.3f),
                                            DelayTime::create(std::max(hide - 0.5f, 0.0f)),
                                            m_brow->GetDropAction(1.0f)}));
        for (BossEye* eye : {m_left, m_right}) {
            eye->runAction(Sequence::create({CallFunc::create([this] { SetHiddenLevel(); }),
                                             eye->PlayHide(0.6f), DelayTime::create(hide),
                                             eye->PlaySpawn(1.0f), shownCall()}));
        }
        break;
    }
    case 10:
        m_brow->runAction(m_brow->GetSpikeDamage(1.0f));
        for (BossEye* eye : {m_left, m_right}) {
            eye->runAction(eye->GetPupilDialate());
            eye->runAction(eye->PlaySpikeDamage());
        }
        break;
    default:
        break;
    }
}
