// Reads arbitrary bytes as "singleplayer.bin". The reader must never crash, read out of bounds
// or keep a record whose floors disagree with its level count; whatever it makes of the bytes
// must write out and read back as the same progression.
#include "core/session/progression/LevelProgressionManager.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    Zaro::LevelProgressionManager manager;
    manager.InitializeByStream(in);
    const Zaro::SinglePlayerData& read = manager.GetSinglePlayerData();
    if (read.levelStatuses.size() != read.levelCount) {
        __builtin_trap();
    }

    std::ostringstream out(std::ios::binary);
    manager.WriteToStream(out);
    std::istringstream again(out.str(), std::ios::binary);
    Zaro::LevelProgressionManager reread;
    reread.InitializeByStream(again);
    if (!(reread.GetSinglePlayerData() == read)) {
        __builtin_trap();
    }
    return 0;
}
