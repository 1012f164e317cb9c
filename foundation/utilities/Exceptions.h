#pragma once

#include <exception>

namespace Zavediduver {

// A per-client lookup named a client id that has no entry.
class ClientIDNotFoundException : public std::exception {};

// A command factory could not read a command's data.
class InvalidCommandDataException : public std::exception {};

} // namespace Zavediduver
