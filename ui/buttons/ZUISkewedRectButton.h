#pragma once

#include "engine/input/Input.h"
#include "engine/nodes/Node.h"
#include "ui/buttons/ButtonListeners.h"
#include "ui/buttons/ZUISkewedRectButtonProperties.h"

#include <functional>
#include <vector>

namespace Scena {
class DrawNode;
} // namespace Scena

// The large slanted push button of the menus: a filled quadrilateral face over a shadow of
// the same shape. Hovering recolours it (and, with expand on, enlarges the face) with a
// rollover sound; a press moves the face onto its shadow with a press sound; a release on it
// runs the callback. Labels and pictures go onto the face with AddSurfaceElement. Anchored at
// its centre. Main thread only.
class ZUISkewedRectButton : public Scena::Node {
public:
    static ZUISkewedRectButton* create(const ZUISkewedRectButtonProperties& properties);
    ZUISkewedRectButton() = default;
    using Scena::Node::init;
    bool init(const ZUISkewedRectButtonProperties& properties);
    const char* getTypeName() const override { return "ZUISkewedRectButton"; }

    // The node moves and scales with the face.
    void AddSurfaceElement(Scena::Node* node);
    void SetCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    void SetOnHoverCallback(std::function<void()> callback) {
        m_hoverCallback = std::move(callback);
    }
    void SetOnHoverEndCallback(std::function<void()> callback) {
        m_hoverEndCallback = std::move(callback);
    }
    void Enable();
    // Draws the disabled colour; the face stays where it is and the flags as they are.
    void Disable();
    bool IsEnabled() const { return m_enabled; }
    // Whether hovering enlarges the face.
    void SetExpand(bool on) { m_expand = on; }
    void SetSwallowTouches(bool on);
    // Takes the touch listener out of the scene-graph order and registers it again with a
    // fixed priority (a list whose entries must be reached before the nodes drawn above them).
    // No node's clean-up takes such a listener away; the button does when it is destroyed.
    void SetTouchEventToFixedPriority(int priority);
    bool IsRegisteredWithFixedPriority() const { return m_registeredWithFixedPriority; }

    void SetButtonFaceNormal();
    void SetButtonFaceHover();
    void SetButtonFaceClicked();
    void SetButtonFaceDisabled();

    void OnMouseMove(Scena::MouseEvent* event);
    bool OnTouchBegan(Scena::Touch* touch);
    void OnTouchEnded(Scena::Touch* touch);
    // A touch the system takes away is a release off the button: normal look, the hover-end
    // callback, no callback.
    void OnTouchCancelled(Scena::Touch* touch);

    bool IsHovered() const { return m_hovered; }
    bool IsPressed() const { return m_pressed; }
    Scena::DrawNode* GetFace() const { return m_face; }
    Scena::DrawNode* GetShadow() const { return m_shadow; }
    const std::vector<Scena::Vec2>& GetPolygon() const { return m_polygon; }
    Scena::EventListenerTouchOneByOne* GetTouchListener() const { return m_listeners.GetTouch(); }

private:
    void DrawShape(Scena::DrawNode& node, const Scena::Color3B& colour);
    void MoveFace(const Scena::Vec2& to);
    void ScaleFace(float scale);
    void RunUserCallback(const std::function<void()>& callback);

    ZUISkewedRectButtonProperties m_properties;
    Scena::DrawNode* m_face = nullptr;
    Scena::DrawNode* m_shadow = nullptr;
    std::vector<Scena::Vec2> m_polygon;
    bool m_enabled = true;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_expand = false;
    bool m_registeredWithFixedPriority = false;
    std::function<void()> m_callback;
    std::function<void()> m_hoverCallback;
    std::function<void()> m_hoverEndCallback;
    Scena::Vec2 m_restPosition;
    ButtonListeners m_listeners;
};
