/*
 * Builds actions out of other actions by turning one timeline into the progress of its children.
 * Sequence, Spawn, Repeat and TargetedAction are given a progress in update, with 1 as the end,
 * and hand a local progress to their children's update; RepeatForever has no end and steps its
 * child with seconds instead. Each init takes a reference to what it runs and the destructor gives
 * it back. startWithTarget has to come before update, since it resets the record of which children
 * have begun or ended.
 */
#include "engine/actions/CompositeActions.h"

#include "engine/base/EngineLog.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

namespace Scena {

namespace {

// Takes all references or none: the list is searched for null first, so a caller that gets false
// has nothing to undo. An action listed twice is retained twice, which matches the one release per
// entry in releaseAll.
bool retainAll(const std::vector<FiniteTimeAction*>& actions) {
    if (std::any_of(actions.begin(), actions.end(),
                    [](const FiniteTimeAction* action) { return action == nullptr; })) {
        return false;
    }
    for (FiniteTimeAction* action : actions) {
        action->retain();
    }
    return true;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) {
        action->release();
    }
    actions.clear();
}

// Clones or reverses every child; false when one has no such copy.
template <typename Make>
bool copyAll(const std::vector<FiniteTimeAction*>& actions, std::vector<FiniteTimeAction*>& out,
             Make make) {
    // The copies are not retained here. They get their references when the caller passes the list
    // to create, whose init calls retainAll.
    out.reserve(actions.size());
    for (const FiniteTimeAction* action : actions) {
        FiniteTimeAction* copy = make(action);
        if (copy == nullptr) {
            return false;
        }
        out.push_back(copy);
    }
    return true;
}

} // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createObject<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!retainAll(actions)) {
        return false;
    }
    m_actions = actions;
    float duration = 0.0f;
    // m_starts[i] is the time at which child i begins, the sum of the lengths before it. Lengths
    // 1, 0 and 2 give starts 0, 1, 1 and a total of 3. A negative length counts as 0, so the
    // starts never run backwards, which the search in update depends on.
    for (const FiniteTimeAction* action : m_actions) {
        m_starts.push_back(duration);
        duration += std::max(action->getDuration(), 0.0f);
    }
    return initWithDuration(duration);
}

Sequence::~Sequence() {
    releaseAll(m_actions);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child is started yet; -1 makes the first update start child 0 through the same loop that
    // moves from child to child.
    m_current = -1;
    m_currentFinished = true;
}

void Sequence::stop() {
    // Children before m_current were stopped when they ended and later ones have not started, so
    // at most one needs stopping. The flag is set before the call so that a nested stop does not
    // stop the child again.
    if (m_current >= 0 && !m_currentFinished) {
        m_currentFinished = true;
        m_actions[static_cast<std::size_t>(m_current)]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float progress) {
    if (m_actions.empty()) {
        return;
    }
    const std::size_t last = m_actions.size() - 1;
    const bool toEnd = progress >= 1.0f;
    const float time = progress * getDuration();
    // The child the timeline is in: the last one that has begun by now.
    std::size_t wanted = 0;
    if (toEnd) {
        wanted = last;
    } else {
        // With starts 0, 1, 1 and a total of 3, progress 0.5 is time 1.5 and the search ends at
        // child 2, passing the instant child 1. The comparison includes equality, so a child
        // begins exactly at its start time.
        while (wanted < last && m_starts[wanted + 1] <= time) {
            ++wanted;
        }
    }
    if (static_cast<int>(wanted) < m_current) {
        // Only an easing that swings back moves the timeline backwards: restart that child.
        if (!m_currentFinished) {
            m_actions[static_cast<std::size_t>(m_current)]->stop();
        }
        m_current = static_cast<int>(wanted);
        m_actions[wanted]->startWithTarget(m_target);
        m_currentFinished = false;
    }
    // Walks through each child between the current one and the wanted one, so none is skipped
    // however long the frame was. A child that is left gets a final update of 1 before its stop,
    // which puts it on its exact end state before the next child reads the target in
    // startWithTarget.
    while (m_current < static_cast<int>(wanted)) {
        if (m_current >= 0 && !m_currentFinished) {
            FiniteTimeAction* done = m_actions[static_cast<std::size_t>(m_current)];
            // Set before the child runs, because the child may stop this whole sequence, as
            // RemoveSelf with clean-up does. stop then leaves the child alone, and it is stopped
            // once, below.
            m_currentFinished = true;
            done->update(1.0f);
            done->stop();
        }
        ++m_current;
        m_actions[static_cast<std::size_t>(m_current)]->startWithTarget(m_target);
        m_currentFinished = false;
    }
    // True after the last child has ended: further updates at the end do nothing until the
    // timeline moves back to an earlier child or the sequence is started again.
    if (m_currentFinished) {
        return;
    }
    FiniteTimeAction* child = m_actions[wanted];
    const float length = child->getDuration();
    // An instant child gets 1 directly, which also avoids dividing by zero. In the example above,
    // child 2 gets (1.5 - 1) / 2 = 0.25.
    float local = toEnd || length <= 0.0f ? 1.0f : (time - m_starts[wanted]) / length;
    // Only the first and the last child follow an easing past the ends.
    if (wanted != last) {
        local = std::min(local, 1.0f);
    }
    if (wanted != 0) {
        local = std::max(local, 0.0f);
    }
    child->update(local);
    if (toEnd) {
        m_currentFinished = true;
        child->stop();
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    if (!copyAll(m_actions, copies, [](const FiniteTimeAction* a) { return a->clone(); })) {
        return nullptr;
    }
    return create(copies);
}

// The order is turned round and each child is reversed as well, so A then B becomes reversed B
// then reversed A. One child without a reverse makes the whole result null.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> copies;
    std::vector<FiniteTimeAction*> backwards(m_actions.rbegin(), m_actions.rend());
    if (!copyAll(backwards, copies, [](const FiniteTimeAction* a) { return a->reverse(); })) {
        return nullptr;
    }
    return create(copies);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createObject<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!retainAll(actions)) {
        return false;
    }
    m_actions = actions;
    float duration = 0.0f;
    for (const FiniteTimeAction* action : m_actions) {
        // Starting from 0 keeps the duration at 0 for an empty list or for negative lengths.
        duration = std::max(duration, action->getDuration());
    }
    return initWithDuration(duration);
}

Spawn::~Spawn() {
    releaseAll(m_actions);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on each start, so a spawn that is run again, for example inside Repeat, updates its
    // short children anew.
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* action : m_actions) {
        action->startWithTarget(target);
    }
}

// A child that reached its end early is not stopped at that moment; it stays started until the
// whole spawn stops here.
void Spawn::stop() {
    for (FiniteTimeAction* action : m_actions) {
        action->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float progress) {
    const bool toEnd = progress >= 1.0f;
    const float time = progress * getDuration();
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        FiniteTimeAction* child = m_actions[i];
        const float length = child->getDuration();
        // Each child measures the shared time against its own length. With lengths 1 and 4,
        // progress 0.5 is time 2: the first child gets 2, cut to 1 below, and the second gets 0.5.
        float local = toEnd || length <= 0.0f ? 1.0f : time / length;
        if (length < getDuration()) {
            local = std::min(local, 1.0f);
        }
        // A child resting at its end is not updated again, so an instant child does not repeat in
        // each frame. If an easing takes the time back below the child's end, local drops under 1
        // and the child is updated again.
        if (m_finished[i] && local >= 1.0f) {
            continue;
        }
        child->update(local);
        m_finished[i] = local >= 1.0f;
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    if (!copyAll(m_actions, copies, [](const FiniteTimeAction* a) { return a->clone(); })) {
        return nullptr;
    }
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> copies;
    if (!copyAll(m_actions, copies, [](const FiniteTimeAction* a) { return a->reverse(); })) {
        return nullptr;
    }
    return create(copies);
}

Repeat* Repeat::create(FiniteTimeAction* action, uint32_t times) {
    return createObject<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, uint32_t times) {
    if (action == nullptr) {
        return false;
    }
    action->retain();
    m_action = action;
    m_times = times;
    // A negative length counts as 0, so the total is never below 0.
    return initWithDuration(std::max(action->getDuration(), 0.0f) * float(times));
}

Repeat::~Repeat() {
    if (m_action != nullptr) {
        m_action->release();
    }
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    if (m_times > 0) {
        m_action->startWithTarget(target);
    }
}

// After the last run update has already stopped the action, and with zero times it was never
// started, so it is stopped here only while a run is open.
void Repeat::stop() {
    if (m_completed < m_times) {
        m_action->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float progress) {
    if (m_completed >= m_times) {
        return;
    }
    const float length = m_action->getDuration();
    uint32_t wanted = m_times;
    float local = 1.0f;
    // Splits the timeline into whole runs and a fraction. Three runs of 2 seconds at progress 0.5
    // give 0.5 * 6 / 2 = 1.5, so one run is complete and the next is at 0.5. At the end, or for an
    // action of no length, wanted stays at m_times and the loop below finishes the remaining runs.
    if (progress < 1.0f && length > 0.0f) {
        const float runs = std::max(progress, 0.0f) * getDuration() / length;
        wanted = std::min(m_times, static_cast<uint32_t>(std::floor(runs)));
        local = runs - float(wanted);
    }
    // Each run is ended exactly at 1 and stopped before the next start, so an action that works
    // from the target's current state builds on the finished run. After the last run it is not
    // started again.
    while (m_completed < wanted) {
        m_action->update(1.0f);
        m_action->stop();
        ++m_completed;
        if (m_completed < m_times) {
            m_action->startWithTarget(m_target);
        }
    }
    if (m_completed < m_times) {
        m_action->update(local);
    }
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = m_action->clone();
    return copy == nullptr ? nullptr : create(copy, m_times);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* copy = m_action->reverse();
    return copy == nullptr ? nullptr : create(copy, m_times);
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createObject<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (action == nullptr) {
        return false;
    }
    // Written as a negation so that a duration that is not a number is refused too.
    if (!(action->getDuration() > 0.0f)) {
        logMessage(LogLevel::Error, "repeat-forever refused an action of no length");
        return false;
    }
    action->retain();
    m_action = action;
    return true;
}

RepeatForever::~RepeatForever() {
    if (m_action != nullptr) {
        m_action->release();
    }
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_action->startWithTarget(target);
}

void RepeatForever::stop() {
    m_action->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    m_action->step(dt);
    // A run of 1 second with 2.5 seconds elapsed leaves 1.5 for the next run, which leaves 0.5 for
    // a third. The loop goes on while the new run is also used up, so one long frame can cover
    // several runs.
    float leftover = m_action->getElapsed() - m_action->getDuration();
    while (m_action->isDone()) {
        m_action->stop();
        m_action->startWithTarget(m_target);
        m_action->step(leftover);
        const float next = m_action->getElapsed() - m_action->getDuration();
        // A leftover so much longer than a run that subtracting one changes nothing cannot
        // be made up; the new run starts from the rest of it.
        if (!(next < leftover)) {
            break;
        }
        leftover = next;
    }
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* copy = m_action->clone();
    return copy == nullptr ? nullptr : create(copy);
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* copy = m_action->reverse();
    return copy == nullptr ? nullptr : create(copy);
}

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    return createObject<TargetedAction>(target, action);
}

bool TargetedAction::init(Node* target, FiniteTimeAction* action) {
    if (target == nullptr || action == nullptr) {
        return false;
    }
    // Both references are taken after both null checks, so a refusal takes neither. The forced
    // target is kept alive even if it leaves its scene while the action waits.
    target->retain();
    action->retain();
    m_forcedTarget = target;
    m_action = action;
    return initWithDuration(action->getDuration());
}

TargetedAction::~TargetedAction() {
    if (m_action != nullptr) {
        m_action->release();
    }
    if (m_forcedTarget != nullptr) {
        m_forcedTarget->release();
    }
}

// The base class gets the node that runs the action and the inner action gets the forced one, so
// the two targets stay separate.
void TargetedAction::startWithTarget(Node* runner) {
    ActionInterval::startWithTarget(runner);
    m_action->startWithTarget(m_forcedTarget);
}

void TargetedAction::stop() {
    m_action->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float progress) {
    m_action->update(progress);
}

// The copy acts on the same forced target; only the inner action is duplicated.
TargetedAction* TargetedAction::clone() const {
    FiniteTimeAction* copy = m_action->clone();
    return copy == nullptr ? nullptr : create(m_forcedTarget, copy);
}

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* copy = m_action->reverse();
    return copy == nullptr ? nullptr : create(m_forcedTarget, copy);
}

} // namespace Scena
