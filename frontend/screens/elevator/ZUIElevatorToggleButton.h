#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "ui/buttons/EnumHash.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace Scena {
class DrawNode;
class Label;
class Sprite;
struct MouseEvent;
struct Touch;
} // namespace Scena

// The look of one mode switch plate.
struct ZUIElevatorToggleButtonProperties {
    std::array<Scena::Vec2, 4> corners;
    Scena::Color3B plate;
    Scena::Color3B plateOn;
    Scena::Vec2 iconOffset;
    Scena::Color3B circle;
    Scena::Color3B circleOn;
    std::string icon;
    std::string iconOn;
    Scena::Vec2 captionOffset;
    std::string caption;
    Scena::Color3B captionColour;
    Scena::Color3B captionColourOn;
};

enum class ZUIElevatorToggleButtonType : uint8_t { Timer = 0, TimeAttack = 1, LimitedLives = 2 };

extern const std::unordered_map<ZUIElevatorToggleButtonType, ZUIElevatorToggleButtonProperties,
                                EnumHash>
    g_elevatorToggleButtons;

// A challenge mode's slanted switch plate: it flips its look when a touch lands on it and
// reports the new state when the touch is released over it; released elsewhere, it shows its
// real state again. It grows to 1.1 under the mouse while no touch holds it. Main thread only.
class ZUIElevatorToggleButton : public Scena::Node {
public:
    static constexpr float kHoverScale = 1.1f;
    static constexpr float kHoverSeconds = 0.05f;

    static ZUIElevatorToggleButton* create(const ZUIElevatorToggleButtonProperties& properties);
    using Scena::Node::init;
    bool init(const ZUIElevatorToggleButtonProperties& properties);
    const char* getTypeName() const override { return "ZUIElevatorToggleButton"; }

    void SetCallback(const std::function<void(bool)>& callback) { m_callback = callback; }
    void SetButtonFaceNormal();
    void SetButtonFaceToggled();
    void SetButtonFaceHover();
    void SetButtonFaceDisabled() {}

    void OnMouseMove(const Scena::Vec2& location);
    bool OnTouchBegan(const Scena::Vec2& location);
    void OnTouchEnded(const Scena::Vec2& location);

    bool IsOn() const { return m_on; }
    bool IsPressed() const { return m_pressed; }
    Scena::Node* GetContainer() const { return m_container; }
    Scena::Sprite* GetIcon() const { return m_icon; }
    Scena::Sprite* GetCircle() const { return m_circle; }
    Scena::Label* GetCaption() const { return m_caption; }
    Scena::DrawNode* GetPlate() const { return m_plate; }

private:
    void SetFace(bool on);
    void ScaleContainer(float scale);

    ZUIElevatorToggleButtonProperties m_properties;
    Scena::Node* m_container = nullptr;
    Scena::DrawNode* m_plate = nullptr;
    Scena::Sprite* m_circle = nullptr;
    Scena::Sprite* m_icon = nullptr;
    Scena::Label* m_caption = nullptr;
    bool m_enabled = true;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_on = false;
    std::function<void(bool)> m_callback;
};
