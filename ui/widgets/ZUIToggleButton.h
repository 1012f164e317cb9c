#pragma once

#include "engine/nodes/Sprite.h"
#include "ui/buttons/ButtonListeners.h"

#include <functional>
#include <string>

// An on/off switch: the track "Toggle_Off.png" or "Toggle_On.png" with a thumb picture that
// slides to the track's left end when off and its right end when on. A touch that begins and
// ends on the switch flips it and runs the callback with the new state. Starts off. Main
// thread only.
class ZUIToggleButton : public Scena::Sprite {
public:
    static constexpr const char* kOffFrame = "Toggle_Off.png";
    static constexpr const char* kOnFrame = "Toggle_On.png";
    static constexpr float kSlideSeconds = 0.1f;

    static ZUIToggleButton* create(const std::string& thumbFrame);
    using Scena::Sprite::init;
    bool init(const std::string& thumbFrame);
    const char* getTypeName() const override { return "ZUIToggleButton"; }

    bool IsOn() const { return m_on; }
    // Shows the state without running the callback; animated slides the thumb.
    void SetOn(bool on, bool animated = false);
    void Toggle();
    void SetCallback(std::function<void(bool)> callback) { m_callback = std::move(callback); }
    Scena::Sprite* GetThumb() const { return m_thumb; }
    // Where the thumb rests for a state, in the switch's own space.
    Scena::Vec2 ThumbRest(bool on) const;

private:
    bool OnTouchBegan(Scena::Touch* touch);
    void OnTouchEnded(Scena::Touch* touch);

    Scena::Sprite* m_thumb = nullptr;
    bool m_on = false;
    bool m_pressed = false;
    std::function<void(bool)> m_callback;
    ButtonListeners m_listeners;
};
