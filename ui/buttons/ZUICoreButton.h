#pragma once

#include "engine/input/Input.h"
#include "engine/nodes/Node.h"
#include "ui/buttons/ButtonListeners.h"
#include "ui/buttons/PushButtonState.h"
#include "ui/buttons/ZUICoreButtonProperties.h"

#include <functional>
#include <string>

namespace Scena {
class Sprite;
} // namespace Scena

// The icon button of the HUDs, panels and menus: a face ("core_button.png") with an icon on
// it over a shadow of the same picture. A press moves the face onto its shadow with a sound;
// releasing it on the button runs the callback; the mouse recolours it while it hovers.
// Anchored at its centre. Main thread only.
class ZUICoreButton : public Scena::Node {
public:
    static ZUICoreButton* create(const ZUICoreButtonProperties& properties,
                                 const std::string& iconFrameName);
    ZUICoreButton() = default;
    // Takes its own copy of the style and builds the button.
    using Scena::Node::init;
    bool init(const ZUICoreButtonProperties& properties, const std::string& iconFrameName);

    void SetCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    // The release action, for an owner that runs it without a press (a menu's keys).
    const std::function<void()>& GetCallback() const { return m_callback; }
    // These set the flag only; the look stays as it is.
    void Enable() { m_state.SetEnabled(true); }
    void Disable() { m_state.SetEnabled(false); }

    void SetButtonFaceNormal();
    void SetButtonFaceHover();
    void SetButtonFaceClicked();
    void SetButtonFaceDisabled();

    void OnMouseMove(Scena::MouseEvent* event);
    bool OnTouchBegan(Scena::Touch* touch);
    void OnTouchEnded(Scena::Touch* touch);
    // A touch the system takes away is a release off the button: normal look, no callback.
    void OnTouchCancelled(Scena::Touch* touch);

    bool IsEnabled() const { return m_state.IsEnabled(); }
    bool IsHovered() const { return m_state.IsHovered(); }
    bool IsPressed() const { return m_state.IsPressed(); }
    Scena::Sprite* GetFace() const { return m_face; }
    Scena::Sprite* GetIcon() const { return m_icon; }
    Scena::Sprite* GetShadow() const { return m_shadow; }

private:
    void Tint(const Scena::Color3B& face, const Scena::Color3B& icon);
    void MoveFace(const Scena::Vec2& to);

    Scena::Sprite* m_face = nullptr;
    Scena::Sprite* m_shadow = nullptr;
    Scena::Sprite* m_icon = nullptr;
    std::string m_iconFrameName;
    ZUICoreButtonProperties m_properties;
    PushButtonState m_state;
    std::function<void()> m_callback;
    Scena::Vec2 m_restPosition;
    ButtonListeners m_listeners;
};
