#pragma once

#include "core/view/menus/ArcadeButtonsMenu.h"
#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "frontend/screens/arcade/ZUIRotateButtonProperties.h"

#include <vector>

class ZUISkewedExpandableButton;
namespace Scena {
class EventListenerMouse;
class EventListenerTouchOneByOne;
class Label;
class Sprite;
struct MouseEvent;
struct Touch;
} // namespace Scena

// The arcade carousel: one expandable button per mode, stacked as the model lays them out
// around the picked one, which stands expanded at the origin. A tap on a collapsed button picks
// it, a tap on the picked one starts its mode; a drag of more than 10 units scrolls the column
// and picks the item nearest the origin when the finger lifts; the mouse wheel steps. Touches
// are heard at fixed priority -1, before any button, inside the touch area (the left half of
// the view and 100 more). The picked index follows LAST_ARCADE_INDEX. Main thread only.
class ZUIRotateButtonMenu : public Scena::Node {
public:
    static constexpr int kTouchPriority = -1;
    // A move of this many carousel units or less is still a tap.
    static constexpr float kDragThreshold = 10.0f;
    static constexpr float kMoveSeconds = 0.09f;
    // The column opens out of the origin this long after the carousel is built.
    static constexpr float kOpenDelay = 0.4f;

    static ZUIRotateButtonMenu* create(const std::vector<ZUIRotateButtonProperties>& modes);
    ZUIRotateButtonMenu() = default;
    ~ZUIRotateButtonMenu() override;
    using Scena::Node::init;
    bool init(const std::vector<ZUIRotateButtonProperties>& modes);
    const char* getTypeName() const override { return "ZUIRotateButtonMenu"; }

    // Every button to its item, animated, expanded or collapsed as the model says.
    void RefreshPositions();
    // The picked mode's select callback again.
    void Refresh();
    // Every button collapsed and gathered at the origin; the model keeps its state.
    void Collapse();
    void Next();
    void Prev();
    void CollapseAll();
    // Every button at its item at once.
    void RefreshHardPositions();
    int GetCurPropIndex() const { return m_model.GetCurIndex(); }

    bool OnTouchBegan(Scena::Touch* touch);
    void OnTouchMoved(Scena::Touch* touch);
    void OnTouchEnded(Scena::Touch* touch);
    void OnTouchCancelled(Scena::Touch* touch);
    void OnMouseScroll(Scena::MouseEvent* event);

    const std::vector<ZUISkewedExpandableButton*>& GetButtons() const { return m_buttons; }
    const std::vector<Zaro::ArcadeMenuItem>& GetItems() const { return m_items; }
    const Scena::Rect& GetTouchArea() const { return m_touchArea; }
    Scena::EventListenerTouchOneByOne* GetTouchListener() const { return m_touchListener; }
    bool IsDragging() const { return m_dragging; }
    bool IsTouching() const { return m_touching; }
    const Scena::Vec2& GetLastTouchLocation() const { return m_lastTouchLocation; }
    Scena::Label* GetTitle(std::size_t mode) const { return m_titles.at(mode); }
    Scena::Sprite* GetPicture(std::size_t mode) const { return m_pictures.at(mode); }

private:
    bool AddButton(std::size_t mode);
    bool AddListeners();
    // The drag moved the items: the buttons follow at once.
    void PlaceButtonsAtItems();

    std::vector<ZUISkewedExpandableButton*> m_buttons;
    std::vector<Zaro::ArcadeMenuItem> m_items;
    Zaro::ArcadeButtonsMenu m_model;
    Scena::EventListenerTouchOneByOne* m_touchListener = nullptr;
    Scena::EventListenerMouse* m_mouseListener = nullptr;
    // In view coordinates: y grows downwards.
    Scena::Vec2 m_lastTouchLocation;
    bool m_dragging = false;
    Scena::Rect m_touchArea;
    bool m_touching = false;
    std::vector<ZUIRotateButtonProperties> m_modes;
    std::vector<Scena::Label*> m_titles;
    std::vector<Scena::Sprite*> m_pictures;
};
