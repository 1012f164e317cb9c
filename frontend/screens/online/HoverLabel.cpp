/*
 * Puts a label on a button and ties its colour to the button's hover callbacks.
 */
#include "frontend/screens/online/HoverLabel.h"

#include "engine/nodes/Label.h"
#include "ui/buttons/ZUISkewedRectButton.h"

Scena::Label* AddHoverLabel(ZUISkewedRectButton& button, const std::string& text,
                            const std::string& font, float size) {
    Scena::Label* label = Scena::Label::createWithTTF(text, font, size);
    if (label == nullptr) {
        return nullptr;
    }
    label->setTextColor(g_buttonTextColour);
    const Scena::Size face = button.getContentSize();
    label->setPosition(Scena::Vec2(face.width / 2, face.height / 2));
    button.AddSurfaceElement(label);
    // Both callbacks hold the bare label pointer, so the label must live as long as the button can
    // call them. A failed label returns earlier and leaves the button untouched.
    button.SetOnHoverCallback([label] { label->setTextColor(Scena::Color4B{255, 255, 255, 255}); });
    button.SetOnHoverEndCallback([label] { label->setTextColor(g_buttonTextColour); });
    return label;
}
