#pragma once

#include <cstddef>
#include <string>

namespace Zavediduver {

// Decimal text of a number, as an output string stream writes it by default.
std::string ToString(int value);
std::string ToString(unsigned int value);
std::string ToString(unsigned long value);
std::string ToString(unsigned short value);

// Parses a number with stream extraction: leading white space is skipped and trailing text
// ignored. Returns false when extraction fails (no digits, or out of range for the type).
bool StringToType(const std::string& text, unsigned int& value);
bool StringToType(const std::string& text, unsigned short& value);

// The longest start of a UTF-8 text that fits in maxBytes and ends after a whole character.
// Bytes that are not UTF-8 at the cut are cut where the limit falls.
std::string CutToWholeCharacters(const std::string& text, std::size_t maxBytes);

} // namespace Zavediduver
