#include "foundation/utilities/TextConversions.h"

#include <sstream>

namespace Zavediduver {

namespace {

template <typename T> std::string Format(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

template <typename T> bool Parse(const std::string& text, T& value) {
    std::istringstream in(text);
    in >> value;
    return !in.fail();
}

} // namespace

std::string ToString(int value) {
    return Format(value);
}
std::string ToString(unsigned int value) {
    return Format(value);
}
std::string ToString(unsigned long value) {
    return Format(value);
}
std::string ToString(unsigned short value) {
    return Format(value);
}

bool StringToType(const std::string& text, unsigned int& value) {
    return Parse(text, value);
}
bool StringToType(const std::string& text, unsigned short& value) {
    return Parse(text, value);
}

std::string CutToWholeCharacters(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    // A character takes at most four bytes: back over at most three continuation bytes
    // (10xxxxxx) to the first byte of the character the limit falls in.
    const auto isContinuation = [&text](std::size_t at) {
        return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    std::size_t cut = maxBytes;
    for (int back = 0; back < 3 && cut > 0 && isContinuation(cut); ++back) {
        --cut;
    }
    if (isContinuation(cut)) {
        cut = maxBytes;
    }
    return text.substr(0, cut);
}

} // namespace Zavediduver
