#pragma once

#include "foundation/utilities/SteppedClock.h"

#include <iosfwd>
#include <string>

class PlayTestSceneNode;

// The desktop program's first scene: the chosen floor (a name under the assets' "maps/"
// folder) played as story floor 0 of the progression in the save folder, after the level
// select's duties (StoryFloorSetup). A "singleplayer.bin" without the story's floors is
// replaced by a new game, which `notices` is told in one line. Null when the floor cannot be
// set up (PlayTestSceneNode::LastFailure says why). Main thread only.
PlayTestSceneNode* CreateDesktopFirstScene(const std::string& mapName,
                                           Zavediduver::SteppedClock* lockstep,
                                           std::ostream& notices);
