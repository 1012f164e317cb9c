#pragma once

// Ties the process's active-achievement counters (Zaro::g_activeAchievementData) to
// "achievements.bin" in the writable folder: read at launch, written whenever a play scene
// ends. Main thread only.
class KivoActiveAchievementSaver {
public:
    static constexpr const char* FileName = "achievements.bin";

    static void Load();
    static void Save();
};
