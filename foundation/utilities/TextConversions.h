#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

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

// Parses the whole text as a decimal number of the type: digits only, with a leading minus
// sign for a signed type, within its range. False (the value untouched) for anything else,
// an empty text included.
template <typename Number> bool ParseWhole(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    Number parsed{};
    const auto result = std::from_chars(text.data(), end, parsed);
    if (result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    value = parsed;
    return true;
}

// The longest start of a UTF-8 text that fits in maxBytes and ends after a whole character.
// Bytes that are not UTF-8 at the cut are cut where the limit falls.
std::string CutToWholeCharacters(const std::string& text, std::size_t maxBytes);

} // namespace Zavediduver
