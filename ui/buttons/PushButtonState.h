#pragma once

#include "ui/buttons/HoverChange.h"

// The flags of a push button and the rules by which the pointer moves them: a disabled button
// takes no new press and no hover, and a pressed one ignores the mouse until its press ends. A
// press taken while enabled still ends normally after the button is disabled.
class PushButtonState {
public:
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsHovered() const { return m_hovered; }
    bool IsPressed() const { return m_pressed; }

    // The mouse moved, onto the button or not: how the hover changed.
    HoverChange MoveMouse(bool over) {
        const HoverChange change = HoverChangeOf(m_enabled, m_pressed, m_hovered, over);
        if (change != HoverChange::None) {
            m_hovered = change == HoverChange::Entered;
        }
        return change;
    }
    // A touch began, on the button or not: whether the button takes it and is pressed. A touch
    // it does not take leaves a press of another finger as it was.
    bool BeginPress(bool over) {
        if (!m_enabled || !over) {
            return false;
        }
        m_pressed = true;
        return true;
    }
    // The press ended or was taken away: whether there was one.
    bool EndPress() {
        const bool was = m_pressed;
        m_pressed = false;
        return was;
    }

private:
    bool m_enabled = true;
    bool m_hovered = false;
    bool m_pressed = false;
};

// Shows a change of hover in the button's looks.
template <typename Button> void ShowHoverChange(Button& button, HoverChange change) {
    if (change == HoverChange::Entered) {
        button.SetButtonFaceHover();
    } else if (change == HoverChange::Left) {
        button.SetButtonFaceNormal();
    }
}
