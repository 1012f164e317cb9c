#pragma once

#include "engine/widgets/Widget.h"

#include <string>

namespace Scena {

class ProgressTimer;

// A bar with a ball: touching or dragging along the bar sets an integer percent from 0 to
// 100 (held to that range) and calls back whenever it changes.
class Slider : public Widget {
public:
    enum class EventType { PercentChanged, SlideBallDown, SlideBallUp };
    using Callback = std::function<void(Ref*, EventType)>;

    static Slider* create();
    bool init() override;
    const char* getTypeName() const override { return "Slider"; }

    void loadBarTexture(const std::string& frame);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "");
    void loadProgressBarTexture(const std::string& frame);
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    void addEventListener(Callback callback) { m_callback = std::move(callback); }
    Sprite* getSlidBall() const { return m_ball; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

protected:
    void onPressStateChanged() override;

private:
    void slideTo(const Vec2& worldPoint);
    void place();
    void notify(EventType type);

    Sprite* m_bar = nullptr;
    Sprite* m_ball = nullptr;
    ProgressTimer* m_progress = nullptr;
    std::string m_ballFrames[3];
    int m_percent = 0;
    Callback m_callback;
};

} // namespace Scena
