#pragma once

#include <exception>
#include <string>
#include <utility>

namespace ThirdParty {

// The platform layer cannot start; the text is shown to the player.
class AccountSystemException : public std::exception {
public:
    explicit AccountSystemException(std::string reason) : m_reason(std::move(reason)) {}
    const char* what() const noexcept override { return m_reason.c_str(); }

private:
    std::string m_reason;
};

} // namespace ThirdParty
