#pragma once

#include <string>
#include <vector>

// Hands a web address to the desktop's opener (xdg-open), as one argument of its own, never
// through a shell, and without waiting for it. Only http and https addresses are handed on:
// anything else could be taken by the opener as a file, a program or an option. Returns
// whether the opener was started.
bool OpenUrlOnDesktop(const std::string& url);

// The argument vector the opener runs with; empty for an address that is refused.
std::vector<std::string> DesktopOpenerArguments(const std::string& url);
