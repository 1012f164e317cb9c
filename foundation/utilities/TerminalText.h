#pragma once

#include <string>

namespace Zavediduver {

// Texts that come from a file are printed through these: quotes, backslashes and control
// bytes are escaped, so a crafted file cannot send control sequences to the terminal.
std::string Escaped(const std::string& text);
// The escaped text in double quotes.
std::string Quoted(const std::string& text);

} // namespace Zavediduver
