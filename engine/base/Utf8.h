#pragma once

#include <cstddef>
#include <string>

namespace Scena {

// The bytes of the UTF-8 sequence a lead byte starts; a stray byte counts as one.
inline std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    if ((lead >> 3) == 0x1E) {
        return 4;
    }
    return 1;
}

// The length of the sequence at `at`, cut short at the end of the text.
inline std::size_t utf8SequenceAt(const std::string& text, std::size_t at) {
    const std::size_t length = utf8SequenceLength(static_cast<unsigned char>(text[at]));
    return length < text.size() - at ? length : text.size() - at;
}

// The code points in the text, counted as the sequences above.
inline std::size_t utf8Length(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += utf8SequenceAt(text, i)) {
        ++count;
    }
    return count;
}

// The code point of the sequence at `at`; a stray or cut-short sequence stands for its lead
// byte, so every byte of text yields something measurable.
inline char32_t utf8CodePointAt(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = utf8SequenceAt(text, at);
    if (length != utf8SequenceLength(lead) || length == 1) {
        return lead;
    }
    static constexpr unsigned char kLeadMasks[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t point = lead & kLeadMasks[length];
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    return point;
}

} // namespace Scena
