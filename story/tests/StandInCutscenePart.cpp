/*
 * Builds a single background sprite and fades it in over half a second. The sprite exists only
 * after BuildAssets has run, so Play0To1 must wait until then.
 */
#include "story/tests/StandInCutscenePart.h"

#include "engine/actions/Action.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "story/cutscenes/CutSceneAssets.h"
#include "ui/layout/RLM.h"

namespace {

const std::string kFolder = "2D/cutscenes/game_shop/";

} // namespace

StandInCutscenePart* StandInCutscenePart::create() {
    return Scena::createObject<StandInCutscenePart>();
}

StandInCutscenePart::StandInCutscenePart()
    : CutScenePart(kFolder, CutSceneAssets::g_cutsceneGameShopAssets) {}

void StandInCutscenePart::BuildAssets() {
    m_background = Scena::Sprite::create(PathOf("sc_game_shop_bg.png"));
    if (m_background == nullptr) {
        return;
    }
    m_background->setScale(RLM::GetStandardAssetScale());
    addChild(m_background);
    // Starts the sprite transparent, so it can't show before the fade.
    Set0();
}

void StandInCutscenePart::Set0() {
    // Tolerates a call before the sprite exists or after its creation failed.
    if (m_background != nullptr) {
        m_background->setOpacity(0);
    }
}

Scena::FiniteTimeAction* StandInCutscenePart::Play0To1() {
    return Scena::TargetedAction::create(m_background, Scena::FadeIn::create(0.5f));
}
