#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scenes/Scheduler.h"

#include <cstdint>

namespace Scena {

class Scene;
class TransitionScene;
class WindowView;

enum class ResolutionPolicy {
    // The design area is scaled to cover the whole frame, keeping its shape; what sticks out
    // on the longer side is cut off, so the visible size is at most the design size.
    NoBorder,
};

// Runs the frame loop of the one process-wide scene layer. Main thread only, except for
// `Scheduler::runOnMainThread`.
//
// One frame, `mainLoop(dt)`, does in this order:
//   1. actions advance by dt (ActionManager::update);
//   2. per-frame updates and scheduled callbacks run, in scheduling order (Scheduler::update);
//   3. functions posted to the main thread run, first posted first, those posted before
//      this step began (Scheduler::runPostedFunctions); then asynchronous picture loads
//      answer (TextureCache::deliverReplies);
//   4. a pending scene replacement is applied (a transition that reached its end completes
//      first);
//   5. the release pool drains.
// Input is injected between frames. Nodes outside the running scene are paused.
//
// Scene hooks. Without a transition, on step 4: the outgoing scene gets exit-transition-start
// and exit (then clean-up and release), the incoming one enter and entry-transition-finished.
// With one: at its start the touches held are cancelled, the outgoing scene gets
// exit-transition-start and the incoming one enter; both keep running and updating while the
// transition is the running scene and input is suspended; on the step 4 of the frame in which its
// time is up, the outgoing scene gets exit (then clean-up and release) and the incoming one
// entry-transition-finished and becomes the running scene. A second replacement asked for within
// one frame wins and is logged.
class Director {
public:
    static Director& getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    Scheduler& getScheduler() { return m_scheduler; }
    ActionManager& getActionManager() { return m_actionManager; }
    EventDispatcher& getEventDispatcher() { return m_eventDispatcher; }

    // The first scene; the same as a replacement when nothing runs yet.
    void runWithScene(Scene* scene);
    // Replaces the running scene at step 4 of this frame (or of the next one when asked for
    // after it). A `TransitionScene` replaces it through the transition.
    void replaceScene(Scene* scene);
    // The transition while one runs.
    Scene* getRunningScene() const { return m_running; }
    bool isInputSuspended() const;

    void mainLoop(float dt);
    uint64_t getFrameCount() const { return m_frames; }
    // Whether frames run; a stopped loop leaves every step out.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    // The window view, retained; null until the application makes one.
    void setOpenGLView(WindowView* view);
    WindowView* getOpenGLView() const { return m_view; }

    // Screen. The frame size is the window in pixels, the design size what the game lays
    // out in; the visible rectangle is the part of the design area on screen.
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getWinSize() const { return m_designSize; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // Exits and releases every scene, forgets every action, callback and posted function and
    // drains the release pool; the director can run a new first scene afterwards.
    void end();

    // Called by a transition whose time is up.
    void finishTransition(TransitionScene* transition);

private:
    Director();
    ~Director();

    void applySceneChange();
    void completeTransition();
    void leave(Scene* scene);

    Scheduler m_scheduler;
    ActionManager m_actionManager;
    EventDispatcher m_eventDispatcher;
    Scene* m_running = nullptr;
    Scene* m_pending = nullptr;
    TransitionScene* m_finishedTransition = nullptr;
    uint64_t m_frames = 0;
    bool m_animating = true;
    Size m_frameSize{1024.0f, 576.0f};
    Size m_designSize{1024.0f, 576.0f};
    ResolutionPolicy m_policy = ResolutionPolicy::NoBorder;
    WindowView* m_view = nullptr;
};

} // namespace Scena
