#pragma once

#include "engine/base/Color.h"
#include "engine/input/Input.h"
#include "engine/widgets/Widget.h"
#include "ui/buttons/ButtonListeners.h"
#include "ui/buttons/PushButtonState.h"

#include <functional>
#include <string>

namespace Scena {
class DrawNode;
class Label;
} // namespace Scena

// A plain rectangular push button with a text on it: a dark face that lights orange while
// hovered and yellow while pressed, grey and deaf while disabled. The face fits the text with a
// margin, and is at least as large as the minimum size given. Anchored at its centre. Main
// thread only.
class ZUIButton : public Scena::Widget {
public:
    static constexpr float kMargin = 16.0f;

    // Null when the font cannot make the text.
    static ZUIButton* create(const std::string& text, const std::string& fontFile, float fontSize,
                             float minimumWidth, float minimumHeight);
    ZUIButton() = default;
    using Scena::Widget::init;
    bool init(const std::string& text, const std::string& fontFile, float fontSize,
              float minimumWidth, float minimumHeight);
    const char* getTypeName() const override { return "ZUIButton"; }

    // Runs on a release on the enabled button.
    void SetCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    void Enable();
    void Disable();
    bool IsEnabled() const { return m_state.IsEnabled(); }
    Scena::Label* GetLabel() const { return m_label; }

    void SetButtonFaceNormal();
    void SetButtonFaceHover();
    void SetButtonFaceClicked();

    void OnMouseMove(Scena::MouseEvent* event);
    bool OnTouchBegan(Scena::Touch* touch);
    void OnTouchEnded(Scena::Touch* touch);
    void OnTouchCancelled(Scena::Touch* touch);

private:
    void DrawFace(const Scena::Color4F& fill);

    Scena::DrawNode* m_face = nullptr;
    Scena::Label* m_label = nullptr;
    PushButtonState m_state;
    std::function<void()> m_callback;
    ButtonListeners m_listeners;
};
