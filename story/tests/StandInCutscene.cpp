/*
 * Plays a one-part cutscene that has no ending of its own. init adds the part hidden at the centre
 * of the visible area; once IsLoaded can report the part's pictures and the scene counts as
 * played, CreateAndPlayFullScene starts the fade, once only.
 */
#include "story/tests/StandInCutscene.h"

#include "engine/actions/Action.h"
#include "engine/base/EngineLog.h"
#include "engine/base/Ref.h"
#include "engine/scenes/Director.h"
#include "story/tests/StandInCutscenePart.h"
#include "ui/layout/RLM.h"

StandInCutscene* StandInCutscene::create(const std::string& what) {
    return Scena::createObject<StandInCutscene>(what);
}

bool StandInCutscene::init(const std::string& what) {
    if (!Cutscene::init()) {
        return false;
    }
    Scena::logMessage(Scena::LogLevel::Info,
                      "a test cutscene for the " + what + " waits for the skip");
    m_part = StandInCutscenePart::create();
    if (m_part == nullptr) {
        return false;
    }
    Scena::Director& director = Scena::Director::getInstance();
    const Scena::Vec2 origin = director.getVisibleOrigin();
    const Scena::Size visible = director.getVisibleSize();
    m_part->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    m_part->setVisible(false);
    addChild(m_part);
    Layout();
    return true;
}

bool StandInCutscene::IsLoaded() const {
    return m_part != nullptr && m_part->IsLoaded();
}

void StandInCutscene::CreateAndPlayFullScene() {
    // Calls before the scene is played, or after the chain has started, do nothing, so repeated
    // calls can't restart the fade.
    if (!IsPlayed() || m_chainStarted) {
        return;
    }
    m_chainStarted = true;
    unscheduleUpdate();
    // Opacity drops to 0 before the part becomes visible; otherwise the background could flash up
    // before its fade.
    m_part->Set0();
    m_part->setVisible(true);
    // No last step runs the end action: the stand-in waits for the skip.
    runAction(m_part->Play0To1());
}

void StandInCutscene::Layout() {
    DrawBlackBars();
}
