#pragma once

#include "engine/base/Color.h"

#include <string>

class ZUISkewedRectButton;
namespace Scena {
class Label;
} // namespace Scena

// The dark text of the lobby screens' buttons, which turns white while hovered.
inline constexpr Scena::Color4B g_buttonTextColour{51, 51, 51, 255};

// A label of `text` centred on the button's face, white while the button is hovered. Null when
// the font cannot make it.
Scena::Label* AddHoverLabel(ZUISkewedRectButton& button, const std::string& text,
                            const std::string& font, float size);
