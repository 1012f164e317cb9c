#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace Zaro::Testing {

// The text of the std::runtime_error the call raises, or "no error" when it returns.
inline std::string ErrorText(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace Zaro::Testing
