// Reads an input script as the headless runner reads one from a file: any text is either a
// script or a refusal naming its line; nothing may crash or read beyond the text.
#include "engine/runner/HeadlessRunner.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scena::HeadlessRunner runner;
    try {
        runner.loadScript(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
