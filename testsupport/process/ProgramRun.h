#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ADDRESS_SANITIZER 1
#endif
#endif

namespace TestSupport {

// Whether this build runs under AddressSanitizer: its shadow memory and quarantine take more
// than a program itself, so a run's resident memory measures nothing of the program's.
#ifdef VELMORA_ADDRESS_SANITIZER
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

// What a program run as its own process left: how it ended, its peak memory and its output.
struct ProgramOutcome {
    // The exit status, or minus the signal that ended it; -1 when it could not be started.
    int status = -1;
    bool exited = false;
    long residentKb = 0;
    std::string output;
    std::string errors;
};

// Runs arguments[0] with the arguments, as a person runs it from a shell: standard input
// from /dev/null, standard output and error into files of `scratch`, which must exist. With
// `addressSpace` the child's address space is limited to that many bytes.
ProgramOutcome RunProgram(std::vector<std::string> arguments, const std::filesystem::path& scratch,
                          std::optional<std::uint64_t> addressSpace = std::nullopt);

} // namespace TestSupport
