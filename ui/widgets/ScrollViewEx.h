#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"

#include <functional>
#include <optional>

// The menus' scrolling list: a scroll view that only starts scrolling once the finger has
// gone more than 10 units from where it went down (so taps on the list's buttons do not
// jiggle it), reports the moment a drag starts scrolling, and scrolls with the mouse wheel
// along its direction. Main thread only.
class ScrollViewEx : public Scena::ScrollView {
public:
    static ScrollViewEx* create();
    bool init() override;
    const char* getTypeName() const override { return "ScrollViewEx"; }

    // Runs once per drag, at its first move beyond the threshold.
    void SetOnMovedCallback(std::function<void()> callback) {
        m_movedCallback = std::move(callback);
    }
    void MouseScrollVertical(Scena::MouseEvent* event);
    void MouseScrollHorizontal(Scena::MouseEvent* event);

    bool onTouchBegan(Scena::Touch* touch) override;
    void onTouchMoved(Scena::Touch* touch) override;
    void onTouchEnded(Scena::Touch* touch) override;
    // A drag the system takes away ends like a lifted one, so the next one starts afresh.
    void onTouchCancelled(Scena::Touch* touch) override;

    bool HasMoved() const { return m_moved; }

private:
    void EndDrag();
    // Where a wheel turn over the view sends the container: |offset| + scroll x step, held
    // within inner - view, as a percentage of that range. Nothing when the pointer is off
    // the view or nothing lies beyond it.
    std::optional<float> WheelPercent(const Scena::MouseEvent& event, float inner, float view,
                                      float offset, float step) const;

    Scena::Vec2 m_touchStart;
    bool m_moved = false;
    std::function<void()> m_movedCallback;
};
