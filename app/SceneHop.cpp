/*
 * Wraps the next scene in the transition that the hop names and hands the result to the Director.
 * Either the scene or its transition can be null; the replacement is then dropped with a warning,
 * so the Director is not given a null scene.
 */
#include "app/SceneHop.h"

#include "engine/base/EngineLog.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"

namespace {

Scena::Scene* Through(const SceneHop& hop, Scena::Scene* next) {
    switch (hop.kind) {
    case SceneHop::Kind::Cut:
        return next;
    case SceneHop::Kind::Fade:
        return Scena::TransitionFade::create(hop.seconds, next);
    case SceneHop::Kind::FromTop:
        return Scena::TransitionMoveInT::create(hop.seconds, next);
    case SceneHop::Kind::FromBottom:
        return Scena::TransitionMoveInB::create(hop.seconds, next);
    case SceneHop::Kind::UpwardTileFade:
        return Scena::TransitionFadeUp::create(hop.seconds, next);
    }
    // Reached only when kind holds a value outside the enumeration, which is then treated as a
    // cut.
    return next;
}

} // namespace

bool ReplaceRunningScene(Scena::Scene* next, const SceneHop& hop, const std::string& what) {
    if (next == nullptr) {
        Scena::logMessage(Scena::LogLevel::Warning,
                          "the " + what + " could not be made; the running scene stays");
        return false;
    }
    Scena::Scene* scene = Through(hop, next);
    if (scene == nullptr) {
        Scena::logMessage(Scena::LogLevel::Warning,
                          "no transition to the " + what + "; the running scene stays");
        return false;
    }
    Scena::Director::getInstance().replaceScene(scene);
    return true;
}
