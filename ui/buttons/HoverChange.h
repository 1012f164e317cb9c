#pragma once

// What a mouse move does to a push button's hover. A disabled or pressed button ignores the
// mouse; otherwise it starts hovering when the pointer comes onto it and stops when it goes.
enum class HoverChange { None, Entered, Left };

constexpr HoverChange HoverChangeOf(bool enabled, bool pressed, bool hovered, bool over) {
    if (!enabled || pressed || over == hovered) {
        return HoverChange::None;
    }
    return over ? HoverChange::Entered : HoverChange::Left;
}
