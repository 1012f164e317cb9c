/*
 * Plays one of two endings as a single chain: an opening, the jar machine, the jar gallery and
 * then the credits. init builds the parts hidden, and CreateAndPlayFullScene starts the chain once
 * the cutscene counts as played. Each part is shown when its turn comes and removed after it has
 * faded, except the credits, which stay. m_chainStarted marks the point after which the parts may
 * be gone. The music starts with the chain and is stopped when the scene begins to leave.
 */
#include "story/cutscenes/EndingCutscene.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/scenes/Director.h"
#include "story/cutscenes/CutSceneJarGallery.h"
#include "story/cutscenes/CutSceneMoneyGrab.h"
#include "story/cutscenes/CutSceneVizHurt.h"
#include "story/cutscenes/CutsceneCredits.h"
#include "story/cutscenes/CutsceneEndingPartJars.h"
#include "story/cutscenes/CutsceneMoves.h"
#include "ui/animation/AnimHelper.h"
#include "ui/layout/RLM.h"

#include <vector>

using CutsceneMoves::Call;
using CutsceneMoves::On;

EndingCutscene* EndingCutscene::create(EndingCutSceneType type) {
    return Scena::createObject<EndingCutscene>(type);
}

EndingCutscene::~EndingCutscene() = default;

bool EndingCutscene::init(EndingCutSceneType type) {
    // Keeps the lowest bit only, so 2 gives MoneyGrab and 3 gives VizHurt. It must be set before
    // SetupScenes, which picks the opening by it.
    m_type = static_cast<uint8_t>(type & 1);
    if (!Cutscene::init()) {
        return false;
    }
    return SetupScenes();
}

bool EndingCutscene::SetupScenes() {
    m_jarGallery = CutSceneJarGallery::create();
    m_jarMachine = CutsceneEndingPartJars::create();
    m_credits = CutsceneCredits::create(CutsceneCredits::EndOfStoryCredits);
    // Failing here lets the later methods use these three parts without null checks.
    if (m_jarGallery == nullptr || m_jarMachine == nullptr || m_credits == nullptr) {
        return false;
    }
    // Only the opening that matches the type is made, so code using an opening has to check m_type
    // first.
    if (m_type == VizHurt) {
        m_vizHurt = CutSceneVizHurt::create();
        if (m_vizHurt == nullptr) {
            return false;
        }
        addChild(m_vizHurt);
        m_vizHurt->setVisible(false);
        m_jarMachine->SetVivav();
    } else {
        m_moneyGrab = CutSceneMoneyGrab::create();
        if (m_moneyGrab == nullptr) {
            return false;
        }
        addChild(m_moneyGrab);
        m_moneyGrab->setVisible(false);
    }
    // The order matters: the gallery is added after the credits and so covers them, which lets its
    // fade uncover them in the Viz-hurt ending.
    for (Scena::Node* part :
         std::initializer_list<Scena::Node*>{m_credits, m_jarMachine, m_jarGallery}) {
        addChild(part);
        part->setVisible(false);
    }
    Layout();
    return true;
}

bool EndingCutscene::IsLoaded() const {
    // The running chain removes the parts one by one, so they must not be asked any more.
    if (m_chainStarted) {
        return true;
    }
    const bool opening = m_type == VizHurt ? m_vizHurt->IsLoaded() : m_moneyGrab->IsLoaded();
    return opening && m_jarGallery->IsLoaded();
}

void EndingCutscene::Layout() {
    LayoutParts({m_moneyGrab, m_vizHurt, m_jarMachine, m_jarGallery, m_credits});
}

void EndingCutscene::CreateAndPlayFullScene() {
    // Calls made too early do nothing, and calls after the start neither restart the music nor run
    // a second chain.
    if (!IsPlayed() || m_chainStarted) {
        return;
    }
    AnimHelper::CascadeOpacity(m_jarGallery);
    // The id is kept so that onExitTransitionDidStart can stop this very music.
    m_musicId = AudioEngineEx::Get().PlayMusic(kMusic, 1.0f, 1.0f);
    if (m_type == VizHurt) {
        CreateAndPlayVizHurt();
    } else {
        CreateAndPlayMoneyGrab();
    }
}

void EndingCutscene::CreateAndPlayMoneyGrab() {
    AnimHelper::CascadeOpacity(m_moneyGrab);
    // The gallery and the opening are set up before RunChain, which asks both for their actions.
    m_jarGallery->Set1();
    m_jarGallery->Set2();
    m_moneyGrab->Set1();
    m_moneyGrab->setVisible(true);
    RunChain(m_moneyGrab, m_moneyGrab->Play0To1());
}

void EndingCutscene::CreateAndPlayVizHurt() {
    AnimHelper::CascadeOpacity(m_vizHurt);
    m_jarGallery->Set2();
    m_vizHurt->Set2();
    m_vizHurt->setVisible(true);
    RunChain(m_vizHurt, m_vizHurt->Play0To1());
}

// All actions are built now, while every part still exists, though most run much later. Apart from
// the opening and the gallery's own action, the chain takes 2 + 0.5 + 9 + 0.5 + 1.5 + 2 = 15.5 s.
void EndingCutscene::RunChain(Scena::Node* opening, Scena::FiniteTimeAction* openingAction) {
    Scena::FiniteTimeAction* jars = m_jarMachine->Play();
    Scena::FiniteTimeAction* gallery = m_jarGallery->Play0To1();
    const bool crossFade = m_type == VizHurt;
    std::vector<Scena::FiniteTimeAction*> steps = {openingAction,
                                                   Scena::DelayTime::create(2.0f),
                                                   On(opening, Scena::FadeOut::create(0.5f)),
                                                   Call([this] {
                                                       // The machine appears in the same step that removes
                                                       // the opening, so no empty moment falls between
                                                       // them. Both openings are passed because this step
                                                       // serves either ending.
                                                       m_jarMachine->setVisible(true);
                                                       RemovePart(m_moneyGrab);
                                                       RemovePart(m_vizHurt);
                                                   }),
                                                   jars,
                                                   On(m_jarMachine, Scena::FadeOut::create(0.5f)),
                                                   Call([this] {
                                                       m_jarGallery->setVisible(true);
                                                       RemovePart(m_jarMachine);
                                                   }),
                                                   Scena::DelayTime::create(1.5f),
                                                   gallery};
    // The Viz-hurt ending fades the gallery into the still credits beneath it; the money grab
    // fades it to black first.
    if (crossFade) {
        // The credits only become visible here; they start moving in the last step, once the
        // gallery is gone.
        steps.push_back(Call([this] { m_credits->setVisible(true); }));
    }
    steps.push_back(On(m_jarGallery, Scena::FadeOut::create(2.0f)));
    steps.push_back(Call([this] {
        m_jarGallery->setVisible(false);
        RemovePart(m_jarGallery);
    }));
    steps.push_back(Call([this] {
        // In the Viz-hurt ending they are visible already and this changes nothing; in the money
        // grab it is their first appearance. The chain runs once, which keeps to the single Play
        // call the credits expect.
        m_credits->setVisible(true);
        m_credits->Play();
    }));
    m_chainStarted = true;
    runAction(Scena::Sequence::create(steps));
    // From here the chain's actions drive the ending, so the per-frame update is no longer needed.
    unscheduleUpdate();
}

void EndingCutscene::onExitTransitionDidStart() {
    Cutscene::onExitTransitionDidStart();
    // -1 means that no music is playing, as when the scene leaves before the chain began.
    // Resetting the id keeps a second exit from stopping it again.
    if (m_musicId != -1) {
        AudioEngineEx::Get().StopMusic(m_musicId);
        m_musicId = -1;
    }
}
