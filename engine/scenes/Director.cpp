/*
 * Steps the frame and owns the change from one scene to the next. `replaceScene` only stores a
 * retained scene and `finishTransition` only a mark; both are acted on in `applySceneChange`,
 * after the frame's updates, so no scene is taken down by these calls while its own callbacks run.
 * The director holds one reference each to the pending and the running scene, and hands the
 * outgoing scene's reference to a transition. `end` takes all of it down and leaves the director
 * ready for a new first scene.
 */
#include "engine/scenes/Director.h"

#include "engine/assets/TextureCache.h"
#include "engine/base/EngineLog.h"
#include "engine/base/ReleasePool.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/Transition.h"
#include "engine/scenes/WindowView.h"

#include <algorithm>

namespace Scena {

Director& Director::getInstance() {
    static Director director;
    return director;
}

Director::Director() = default;

// At exit the scenes go while the scheduler, the action manager and the dispatcher their
// nodes unregister from still exist.
Director::~Director() {
    end();
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    // Retained before the earlier request is released, so asking twice for the same scene cannot
    // free it in between.
    scene->retain();
    if (m_pending != nullptr) {
        logMessage(LogLevel::Warning,
                   "scene replacement asked for twice in one frame; the later one wins");
        m_pending->release();
    }
    m_pending = scene;
}

bool Director::isInputSuspended() const {
    return dynamic_cast<TransitionScene*>(m_running) != nullptr;
}

void Director::mainLoop(float dt) {
    // A stopped loop does not drain the release pool or count the frame either, and a pending
    // scene waits until frames run again.
    if (!m_animating) {
        return;
    }
    m_actionManager.update(dt);
    m_scheduler.update(dt);
    m_scheduler.runPostedFunctions();
    TextureCache::getInstance().deliverReplies();
    applySceneChange();
    ReleasePool::instance().drain();
    ++m_frames;
}

void Director::finishTransition(TransitionScene* transition) {
    // Calls from a transition that is no longer the running scene are ignored.
    if (transition == m_running) {
        m_finishedTransition = transition;
    }
}

// Drops the director's reference last, because the hooks still need the scene alive.
void Director::leave(Scene* scene) {
    scene->onExit();
    scene->cleanup();
    scene->release();
}

void Director::completeTransition() {
    auto* transition = dynamic_cast<TransitionScene*>(m_running);
    m_finishedTransition = nullptr;
    if (transition == nullptr) {
        return;
    }
    transition->showEnd();
    Scene* incoming = transition->getIncomingScene();
    // The transition's release may take its hold on the incoming scene with it. This reference
    // keeps the scene alive and becomes the director's own for `m_running`.
    incoming->retain();
    if (Scene* outgoing = transition->takeOutgoingScene()) {
        leave(outgoing);
    }
    transition->onExit();
    transition->cleanup();
    m_running = incoming;
    m_eventDispatcher.invalidateOrder();
    transition->release();
    // Called last, when the scene is already the running one and input is no longer suspended, so
    // the hook can ask for the next replacement.
    incoming->onEnterTransitionDidFinish();
}

void Director::applySceneChange() {
    if (m_finishedTransition != nullptr) {
        completeTransition();
    }
    if (m_pending == nullptr) {
        return;
    }
    Scene* next = m_pending;
    // Cleared before any hook runs: a replacement asked for from a hook below is then kept for the
    // next frame, not overwritten.
    m_pending = nullptr;
    // The scene already runs under a reference of its own, so the one taken by the request is
    // given back.
    if (next == m_running) {
        next->release();
        return;
    }
    // A replacement while a transition runs first lets that transition end at once.
    if (dynamic_cast<TransitionScene*>(m_running) != nullptr) {
        completeTransition();
    }
    m_eventDispatcher.invalidateOrder();
    if (auto* transition = dynamic_cast<TransitionScene*>(next)) {
        // Input is suspended from here on, so a touch held now would never end: its
        // listeners, still in the running scene, hear it cancelled instead.
        m_eventDispatcher.cancelHeldTouches();
        Scene* outgoing = m_running;
        m_running = transition;
        if (outgoing != nullptr) {
            outgoing->onExitTransitionDidStart();
        }
        // The transition takes over the director's reference to the outgoing scene.
        transition->begin(outgoing);
        return;
    }
    if (m_running != nullptr) {
        m_running->onExitTransitionDidStart();
        leave(m_running);
    }
    // The reference taken in `replaceScene` passes to `m_running`, so there is no retain here.
    m_running = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::setOpenGLView(WindowView* view) {
    // Retaining first keeps the view alive when the same one is set again.
    if (view != nullptr) {
        view->retain();
    }
    if (m_view != nullptr) {
        m_view->release();
    }
    m_view = view;
}

void Director::setFrameSize(const Size& pixels) {
    m_frameSize = pixels;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    m_designSize = Size(width, height);
    m_policy = policy;
}

Size Director::getVisibleSize() const {
    // Without a usable frame or design size there is no scale to divide by, so the whole design
    // area counts as visible.
    if (m_frameSize.width <= 0.0f || m_frameSize.height <= 0.0f || m_designSize.width <= 0.0f ||
        m_designSize.height <= 0.0f) {
        return m_designSize;
    }
    // The larger ratio makes the design area cover the frame. A 1024 x 768 frame over a 1024 x 576
    // design gives max(1, 1.333), so 768 x 576 is visible, and the origin below is (128, 0).
    const float scale =
        std::max(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
    return {m_frameSize.width / scale, m_frameSize.height / scale};
}

Vec2 Director::getVisibleOrigin() const {
    const Size visible = getVisibleSize();
    return {(m_designSize.width - visible.width) / 2.0f,
            (m_designSize.height - visible.height) / 2.0f};
}

void Director::end() {
    if (m_pending != nullptr) {
        m_pending->release();
        m_pending = nullptr;
    }
    if (auto* transition = dynamic_cast<TransitionScene*>(m_running)) {
        if (Scene* outgoing = transition->takeOutgoingScene()) {
            leave(outgoing);
        }
        // The incoming scene gets its exit and clean-up but no release: the director holds no
        // reference to it, only to the transition.
        transition->getIncomingScene()->onExit();
        transition->getIncomingScene()->cleanup();
    }
    m_finishedTransition = nullptr;
    if (m_running != nullptr) {
        Scene* running = m_running;
        // Cleared before the hooks run, so they find no running scene.
        m_running = nullptr;
        leave(running);
    }
    // Only after the scenes have left, since their nodes unregister from these three on the way
    // out.
    m_actionManager.clear();
    m_scheduler.clear();
    m_eventDispatcher.removeAllEventListeners();
    TextureCache::getInstance().cancelAllReplies();
    ReleasePool::instance().drain();
    m_frames = 0;
    m_animating = true;
    setOpenGLView(nullptr);
}

} // namespace Scena
