#pragma once

#include <cstdint>
#include <string>

// A typed instance or session number, read as a stream reads a number (leading blanks skipped,
// reading stops at the first character that is not part of it, so "42abc" is 42), except that
// a sign is refused: "-1" would wrap to a huge number. False when no number is there.
bool ReadUnsignedNumber(const std::string& text, uint32_t& number);
