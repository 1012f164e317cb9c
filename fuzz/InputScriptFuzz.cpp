// Reads a headless game's input file: any text is either a list of inputs or a refusal naming
// its line; nothing may crash or read beyond the text, and a refusal, which quotes the line,
// holds no control byte that could reach a terminal.
#include "core/session/local/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        Zaro::InputScript::Read(in);
    } catch (const Zaro::InputScriptError& error) {
        for (const char* c = error.what(); *c != '\0'; ++c) {
            const auto byte = static_cast<unsigned char>(*c);
            if (byte < 0x20 || byte == 0x7F) {
                std::abort();
            }
        }
    }
    return 0;
}
