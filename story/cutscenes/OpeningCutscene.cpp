/*
 * Builds four hidden parts, then plays them as one sequence of actions run on the scene itself.
 * CreateAndPlayFullScene asks the parts for their actions up front and puts callbacks between them
 * that show the next part and remove the one before. The pole hit plays twice, so it stays in the
 * scene while the other three are removed, and its music id can still be read when the scene
 * leaves.
 */
#include "story/cutscenes/OpeningCutscene.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/scenes/Director.h"
#include "story/cutscenes/CutSceneDizzyFace.h"
#include "story/cutscenes/CutSceneGameShop.h"
#include "story/cutscenes/CutScenePoleHit.h"
#include "story/cutscenes/CutSceneShopWindow.h"
#include "story/cutscenes/CutsceneMoves.h"
#include "ui/animation/AnimHelper.h"
#include "ui/layout/RLM.h"

using CutsceneMoves::Call;
using CutsceneMoves::On;

OpeningCutscene* OpeningCutscene::create() {
    return Scena::createObject<OpeningCutscene>();
}

OpeningCutscene::~OpeningCutscene() = default;

bool OpeningCutscene::init() {
    if (!Cutscene::init()) {
        return false;
    }
    m_gameShop = CutSceneGameShop::create();
    m_shopWindow = CutSceneShopWindow::create();
    m_poleHit = CutScenePoleHit::create();
    m_dizzyFace = CutSceneDizzyFace::create();
    if (m_gameShop == nullptr || m_shopWindow == nullptr || m_poleHit == nullptr ||
        m_dizzyFace == nullptr) {
        return false;
    }
    for (Scena::Node* part :
         std::initializer_list<Scena::Node*>{m_gameShop, m_shopWindow, m_poleHit, m_dizzyFace}) {
        part->setVisible(false);
        addChild(part);
    }
    Layout();
    return true;
}

bool OpeningCutscene::IsLoaded() const {
    // Checked first, because the chain nulls the parts it removes and the calls below would then
    // go through null pointers.
    if (m_chainStarted) {
        return true;
    }
    return m_gameShop->IsLoaded() && m_shopWindow->IsLoaded() && m_poleHit->IsLoaded() &&
           m_dizzyFace->IsLoaded();
}

void OpeningCutscene::Layout() {
    LayoutParts({m_gameShop, m_shopWindow, m_poleHit, m_dizzyFace});
}

void OpeningCutscene::CreateAndPlayFullScene() {
    // One chain at most: a second would drive parts the first has already removed.
    if (!IsPlayed() || m_chainStarted) {
        return;
    }
    m_gameShop->Set1();
    // Each step method runs now, while the chain is built; its sound starts with it.
    Scena::FiniteTimeAction* gameShop = m_gameShop->Play0To1();
    Scena::FiniteTimeAction* shopWindow = m_shopWindow->Play0To1();
    Scena::FiniteTimeAction* poleHit = m_poleHit->Play0To1();
    Scena::FiniteTimeAction* dizzyFace = m_dizzyFace->Play0To1();
    Scena::FiniteTimeAction* poleHitAgain = m_poleHit->Play1To2();
    m_chainStarted = true;
    runAction(Scena::Sequence::create(
        {Call([this] { m_gameShop->setVisible(true); }), gameShop, Scena::DelayTime::create(0.5f),
         Call([this] {
             // Shown 0.5 s after the game shop's action ends, and still for another 0.5 s before
             // its own action starts. Showing it and removing the shop in one callback leaves no
             // empty frame between them.
             m_shopWindow->setVisible(true);
             RemovePart(m_gameShop);
         }),
         Scena::DelayTime::create(0.5f), shopWindow, Scena::DelayTime::create(2.0f), Call([this] {
             m_poleHit->setVisible(true);
             // The fade-out further on runs on the part's own node; the opacity has to cascade for
             // its children to fade with it.
             AnimHelper::CascadeOpacity(m_poleHit);
             RemovePart(m_shopWindow);
         }),
         poleHit, Scena::DelayTime::create(1.0f), On(m_poleHit, Scena::FadeOut::create(0.5f)),
         Call([this] {
             m_poleHit->setVisible(false);
             m_dizzyFace->setVisible(true);
             AnimHelper::CascadeOpacity(m_dizzyFace);
         }),
         dizzyFace, On(m_dizzyFace, Scena::FadeOut::create(0.5f)), Call([this] {
             m_dizzyFace->setLocalZOrder(-1);
             m_poleHit->setVisible(true);
             // The fade-out left the part at opacity 0, so making it visible alone would show
             // nothing.
             m_poleHit->setOpacity(255);
             m_poleHit->Set4();
             RemovePart(m_dizzyFace);
         }),
         poleHitAgain, Call([this] { RunEndAction(); })}));
    unscheduleUpdate();
}

void OpeningCutscene::StopStreetMusic() {
    // The id is -1 while no street music has been started.
    if (m_poleHit != nullptr && m_poleHit->GetStreetMusicId() != -1) {
        AudioEngineEx::Get().StopMusic(m_poleHit->GetStreetMusicId());
    }
}

void OpeningCutscene::onExitTransitionDidStart() {
    Cutscene::onExitTransitionDidStart();
    StopStreetMusic();
}
