#include "engine/actions/Action.h"

#include <algorithm>

namespace Scena {

void Action::startWithTarget(Node* target) {
    m_target = target;
}

// The target stays known after a stop: a composite that its own node's clean-up stopped
// mid-step still finishes that step on it.
void Action::stop() {}

bool ActionInterval::initWithDuration(float seconds) {
    setDuration(seconds);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0f;
    m_stepped = false;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    m_stepped = true;
    const float duration = getDuration();
    update(duration <= 0.0f ? 1.0f : std::clamp(m_elapsed / duration, 0.0f, 1.0f));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    update(1.0f);
}

void ActionInstant::update(float) {
    if (m_done) {
        return;
    }
    m_done = true;
    execute();
}

} // namespace Scena
