#pragma once

#include <exception>
#include <string>

namespace Halvo {

// Runs body and returns the text of whatever it threw, empty when it returned normally. A
// command or factory that fails must not leave its thread's loop, nor stay queued to fail
// again, whatever it throws.
template <typename Body> std::string FailureOf(Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        const std::string what = e.what();
        return what.empty() ? "unknown error" : what;
    } catch (...) {
        return "unknown error";
    }
    return {};
}

} // namespace Halvo
