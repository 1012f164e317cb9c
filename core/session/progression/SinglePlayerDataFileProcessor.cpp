/*
 * Moves the progression between a manager and its file. When the file is missing, Load first saves
 * a new game with one level per entry of g_bestScoreEntries, then goes on to the same read as for
 * an existing file.
 */
#include "core/session/progression/SinglePlayerDataFileProcessor.h"

#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/saves/SaveFile.h"
#include "foundation/utilities/Logger.h"

#include <fstream>
#include <sstream>

namespace Zaro {

void SinglePlayerDataFileProcessor::Load(LevelProgressionManager& manager,
                                         const std::filesystem::path& file) {
    if (!SaveFile::Exists(file)) {
        manager.SetTotalLevels(static_cast<uint32_t>(g_bestScoreEntries.size()));
        manager.Reset();
        Save(manager, file);
    }
    std::ifstream in(file, std::ios::binary);
    manager.InitializeByStream(in);
}

bool SinglePlayerDataFileProcessor::Save(const LevelProgressionManager& manager,
                                         const std::filesystem::path& file) {
    std::ostringstream out(std::ios::binary);
    // Serialized in memory first, so SaveFile::Write receives the complete contents and their size
    // in a single call.
    manager.WriteToStream(out);
    const std::string bytes = out.str();
    if (!SaveFile::Write(file, bytes.data(), bytes.size())) {
        Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                                  "cannot write " + file.string() + ", progress not saved");
        return false;
    }
    return true;
}

} // namespace Zaro
