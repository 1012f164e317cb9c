/*
 * Loads a progression from its file, creating that file first when there is none, and saves it
 * back.
 */
#include "app/SinglePlayerDataKivoFileProcessor.h"

#include "app/KivoFileIO.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/LevelProgressionManager.h"

#include <memory>

void SinglePlayerDataKivoFileProcessor::Load(Zaro::LevelProgressionManager& manager) {
    if (!KivoFileIO::FileExists(FileName)) {
        manager.SetTotalLevels(static_cast<uint32_t>(Zaro::g_bestScoreEntries.size()));
        manager.Reset();
        // The write stream is destroyed when Save returns, and that puts the file in place for the
        // read below.
        Save(manager);
    }
    std::unique_ptr<std::istream> in = KivoFileIO::GetFileRead(FileName);
    manager.InitializeByStream(*in);
}

void SinglePlayerDataKivoFileProcessor::Save(const Zaro::LevelProgressionManager& manager) {
    std::unique_ptr<std::ostream> out = KivoFileIO::GetFileWrite(FileName);
    manager.WriteToStream(*out);
}
