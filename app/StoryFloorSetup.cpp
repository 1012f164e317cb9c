/*
 * Makes sure the progression covers the whole floor catalogue before it marks the given floor as
 * last played and points the coin saver at it.
 */
#include "app/StoryFloorSetup.h"

#include "app/KivoCollectableSaver.h"
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "core/level/catalogue/BestScoreEntry.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "foundation/utilities/Logger.h"

StoryFloorSetup::Progress StoryFloorSetup::Prepare(Zaro::LevelProgressionManager& progression,
                                                   uint32_t floor) {
    Progress progress = Progress::Kept;
    // Without every floor each win would throw "no such level" and nothing would ever be
    // saved again.
    if (progression.StartNewGameUnlessLevelCount(
            static_cast<uint32_t>(Zaro::g_bestScoreEntries.size()))) {
        progress = Progress::NewGame;
        Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                                  std::string(SinglePlayerDataKivoFileProcessor::FileName) +
                                      " held no story progression: a new game starts");
        // Saved only when a new game was started. The floor set as last played below comes after
        // this save and is not part of it.
        SinglePlayerDataKivoFileProcessor::Save(progression);
    }
    progression.SetLastPlayedLevel(floor);
    KivoCollectableSaver::SetLevel(floor);
    return progress;
}
