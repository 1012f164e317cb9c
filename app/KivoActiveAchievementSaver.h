#pragma once

// Ties the process's active-achievement counters (Zaro::g_activeAchievementData) to
// "achievements.bin" in the writable folder: read at launch, written whenever a play scene
// ends. A file that exists but cannot be read at launch is left as it is: no save writes
// over it until a later load reads it. Main thread only.
class KivoActiveAchievementSaver {
public:
    static constexpr const char* FileName = "achievements.bin";

    static void Load();
    static void Save();

private:
    static bool s_unreadable;
};
