#pragma once

#include "engine/actions/Action.h"

namespace Scena {

// An action whose progress runs along a curve instead of evenly. Every curve passes through
// 0 at the start and exactly 1 at the end, so an eased action ends exactly on its target.
class Ease : public ActionInterval {
public:
    enum class Curve {
        In,      // progress^rate
        Out,     // progress^(1/rate)
        InOut,   // In over the first half, mirrored Out over the second
        BackIn,  // pulls back a little before it goes
        BackOut, // overshoots a little and comes back
        BackInOut,
        BounceIn,
        BounceOut, // bounces to rest at the end
        BounceInOut,
    };

    static Ease* create(Curve curve, ActionInterval* action, float rate = 2.0f);
    bool init(Curve curve, ActionInterval* action, float rate);
    ~Ease() override;

    static float apply(Curve curve, float rate, float progress);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Ease* clone() const override;
    // The reversed action under the mirrored curve (in and out swap).
    Ease* reverse() const override;
    Curve getCurve() const { return m_curve; }
    float getRate() const { return m_rate; }
    ActionInterval* getInnerAction() const { return m_action; }

private:
    Curve m_curve = Curve::In;
    float m_rate = 2.0f;
    ActionInterval* m_action = nullptr;
};

// The wrappers by name.
struct EaseIn {
    static Ease* create(ActionInterval* action, float rate) {
        return Ease::create(Ease::Curve::In, action, rate);
    }
};
struct EaseOut {
    static Ease* create(ActionInterval* action, float rate) {
        return Ease::create(Ease::Curve::Out, action, rate);
    }
};
struct EaseInOut {
    static Ease* create(ActionInterval* action, float rate) {
        return Ease::create(Ease::Curve::InOut, action, rate);
    }
};
struct EaseBackIn {
    static Ease* create(ActionInterval* action) {
        return Ease::create(Ease::Curve::BackIn, action);
    }
};
struct EaseBackOut {
    static Ease* create(ActionInterval* action) {
        return Ease::create(Ease::Curve::BackOut, action);
    }
};
struct EaseBackInOut {
    static Ease* create(ActionInterval* action) {
        return Ease::create(Ease::Curve::BackInOut, action);
    }
};
struct EaseBounceIn {
    static Ease* create(ActionInterval* action) {
        return Ease::create(Ease::Curve::BounceIn, action);
    }
};
struct EaseBounceOut {
    static Ease* create(ActionInterval* action) {
        return Ease::create(Ease::Curve::BounceOut, action);
    }
};
struct EaseBounceInOut {
    static Ease* create(ActionInterval* action) {
        return Ease::create(Ease::Curve::BounceInOut, action);
    }
};

} // namespace Scena
