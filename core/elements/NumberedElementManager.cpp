#include "core/elements/NumberedElementManager.h"

namespace Zaro {

// emplace keeps an existing entry: with 5 taken, a second Add under 5 is dropped without an error.
void NumberedElementManager::Add(InteractiveMapElement* element, unsigned int number) {
    m_elements.emplace(number, element);
}

InteractiveMapElement* NumberedElementManager::GetElement(unsigned int number) const {
    const auto found = m_elements.find(number);
    if (found == m_elements.end()) {
        throw std::runtime_error("No such element number");
    }
    return found->second;
}

} // namespace Zaro
