#pragma once

#include "engine/input/Input.h"
#include "engine/nodes/Node.h"
#include "ui/buttons/ButtonListeners.h"
#include "ui/buttons/ZUISkewedRectButtonProperties.h"

#include <functional>
#include <vector>

namespace Scena {
class Action;
class DrawNode;
} // namespace Scena

// The arcade carousel's button: a slanted face over its shadow that grows to expandScale times
// its height when expanded, with the expanded, hover, pressed and disabled faces, a rollover
// sound on hover and a press sound on press; a release on it runs the click callback. Nodes
// on its surface move with the face; those added as expand elements start folded (y scale 0)
// for the owner to unfold. Anchored at its centre. Main thread only.
class ZUISkewedExpandableButton : public Scena::Node {
public:
    static ZUISkewedExpandableButton* create(const ZUISkewedExpandableButtonProperties& style);
    ZUISkewedExpandableButton() = default;
    using Scena::Node::init;
    bool init(const ZUISkewedExpandableButtonProperties& style);
    const char* getTypeName() const override { return "ZUISkewedExpandableButton"; }

    void AddSurfaceElement(Scena::Node* node);
    void AddExpandSurfaceElement(Scena::Node* node);

    // Change the state and return the animation of the face and the shadow; a button already
    // in that state returns an empty action and runs no callback.
    Scena::Action* Expand();
    Scena::Action* Collapse();
    void ExpandSelf();
    void CollapseSelf();

    void Enable();
    void Disable();
    void SetButtonFaceNormal();
    void SetButtonFaceHover();
    void SetButtonFaceClicked();
    void SetButtonFaceDisabled();
    // A press whose release will never come (a drag took it): the normal face, no click.
    void EndPressWithoutClick();

    void SetExpandedCallback(std::function<void()> callback) {
        m_expandedCallback = std::move(callback);
    }
    void SetCollapsedCallback(std::function<void()> callback) {
        m_collapsedCallback = std::move(callback);
    }
    void SetOnHoverCallback(std::function<void()> callback) {
        m_hoverCallback = std::move(callback);
    }
    void SetOnHoverEndCallback(std::function<void()> callback) {
        m_hoverEndCallback = std::move(callback);
    }
    void SetCallback(std::function<void()> callback) { m_clickCallback = std::move(callback); }

    // The surface and the shadow where the state puts them, at once.
    void RefreshPositions();
    void PreloadAudio();

    void OnMouseMove(Scena::MouseEvent* event);
    bool OnTouchBegan(Scena::Touch* touch);
    void OnTouchEnded(Scena::Touch* touch);

    bool IsExpanded() const { return m_expanded; }
    bool IsEnabled() const { return m_enabled; }
    bool IsHovered() const { return m_hovering; }
    bool IsPressed() const { return m_pressed; }
    // The colour the face was drawn in last.
    const Scena::Color3B& GetFaceColour() const { return m_faceColour; }
    const ZUISkewedExpandableButtonProperties& GetStyle() const { return m_style; }
    Scena::DrawNode* GetFace() const { return m_face; }
    Scena::DrawNode* GetShadow() const { return m_shadow; }
    Scena::Node* GetSurface() const { return m_surface; }
    const Scena::Vec2& GetCollapsedSurfacePosition() const { return m_collapsedSurface; }
    const Scena::Vec2& GetExpandedSurfacePosition() const { return m_expandedSurface; }

private:
    void DrawFace(const Scena::Color3B& colour);
    void MoveSurface(const Scena::Vec2& to);
    const Scena::Vec2& SurfacePosition() const {
        return m_expanded ? m_expandedSurface : m_collapsedSurface;
    }
    void RunUserCallback(const std::function<void()>& callback);

    ZUISkewedExpandableButtonProperties m_style;
    Scena::DrawNode* m_face = nullptr;
    Scena::Node* m_surface = nullptr;
    Scena::DrawNode* m_shadow = nullptr;
    ButtonListeners m_listeners;
    std::vector<Scena::Vec2> m_outline;
    bool m_enabled = true;
    bool m_hovering = false;
    bool m_pressed = false;
    std::function<void()> m_expandedCallback;
    std::function<void()> m_collapsedCallback;
    std::function<void()> m_hoverCallback;
    std::function<void()> m_hoverEndCallback;
    std::function<void()> m_clickCallback;
    Scena::Vec2 m_collapsedSurface;
    Scena::Vec2 m_expandedSurface;
    bool m_expanded = false;
    Scena::Color3B m_faceColour;
};
