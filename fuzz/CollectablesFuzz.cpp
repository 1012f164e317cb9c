// Reads arbitrary bytes as "collectables.bin". The reader must never crash or read past the
// bytes it was given; whatever it takes from them must write out and read back the same.
#include "core/session/saves/CollectableSaver.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    Zaro::CollectableSaver saver;
    saver.Load(in);

    saver.DontSaveLevel();
    std::ostringstream out(std::ios::binary);
    saver.Save(out, Zaro::CollectableSaveData{});
    std::istringstream again(out.str(), std::ios::binary);
    Zaro::CollectableSaver reread;
    reread.Load(again);
    if (reread.GetSavedCoins() != saver.GetSavedCoins() ||
        reread.GetCollectableData().hats != saver.GetCollectableData().hats) {
        __builtin_trap();
    }
    return 0;
}
