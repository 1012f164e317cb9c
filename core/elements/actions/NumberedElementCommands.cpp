/*
 * Applies one operation to a list of numbered elements in order; an exception part-way leaves the
 * earlier elements changed and the later ones untouched.
 */
#include "core/elements/actions/NumberedElementCommands.h"

#include "core/elements/InteractiveMapElement.h"
#include "core/elements/NumberedElementManager.h"

namespace Zaro {

void NumberedElementCommand::Execute() {
    for (uint32_t number : m_numbers) {
        InteractiveMapElement* element = m_elements.GetElement(number);
        // An unknown number already throws in the lookup, so this covers a null result for a
        // number it accepted.
        if (element == nullptr) {
            throw std::runtime_error("numbered element is of wrong type");
        }
        switch (m_operation) {
        case Operation::Enable:
            element->Enable();
            break;
        case Operation::Disable:
            element->Disable();
            break;
        case Operation::Show:
            element->Show();
            break;
        case Operation::Hide:
            element->Hide();
            break;
        }
    }
}

} // namespace Zaro
