#pragma once

#include <string>

namespace Scena {
class DrawNode;
class Node;
class TextField;
} // namespace Scena

// Whether a lobby screen's field shows its text centred or from the left.
enum class FieldAlignment { Left, Centre };

// A text field of the lobby screens on its hand-drawn backdrop, both added to `parent`, the
// backdrop first: grey placeholder, dark text, cursor shown, at most `maxLength` characters.
// `background` is the backdrop, or null; the field is null when the font cannot make it.
Scena::TextField* AddLobbyTextField(Scena::Node& parent, Scena::DrawNode*& background,
                                    const std::string& placeholder, int maxLength,
                                    FieldAlignment alignment);
