#pragma once

#include "engine/actions/Action.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Scena {

// Children one after another, in one timeline: time a child does not use in a frame goes to
// the next one in the same frame, and an instant child runs exactly once, as soon as the
// timeline reaches it (several in one frame when the frame covers them). The children's
// durations add up. Null when a child is null.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<float> m_starts;
    int m_current = -1;
    bool m_currentFinished = true;
};

// Children at the same time, for as long as the longest one; shorter ones hold their end.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<bool> m_finished;
};

// The action `times` times in a row; a frame that covers several runs makes them all up.
// Zero times does nothing and is done at once.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, uint32_t times);
    bool init(FiniteTimeAction* action, uint32_t times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

private:
    FiniteTimeAction* m_action = nullptr;
    uint32_t m_times = 0;
    uint32_t m_completed = 0;
};

// The action again and again until stopped, carrying each run's leftover time into the next.
// An action of no length would repeat without end within one frame: null instead.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

private:
    ActionInterval* m_action = nullptr;
};

// Runs the action on another node. It belongs to the node that runs it: stopping that
// node's actions stops it, while the other node's own actions are untouched.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool init(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;

    void startWithTarget(Node* runner) override;
    void stop() override;
    void update(float progress) override;
    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    Node* getForcedTarget() const { return m_forcedTarget; }

private:
    Node* m_forcedTarget = nullptr;
    FiniteTimeAction* m_action = nullptr;
};

} // namespace Scena
