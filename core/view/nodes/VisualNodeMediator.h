#pragma once

namespace Zaro {

// How the view plays a node's state-driven visuals. Visual states are an element state's
// hidden flag (0 shown, 1 hidden); element states are the values of the element's own state
// enumeration, whose look each implementation decides. A state a node does not have does
// nothing.
class VisualNodeMediator {
public:
    // At once, without animation.
    virtual void SetVisualState(unsigned int state) = 0;
    virtual void SetState(unsigned int state) = 0;
    virtual void PlayStateAnimation(unsigned int from, unsigned int to) = 0;
    virtual void PlayVisualStateAnimation(unsigned int from, unsigned int to) = 0;

protected:
    ~VisualNodeMediator() = default;
};

} // namespace Zaro
