/*
 * Builds a text field and its backdrop as two sibling children of the caller's node. Neither is
 * positioned or scaled here; that is left to the caller's layout.
 */
#include "frontend/screens/online/LobbyTextField.h"

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/TextField.h"
#include "ui/platform/TextHelper.h"

Scena::TextField* AddLobbyTextField(Scena::Node& parent, Scena::DrawNode*& background,
                                    const std::string& placeholder, int maxLength,
                                    FieldAlignment alignment) {
    // Written before the field is tried, so when the field fails the caller still gets a backdrop
    // that is already on the parent.
    background = TextHelper::CreateTextFieldBackground();
    if (background != nullptr) {
        parent.addChild(background);
    }
    Scena::TextField* field = Scena::TextField::create(placeholder, "fonts/riffic.ttf", 80.0f);
    if (field == nullptr) {
        return nullptr;
    }
    // Left alignment sets nothing and relies on the field's own default.
    if (alignment == FieldAlignment::Centre) {
        field->setTextHorizontalAlignment(static_cast<int>(Scena::TextHAlignment::Center));
    }
    field->setPlaceHolderColor(Scena::Color4B{204, 204, 204, 255});
    field->setTextColor(Scena::Color4B{117, 103, 114, 255});
    field->setCursorEnabled(true);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(maxLength);
    parent.addChild(field);
    return field;
}
