/*
 * Keeps the reference counts of prepared action sets and builds the standard show and hide pair.
 * Retain and release walk the same fields, so one call of each balances out.
 */
#include "game/elements/base/MapElementAnimations.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <initializer_list>

namespace {

// Skips null entries. An action held in two fields is retained twice, which ReleaseEach matches.
void RetainEach(std::initializer_list<Scena::FiniteTimeAction*> actions) {
    for (Scena::FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            action->retain();
        }
    }
}

void ReleaseEach(std::initializer_list<Scena::FiniteTimeAction*> actions) {
    for (Scena::FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            action->release();
        }
    }
}

} // namespace

void MapElementAnimations::retain() const {
    RetainEach({showAnim, hideAnim, thirdAnim});
}

void MapElementAnimations::release() const {
    ReleaseEach({showAnim, hideAnim, thirdAnim});
}

void TrapAnimations::retain() const {
    // The override replaces the base version, so the three element actions must be covered by this
    // call before the six state actions.
    MapElementAnimations::retain();
    RetainEach({stateAnim0, stateAnim1, stateAnim2, stateAnim3, stateAnim4, stateAnim5});
}

void TrapAnimations::release() const {
    MapElementAnimations::release();
    ReleaseEach({stateAnim0, stateAnim1, stateAnim2, stateAnim3, stateAnim4, stateAnim5});
}

MapElementAnimations CreateShowHideAnim() {
    using namespace Scena;
    MapElementAnimations animations;
    // Show comes first, because a node left invisible by hideAnim would otherwise grow unseen.
    animations.showAnim = Sequence::create(
        {Show::create(), Spawn::create({ScaleTo::create(0.3f, 0.4f), FadeIn::create(0.3f)})});
    // Hide comes last, so that the shrinking can be seen.
    animations.hideAnim = Sequence::create(
        {Spawn::create({ScaleTo::create(0.3f, 0.08f), FadeOut::create(0.3f)}), Hide::create()});
    return animations;
}
