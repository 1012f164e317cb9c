/*
 * Builds ready-made actions and applies one setting through a node tree. Both shakes share a
 * helper that wraps the movement in a callback, so the scene is looked up at execution. Frame
 * animations are assembled from whichever names the sprite-frame cache can resolve.
 */
#include "ui/animation/AnimHelper.h"

#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/EngineLog.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"

namespace {

constexpr float kShakeStepSeconds = 0.03f;
constexpr float kShakeDistance = 20.0f;
constexpr unsigned kShakeTimes = 4;

Scena::ActionInstant* CreateShake(const Scena::Vec2& step) {
    // The step is captured by value because the callback runs after CreateShake has returned.
    return Scena::CallFunc::create([step] {
        Scena::Scene* scene = Scena::Director::getInstance().getRunningScene();
        if (scene == nullptr) {
            return;
        }
        // Each round moves by the step and then by its negative, so the scene ends where it began:
        // 0 to 20 and back to 0, four times over.
        scene->runAction(Scena::Repeat::create(
            Scena::Sequence::create({Scena::MoveBy::create(kShakeStepSeconds, step),
                                     Scena::MoveBy::create(kShakeStepSeconds, -step)}),
            kShakeTimes));
    });
}

} // namespace

Scena::ActionInstant* AnimHelper::CreateVerticalScreenShake() {
    return CreateShake(Scena::Vec2(0.0f, kShakeDistance));
}

Scena::ActionInstant* AnimHelper::CreateHorizontalScreenShake() {
    return CreateShake(Scena::Vec2(kShakeDistance, 0.0f));
}

Scena::Animate* AnimHelper::CreateAnimationFromFrameNames(const std::vector<std::string>& names,
                                                          float delay) {
    const Scena::SpriteFrameCache& cache = Scena::SpriteFrameCache::getInstance();
    std::vector<Scena::SpriteFrame*> frames;
    frames.reserve(names.size());
    for (const std::string& name : names) {
        if (Scena::SpriteFrame* frame = cache.getSpriteFrameByName(name)) {
            // Missing names leave no gap, so the animation gets shorter: three names with one
            // missing, at a delay of 0.1, give two frames and 0.2 s.
            frames.push_back(frame);
        } else {
            Scena::logMessage(Scena::LogLevel::Warning, "no sprite frame " + name);
        }
    }
    return Scena::Animate::create(Scena::Animation::create(frames, delay, 1));
}

void AnimHelper::CascadeOpacity(Scena::Node* node) {
    if (node == nullptr) {
        return;
    }
    node->setCascadeOpacityEnabled(true);
    // The recursion covers the children present now; a child added later needs another call.
    for (Scena::Node* child : node->getChildren()) {
        CascadeOpacity(child);
    }
}
