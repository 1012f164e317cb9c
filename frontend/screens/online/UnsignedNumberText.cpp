/*
 * Checks for a minus sign behind leading blanks before parsing; `number` keeps its old value
 * whenever the result is false.
 */
#include "frontend/screens/online/UnsignedNumberText.h"

#include "foundation/utilities/TextConversions.h"

bool ReadUnsignedNumber(const std::string& text, uint32_t& number) {
    // In "  -7" the first non-blank is at index 2.
    const std::size_t first = text.find_first_not_of(" \t\n\v\f\r");
    if (first != std::string::npos && text[first] == '-') {
        return false;
    }
    unsigned int value = 0;
    if (!Zavediduver::StringToType(text, value)) {
        return false;
    }
    number = value;
    return true;
}
