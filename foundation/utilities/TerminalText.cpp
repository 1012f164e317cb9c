/*
 * Rewrites text byte by byte into a printable form, which Quoted then wraps in double quotes.
 */
#include "foundation/utilities/TerminalText.h"

#include <iomanip>
#include <sstream>

namespace Zavediduver {

std::string Escaped(const std::string& text) {
    std::ostringstream out;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would otherwise compare below 0x20 and be
        // escaped; this way UTF-8 text passes unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // The int makes the stream print a number, not a character: a newline becomes \x0a.
            out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int{byte} << std::dec;
        } else {
            out << c;
        }
    }
    return out.str();
}

std::string Quoted(const std::string& text) {
    std::string quoted(1, '"');
    quoted.append(Escaped(text)).push_back('"');
    return quoted;
}

} // namespace Zavediduver
