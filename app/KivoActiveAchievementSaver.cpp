#include "app/KivoActiveAchievementSaver.h"

#include "app/FixedRecordFile.h"
#include "core/session/achievements/ActiveAchievementData.h"

bool KivoActiveAchievementSaver::s_unreadable = false;

void KivoActiveAchievementSaver::Load() {
    s_unreadable = !FixedRecordFile<Zaro::ActiveAchievementData>::Load(
        FileName, Zaro::g_activeAchievementData);
}

void KivoActiveAchievementSaver::Save() {
    // The counters read from it were never had, so writing would replace the player's record
    // with this session's.
    if (s_unreadable) {
        return;
    }
    FixedRecordFile<Zaro::ActiveAchievementData>::Save(FileName, Zaro::g_activeAchievementData);
}
