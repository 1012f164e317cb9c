#include "app/KivoActiveAchievementSaver.h"

#include "app/FixedRecordFile.h"
#include "core/session/achievements/ActiveAchievementData.h"

void KivoActiveAchievementSaver::Load() {
    FixedRecordFile<Zaro::ActiveAchievementData>::Load(FileName, Zaro::g_activeAchievementData);
}

void KivoActiveAchievementSaver::Save() {
    FixedRecordFile<Zaro::ActiveAchievementData>::Save(FileName, Zaro::g_activeAchievementData);
}
