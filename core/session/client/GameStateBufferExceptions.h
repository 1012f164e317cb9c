/*
 * Lets a catcher tell a failed state lookup from an empty buffer; both messages are literals, so
 * nothing is allocated.
 */
#pragma once

#include <exception>

namespace Zaro {

class GameStateNotFoundException : public std::exception {
public:
    const char* what() const noexcept override { return "game state not found"; }
};

class GameStateBufferEmptyException : public std::exception {
public:
    const char* what() const noexcept override { return "game state buffer is empty"; }
};

} // namespace Zaro
