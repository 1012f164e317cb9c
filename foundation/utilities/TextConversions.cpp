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

} // namespace Zavediduver
