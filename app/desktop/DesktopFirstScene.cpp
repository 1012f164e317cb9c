/*
 * Readies the story progression in Zaro::g_lvManager before building the play scene on it: the
 * save is loaded, story floor 0 is prepared, and the scene gets the manager's address.
 */
#include "app/desktop/DesktopFirstScene.h"

#include "app/KivoFileIO.h"
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "app/StoryFloorSetup.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "game/scenes/story/PlayTestSceneNode.h"

#include <ostream>

PlayTestSceneNode* CreateDesktopFirstScene(const std::string& mapName,
                                           Zavediduver::SteppedClock* lockstep,
                                           std::ostream& notices) {
    // Loaded first, because Prepare works on what the manager holds by then.
    SinglePlayerDataKivoFileProcessor::Load(Zaro::g_lvManager);
    if (StoryFloorSetup::Prepare(Zaro::g_lvManager, 0) == StoryFloorSetup::Progress::NewGame) {
        notices << KivoFileIO::GetKivoWriteablePath() << SinglePlayerDataKivoFileProcessor::FileName
                << " held no story progression: a new game starts in its place" << std::endl;
    }
    return PlayTestSceneNode::create(mapName, &Zaro::g_lvManager, lockstep);
}
