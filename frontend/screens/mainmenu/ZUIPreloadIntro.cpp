/*
 * Builds a scripted scene and drives it with one action sequence on the player sprite, whose last
 * step replaces the scene with the main menu. init makes the pieces, stacked as background, stage
 * and curtain, then collects the script's steps in a vector, leaving out the win pose or the
 * curtain fade when it could not be made. The run cycle is a separate action beside the script,
 * which stops it on arrival and later calls FireGrill. Without a player sprite the scene hands
 * over at once.
 */
#include "frontend/screens/mainmenu/ZUIPreloadIntro.h"

#include "app/AudioEngineEx.h"
#include "app/SceneHop.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "foundation/utilities/EasyRandom.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "frontend/screens/mainmenu/ZUIPreloadIntroPimpl.h"
#include "game/bosses/setpieces/NewPARTKivo2D.h"
#include "game/characters/Vivav2D.h"
#include "game/characters/Vivav2DConstants.h"
#include "ui/animation/AnimHelper.h"
#include "ui/widgets/DrawNodeEx.h"
#include "ui/widgets/FrameSprite.h"

#include <string>
#include <vector>

using Zavediduver::EasyRandom;

namespace {

constexpr Scena::Color4B kBackground{241, 198, 153, 255};
constexpr int kRunLoops = 10;
// Stage units, like kGrillStop: at the stage scale of 0.4 these 400 units are 160 on screen.
const Scena::Vec2 kPartOffset{400.0f, 0.0f};
constexpr float kPartScale = 1.125f;
const Scena::Vec2 kGrillStop{-80.0f, 0.0f};

// 21 frames at 1/24 s last 0.875 s. The first 17 shuffle the 0001 pictures for about 0.71 s, then
// 0002 to 0005 follow. The script jumps 0.107 + 0.667 = 0.773 s after firing, while 0003 shows, so
// a change to this list or to the frame time shifts the jump against the spikes.
const std::vector<std::string> kSpikeFrames = {
    "spike_anim_0001.png",  "spike_anim_0001B.png", "spike_anim_0001C.png", "spike_anim_0001D.png",
    "spike_anim_0001C.png", "spike_anim_0001B.png", "spike_anim_0001.png",  "spike_anim_0001B.png",
    "spike_anim_0001C.png", "spike_anim_0001D.png", "spike_anim_0001.png",  "spike_anim_0001B.png",
    "spike_anim_0001C.png", "spike_anim_0001D.png", "spike_anim_0001C.png", "spike_anim_0001B.png",
    "spike_anim_0001.png",  "spike_anim_0002.png",  "spike_anim_0003.png",  "spike_anim_0004.png",
    "spike_anim_0005.png"};

// A relative move, so hops chain from wherever the previous one ended.
Scena::FiniteTimeAction* Hop(float seconds, float dy, Scena::Ease::Curve curve) {
    return Scena::Ease::create(curve, Scena::MoveBy::create(seconds, Scena::Vec2(0.0f, dy)), 3.0f);
}

// Up off the grill, then three small bounces, while the legs kick.
Scena::FiniteTimeAction* Jump(Vivav2D& vivav) {
    // The three down-up pairs cancel out, so he ends 250 units above the start after 0.1 + 6 x
    // 0.065 = 0.49 s.
    std::vector<Scena::FiniteTimeAction*> moves{Hop(0.1f, 250.0f, Scena::Ease::Curve::Out)};
    for (int i = 0; i < 3; ++i) {
        moves.push_back(Hop(0.065f, -30.0f, Scena::Ease::Curve::Out));
        moves.push_back(Hop(0.065f, 30.0f, Scena::Ease::Curve::In));
    }
    std::vector<Scena::FiniteTimeAction*> together{Scena::Sequence::create(moves)};
    if (Scena::FiniteTimeAction* kicks = vivav.CreateButtHoldLegKicks()) {
        together.push_back(kicks);
    }
    // The spawn lasts as long as its longer part, so kicks that outlast the 0.49 s of hops delay
    // whatever follows the jump.
    return Scena::Spawn::create(together);
}

// The main-menu scene takes over on its title splash.
void HandOver() {
    ReplaceRunningScene(ZUIMainMenuScene::create(ZUIMainMenuScene::Splash),
                        {SceneHop::Kind::UpwardTileFade, ZUIPreloadIntro::kHandOverSeconds},
                        "main menu");
}

} // namespace

ZUIPreloadIntro* ZUIPreloadIntro::create() {
    return Scena::createObject<ZUIPreloadIntro>();
}

ZUIPreloadIntro::ZUIPreloadIntro() = default;

ZUIPreloadIntro::~ZUIPreloadIntro() {
    // Pairs with the retain in init.
    if (m_runLoop != nullptr) {
        m_runLoop->release();
    }
}

bool ZUIPreloadIntro::init() {
    if (!Scene::init()) {
        return false;
    }
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();

    Scena::LayerColor* background = Scena::LayerColor::create(kBackground);
    m_stage = Scena::Node::create();
    if (background == nullptr || m_stage == nullptr) {
        return false;
    }
    addChild(background);
    addChild(m_stage);

    // Must exist before the sprite is created, which is handed its character, steerable and
    // z-order manager.
    m_pimpl = std::make_unique<ZUIPreloadIntroPimpl>();
    const int colours = static_cast<int>(Vivav2DConstants::m_colorIndexToPrefix.size());
    m_pimpl->character =
        Zaro::Character(0, Zaro::Hat{static_cast<uint8_t>(EasyRandom::RandInt(0, kHats - 1))},
                        static_cast<uint8_t>(EasyRandom::RandInt(0, colours - 1)));
    m_pimpl->vivav =
        Vivav2D::create(m_pimpl->character, m_pimpl->steerable, m_pimpl->zOrderManager, nullptr);

    // Added after the stage so that it covers it. It stays at opacity 0 until the script fades it
    // in.
    m_curtain = DrawNodeEx::create(2.0f);
    if (m_curtain != nullptr) {
        m_curtain->drawSolidRect({0.0f, 0.0f}, {visible.width, visible.height},
                                 {1.0f, 1.0f, 1.0f, 1.0f});
        m_curtain->setOpacity(0);
        addChild(m_curtain);
    }

    m_grill = CreateFrameSprite("spike_grill.png");
    if (m_grill != nullptr) {
        m_stage->addChild(m_grill);
        m_grill->setPosition(0.0f, 0.0f);
    }
    Vivav2D* vivav = m_pimpl->vivav;
    if (vivav != nullptr) {
        m_stage->addChild(vivav);
    }

    m_part = NewPARTKivo2D::create();
    if (m_part != nullptr) {
        m_stage->addChild(m_part);
        m_part->setPosition((m_grill != nullptr ? m_grill->getPosition() : Scena::Vec2()) +
                            kPartOffset);
        m_part->RandomizeFeatures();
        m_part->setScale(kPartScale);
        if (EasyRandom::RandInt(0, 1) == 1) {
            m_part->PlayHoverRun();
        } else {
            m_part->PlayRun();
        }
    }

    m_stage->setScale(kStageScale);
    // The stage's origin, where the grill sits, lands at half the width and a third of the height:
    // (1280, 480) on a 2560 x 1440 view.
    m_stage->setPosition(visible.width * 0.5f, visible.height / 3.0f);
    if (vivav == nullptr) {
        // Without the player sprite there is nothing to watch: straight on to the splash.
        runAction(Scena::CallFunc::create(HandOver));
        return true;
    }

    if (Scena::FiniteTimeAction* run = vivav->CreateRunAnimation()) {
        m_runLoop = vivav->runAction(Scena::Repeat::create(run, kRunLoops));
        // Keeps the pointer valid for the script's stopAction even if the ten loops have already
        // run out and the action was dropped.
        if (m_runLoop != nullptr) {
            m_runLoop->retain();
        }
    }
    Scena::FiniteTimeAction* jump = Jump(*vivav);

    // Half the visible width in stage units: 2560 gives 1280 / 0.4 = 3200, which puts him on the
    // left edge and makes the run last 3200 / 750 = 4.27 s.
    const float edge = visible.width * 0.5f / kStageScale;
    vivav->setPosition(-edge, 0.0f);
    // Keeps him in front of the spikes, which join the stage later at the default order.
    vivav->setLocalZOrder(1);
    std::vector<Scena::FiniteTimeAction*> script{
        Scena::MoveTo::create(edge / kRunSpeed, kGrillStop), Scena::CallFunc::create([this, vivav] {
            if (m_runLoop != nullptr) {
                vivav->stopAction(m_runLoop);
            }
        })};
    if (Scena::FiniteTimeAction* win = vivav->CreateWinAnimation()) {
        script.push_back(win);
    }
    script.push_back(Scena::CallFunc::create([this] { FireGrill(); }));
    script.push_back(Scena::MoveTo::create(kStepSeconds, Scena::Vec2(0.0f, 0.0f)));
    script.push_back(Scena::DelayTime::create(kWaitSeconds));
    script.push_back(Scena::CallFunc::create([vivav] {
        vivav->HideShadow();
        const std::vector<std::string>& clips = Vivav2DConstants::m_spikeSfxClips;
        if (!clips.empty()) {
            AudioEngineEx::Get().PlayEffect(clips[static_cast<std::size_t>(EasyRandom::RandInt(
                                                0, static_cast<int>(clips.size()) - 1))],
                                            1.0f, 1.0f);
        }
    }));
    script.push_back(jump);
    if (m_curtain != nullptr) {
        // The sequence runs on the player sprite, so the fade is redirected to the curtain; the
        // hand-over still waits for it to end.
        script.push_back(Scena::TargetedAction::create(
            m_curtain, Scena::EaseIn::create(Scena::FadeIn::create(kCurtainSeconds), 3.0f)));
    }
    script.push_back(Scena::CallFunc::create(HandOver));
    vivav->runAction(Scena::Sequence::create(script));
    return true;
}

void ZUIPreloadIntro::FireGrill() {
    Scena::Animate* fire =
        AnimHelper::CreateAnimationFromFrameNames(kSpikeFrames, kSpikeFrameSeconds);
    m_spikes = CreateFrameSprite(kSpikeFrames.front());
    if (fire == nullptr || m_spikes == nullptr) {
        return;
    }
    const float grillHeight = m_grill != nullptr ? m_grill->getContentSize().height : 0.0f;
    m_stage->addChild(m_spikes);
    // Lines up the lower edges of two centre-anchored sprites: a grill 100 high and spikes 300
    // high give y = 100, and both reach down to -50.
    m_spikes->setPosition(0.0f, (m_spikes->getContentSize().height - grillHeight) * 0.5f);
    m_spikes->runAction(fire);
}
