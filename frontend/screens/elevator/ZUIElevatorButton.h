#pragma once

#include "engine/base/Color.h"
#include "engine/nodes/Node.h"
#include "ui/buttons/EnumHash.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace Scena {
class DrawNode;
class EventListenerTouchOneByOne;
class Label;
class Sprite;
} // namespace Scena

// The look of one style of floor button.
struct ZUIElevatorButtonProperties {
    Scena::Color3B circle;
    Scena::Color3B outline;
    Scena::Color3B centre;
    Scena::Color3B lockedCircle;
    Scena::Color3B lockedOutline;
    Scena::Color3B shadow;
    Scena::Color3B number;
    Scena::Color3B litNumber;
    Scena::Color3B lockedNumber;
};

// One per story phase.
enum class ZUIElevatorButtonType : uint8_t { Phase1 = 0, Phase2 = 1, Phase3 = 2, Phase4 = 3 };

extern const std::unordered_map<ZUIElevatorButtonType, ZUIElevatorButtonProperties, EnumHash>
    g_elevatorButtons;

// A story floor's round push button in the level select: the floor's number ("L" for floor
// 0) in its phase's colours, greyed with a padlock while locked (a locked button declines
// touches, so they reach what lies behind it), lit when current, glowing once pressed. A touch
// begun and released on an unlocked button lights it and reports the floor. Its touch
// listener has the fixed priority 2. Main thread only.
class ZUIElevatorButton : public Scena::Node {
public:
    static constexpr int kTouchPriority = 2;

    static ZUIElevatorButton* create(unsigned floor, const ZUIElevatorButtonProperties& style);
    ~ZUIElevatorButton() override;
    using Scena::Node::init;
    bool init(unsigned floor, const ZUIElevatorButtonProperties& style);
    const char* getTypeName() const override { return "ZUIElevatorButton"; }

    void SetCallback(const std::function<void(int)>& callback) { m_callback = callback; }
    void SetOn();
    void SetOff();
    void SetNormal();
    void Lock();
    void Unlock();
    void SetDisabled();
    void SetLit();

    bool OnTouchBegan(const Scena::Vec2& location) const;
    void OnTouchEnded(const Scena::Vec2& location);

    unsigned GetFloor() const { return m_floor; }
    bool IsEnabled() const { return m_enabled; }
    const ZUIElevatorButtonProperties& GetStyle() const { return m_style; }
    Scena::Sprite* GetFrontCircle() const { return m_frontCircle; }
    Scena::Sprite* GetOutline() const { return m_outline; }
    Scena::Sprite* GetPadlock() const { return m_padlock; }
    Scena::Label* GetNumber() const { return m_number; }
    Scena::DrawNode* GetGlow() const { return m_glow; }

private:
    void SetLook(const Scena::Color3B* circle, const Scena::Color3B& outline,
                 const Scena::Color3B& number);

    unsigned m_floor = 0;
    ZUIElevatorButtonProperties m_style{};
    Scena::Sprite* m_shadowCircle = nullptr;
    Scena::Sprite* m_frontCircle = nullptr;
    Scena::Sprite* m_centre = nullptr;
    Scena::Sprite* m_outline = nullptr;
    Scena::Sprite* m_shineLeft = nullptr;
    Scena::Sprite* m_shineRight = nullptr;
    Scena::Label* m_number = nullptr;
    Scena::Sprite* m_padlock = nullptr;
    Scena::DrawNode* m_glow = nullptr;
    std::function<void(int)> m_callback;
    // Held by the button as well: a listener of fixed priority is tied to no node.
    Scena::EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_enabled = true;
};
