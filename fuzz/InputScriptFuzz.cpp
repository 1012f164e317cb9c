// Reads a headless game's input file: any text is either a list of inputs or a refusal naming
// its line; nothing may crash or read beyond the text.
#include "tools/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        Zaro::InputScript::Read(in);
    } catch (const Zaro::InputScriptError&) {
    }
    return 0;
}
