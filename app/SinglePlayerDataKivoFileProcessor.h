#pragma once

namespace Zaro {
class LevelProgressionManager;
}

// Ties a progression (in practice g_lvManager) to "singleplayer.bin" in the writable folder.
// The story screens load it when they set up progression and save at every change. Main
// thread only.
class SinglePlayerDataKivoFileProcessor {
public:
    static constexpr const char* FileName = "singleplayer.bin";

    // A missing file is first created from a new game over every story floor; then the file
    // is read into the manager, which starts a new game itself when the file is damaged.
    static void Load(Zaro::LevelProgressionManager& manager);
    static void Save(const Zaro::LevelProgressionManager& manager);
};
