#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>

namespace Zaro {

class InteractiveMapElement;

// The numbered elements of the loaded map by the number in their record. The first element
// entered under a number keeps it. Kept in number order, which is the order the map state
// sends them in.
class NumberedElementManager {
public:
    using Elements = std::map<uint32_t, InteractiveMapElement*>;

    // A number already taken changes nothing.
    void Add(InteractiveMapElement* element, unsigned int number);
    // Throws std::runtime_error "No such element number".
    InteractiveMapElement* GetElement(unsigned int number) const;
    // Also throws std::runtime_error "numbered element is of wrong type" when the element is
    // not a T (a null entry counts as wrong).
    template <typename T> T* GetElement(unsigned int number) const {
        T* element = dynamic_cast<T*>(GetElement(number));
        if (element == nullptr) {
            throw std::runtime_error("numbered element is of wrong type");
        }
        return element;
    }

    const Elements& GetElements() const { return m_elements; }

private:
    Elements m_elements;
};

} // namespace Zaro
