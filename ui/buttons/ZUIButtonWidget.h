#pragma once

#include "engine/base/Color.h"
#include "engine/input/Input.h"
#include "engine/widgets/Widget.h"
#include "ui/buttons/ButtonListeners.h"
#include "ui/buttons/PushButtonState.h"

#include <functional>
#include <vector>

namespace Scena {
class DrawNode;
} // namespace Scena

// A button around any content node (a label) with a hand-drawn-looking quadrilateral face:
// grey at rest (shown only while the button is active, as the combo box's selected entry
// is), orange while hovered, yellow while pressed, outlined in the button's own colour. The
// face's corners are drawn at random by SetWidth. Anchored at its centre. Main thread only.
class ZUIButtonWidget : public Scena::Widget {
public:
    static ZUIButtonWidget* create(Scena::Node* content, const Scena::Color4B& colour);
    ZUIButtonWidget() = default;
    using Scena::Widget::init;
    bool init(Scena::Node* content, const Scena::Color4B& colour);
    const char* getTypeName() const override { return "ZUIButtonWidget"; }

    // Builds the face for at least this width (and the content's), with its corners pushed
    // out by 3 to 6 units at random.
    void SetWidth(float width);
    // The entry's action: runs on a release on the button while it is not active.
    void SetCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    // Runs on every release on the button, after the action.
    void SetUICallback(std::function<void()> callback) { m_uiCallback = std::move(callback); }
    void Enable();
    void Disable();
    void SetButtonActive();

    void SetButtonFaceNormal();
    void SetButtonFaceHover();
    void SetButtonFaceClicked();
    void SetButtonFaceDisabled();

    void OnMouseMove(Scena::MouseEvent* event);
    bool OnTouchBegan(Scena::Touch* touch);
    void OnTouchEnded(Scena::Touch* touch);
    // A touch the system takes away is a release off the button: normal look, nothing runs.
    void OnTouchCancelled(Scena::Touch* touch);

    bool IsButtonEnabled() const { return m_state.IsEnabled(); }
    bool IsActive() const { return m_active; }
    bool IsHovered() const { return m_state.IsHovered(); }
    bool IsPressed() const { return m_state.IsPressed(); }
    Scena::DrawNode* GetFace() const { return m_face; }
    Scena::Node* GetContent() const { return m_content; }
    const std::vector<Scena::Vec2>& GetFacePolygon() const { return m_facePolygon; }

private:
    void DrawFace(const Scena::Color4F& fill, bool visible);
    void Centre();

    Scena::Node* m_content = nullptr;
    Scena::DrawNode* m_face = nullptr;
    std::vector<Scena::Vec2> m_facePolygon;
    Scena::Color4B m_colour;
    PushButtonState m_state;
    bool m_active = false;
    std::function<void()> m_callback;
    std::function<void()> m_uiCallback;
    ButtonListeners m_listeners;
};
