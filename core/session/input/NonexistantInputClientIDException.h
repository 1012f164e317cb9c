#pragma once

#include <exception>

namespace Zaro {

// An input was added, flushed or read for a client the input manager never created.
class NonexistantInputClientIDException : public std::exception {};

} // namespace Zaro
