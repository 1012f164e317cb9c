#pragma once

#include "engine/base/Ref.h"

namespace Scena {

class ActionManager;
class Node;

// Something that changes a node over time. The action manager starts it on a node, steps it
// once per frame with the frame's time and removes it when it is done. Composite actions
// drive their children through `update` with a progress instead.
//
// Timing: an interval action's progress is elapsed time / duration, clamped to [0, 1]; the
// first step already counts its frame's time; a zero or negative duration completes on its
// first step. Every kind lands exactly on its end value at progress 1.
//
// Instances: `clone` makes a deep, independent copy (closures are copied by value); `reverse`
// makes a new action that undoes this one, or returns null for kinds that go to an absolute
// value. A finished instance can be run again; one instance runs on one node at a time.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    // Applies the state at this progress; 0 is the start and 1 the end (eased progress may
    // leave that range).
    virtual void update(float progress) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // The node whose action manager entry runs this action, while it runs.
    Node* getRunner() const { return m_runner; }

protected:
    Action() = default;

    Node* m_target = nullptr;

private:
    friend class ActionManager;

    int m_tag = kInvalidTag;
    Node* m_runner = nullptr;
};

// An action that lasts a known time (zero for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    void setDuration(float seconds) { m_duration = seconds; }

private:
    float m_duration = 0.0f;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_stepped && m_elapsed >= getDuration(); }
    float getElapsed() const { return m_elapsed; }

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    bool initWithDuration(float seconds);

private:
    float m_elapsed = 0.0f;
    bool m_stepped = false;
};

// Does its work once, the first time it is updated after a start.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float progress) override;
    bool isDone() const override { return m_done; }

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    virtual void execute() = 0;

private:
    bool m_done = false;
};

} // namespace Scena
