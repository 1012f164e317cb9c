// Reads the bytes as "settings.ini", as the launch does. Any text either gives fields that
// convert or keeps the defaults; the two checked fields stay in range; and what the reader
// took is what the writer gives back. Nothing may crash, read beyond the bytes or leak.
#include "app/ZUISettings.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

std::string Written(const ZUISettings& settings) {
    std::ostringstream out;
    settings.WriteSettings(out);
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ZUISettings settings;
    settings.ReadSettings(in);
    if (settings.gatewayIndex > 2 || settings.networkLatency > ZUISettings::MaxNetworkLatency) {
        __builtin_trap();
    }
    const std::string text = Written(settings);
    std::istringstream again(text);
    ZUISettings reread;
    reread.ReadSettings(again);
    if (Written(reread) != text) {
        __builtin_trap();
    }
    return 0;
}
