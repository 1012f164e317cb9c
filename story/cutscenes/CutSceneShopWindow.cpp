/*
 * Builds a shop front inside one container node and tells the scene by scaling and moving that
 * container, so that the pictures keep their places while the view zooms and pans. `BuildAssets`
 * makes the tree, and the `Set` methods put the container at a framing at once. `Play0To1` and
 * `PlayTrailer` return chains that travel between framings and end by changing Vivav's face. Both
 * need the part loaded and otherwise return an empty delay. The chains move Vivav by an offset,
 * and the `Set` methods touch nothing but the container, so they leave her step and her face as
 * they are.
 */
#include "story/cutscenes/CutSceneShopWindow.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Scene.h"
#include "story/cutscenes/CutSceneAssets.h"
#include "story/cutscenes/CutsceneMoves.h"
#include "story/cutscenes/VivavWindowLean.h"

using CutsceneMoves::Call;
using CutsceneMoves::On;
using CutsceneMoves::PlaceAt;
using CutsceneMoves::PlaySound;
using Scena::Vec2;

namespace {

const std::string kFolder = "2D/cutscenes/shop_window/";
// The yellow star is one of the dizzy face's pictures.
const std::string kStarFolder = "2D/cutscenes/large_face/";
// Container positions, each meant for one scale: a point p of the container shows at position +
// scale * p. With `kFraming2` and scale 0.525 the window's corner (-714.33, -1908.7) lands near
// (-325, -472). Changing a scale without its position shifts the whole picture.
const Vec2 kFraming1{-1450.0f, 500.0f};
const Vec2 kFraming2{50.0f, 530.0f};
const Vec2 kFraming3{-1300.0f, 1770.0f};
const Vec2 kCloseUp{-1500.0f, 2170.0f};
// Shared by the preloading and by the two star bursts of `Play0To1`, so that the file loaded early
// is the file played.
constexpr const char* kTwinkle = "sound/cutscene/twinkle.mp3";

} // namespace

CutSceneShopWindow* CutSceneShopWindow::create() {
    return Scena::createObject<CutSceneShopWindow>();
}

CutSceneShopWindow::CutSceneShopWindow()
    : CutScenePart(kFolder, CutSceneAssets::g_cutsceneShopWindowAssets) {}

void CutSceneShopWindow::PreloadAudio() {
    // The squeak and duck paths are written out again in `Play0To1`; a path changed in one place
    // needs the same change in the other.
    for (const char* sound : {"sound/cutscene/squeak.mp3", "sound/cutscene/duck.mp3", kTwinkle}) {
        AudioEngineEx::Preload(sound);
    }
}

void CutSceneShopWindow::BuildAssets() {
    m_container = Scena::Node::create();
    m_window = Scena::Node::create();
    if (m_container == nullptr || m_window == nullptr) {
        return;
    }
    Scena::Sprite* bottomLeft = Scena::Sprite::create(PathOf("sc_shop_window_bg_bl.png"));
    Scena::Sprite* topLeft = Scena::Sprite::create(PathOf("sc_shop_window_bg_tl.png"));
    Scena::Sprite* topRight = Scena::Sprite::create(PathOf("sc_shop_window_bg_tr.png"));
    Scena::Sprite* bottomRight = Scena::Sprite::create(PathOf("sc_shop_window_bg_br.png"));
    if (bottomLeft == nullptr || topLeft == nullptr || topRight == nullptr ||
        bottomRight == nullptr) {
        return;
    }
    for (Scena::Sprite* tile : {bottomLeft, topLeft, topRight, bottomRight}) {
        m_window->addChild(tile);
    }
    // The bottom-left tile sets both seams: the others start at its width, its height or both. The
    // tiles meet without gap or overlap as long as the top-left one is as wide and the
    // bottom-right one as tall as this one.
    const Scena::Size corner = bottomLeft->getContentSize();
    PlaceAt(*bottomLeft, Vec2());
    PlaceAt(*topLeft, Vec2(0.0f, corner.height));
    PlaceAt(*topRight, Vec2(corner.width, corner.height));
    PlaceAt(*bottomRight, Vec2(corner.width, 0.0f));
    const Scena::Size top = topRight->getContentSize();
    // Size and anchor come before `PlaceAt` below, because where a node's corner falls depends on
    // both.
    m_window->setContentSize(Scena::Size(corner.width + top.width, corner.height + top.height));
    m_window->setAnchorPoint(Vec2(0.5f, 0.5f));

    Scena::LayerColor* wall = Scena::LayerColor::create({154, 202, 198, 255}, 4400.0f, 3130.0f);
    if (wall != nullptr) {
        m_container->addChild(wall, -2);
    }
    PlaceAt(*m_window, Vec2(-714.33f, -1908.7f));
    m_container->addChild(m_window);
    addChild(m_container);

    // The container is already in the part here, so if Vivav or Viz can't be made the wall and the
    // window still show, without the lights and the flip display.
    m_vivav = VivavWindowLean::create();
    m_viz = Scena::Sprite::create(PathOf("sc_viz_large_window.png"));
    if (m_vivav == nullptr || m_viz == nullptr) {
        return;
    }
    PlaceAt(*m_vivav, Vec2(-66.06f, -523.82f));
    if (wall != nullptr) {
        wall->setPosition(-606.85f, -788.58f);
    }
    m_vivav->CreateFace(PathOf("sc_vivav_window_face_happy.png"), Vec2(596.268f, 725.222f), 1);
    m_container->addChild(m_vivav, -1);
    // Viz is placed from Vivav's position, so this has to follow her `PlaceAt`; moving her there
    // moves Viz along. At z -2 Viz is drawn behind Vivav at -1, and both behind the window at 0.
    m_viz->setPosition(m_vivav->getPosition() + Vec2(1727.0f, 300.0f));
    m_container->addChild(m_viz, -2);

    Scena::Node* lights = Scena::Node::create();
    Scena::Sprite* lightBottom = Scena::Sprite::create(PathOf("sc_shop_light_bottom.png"));
    Scena::Sprite* lightTop = Scena::Sprite::create(PathOf("sc_shop_light_top.png"));
    if (lights != nullptr && lightBottom != nullptr && lightTop != nullptr) {
        lights->addChild(lightBottom);
        lights->addChild(lightTop);
        PlaceAt(*lightBottom, Vec2());
        // The top light stands on the bottom one, left edges aligned. With a top of 200 x 100 on a
        // bottom 300 tall, its centre is (100, 350) and the group's size becomes 200 x 400; the
        // group's width is thus the top picture's.
        const Scena::Size topSize = lightTop->getContentSize();
        lightTop->setPosition(topSize.width / 2.0f,
                              lightBottom->getContentSize().height + topSize.height / 2.0f);
        lights->setContentSize(Scena::Size(lightTop->getPositionX() + topSize.width / 2.0f,
                                           lightTop->getPositionY() + topSize.height / 2.0f));
        lights->setAnchorPoint(Vec2(0.5f, 0.5f));
        PlaceAt(*lights, Vec2(1600.0f, -2235.0f));
        m_container->addChild(lights);
    }
    if (Scena::Sprite* flip = Scena::Sprite::create(PathOf("sc_flip_bruh_with_stand.png"))) {
        PlaceAt(*flip, Vec2(1918.49f, -1908.5f));
        m_container->addChild(flip);
    }
}

void CutSceneShopWindow::Frame(float scale, const Vec2& position) {
    if (!IsLoaded()) {
        return;
    }
    m_container->setScale(scale);
    m_container->setPosition(position);
}

void CutSceneShopWindow::Set1() {
    // `Play0To1` repeats the scales of these three framings as literals, so the instant framing
    // and the animated one have to be changed together.
    Frame(0.82f, kFraming1);
}

void CutSceneShopWindow::Set2() {
    Frame(0.525f, kFraming2);
}

void CutSceneShopWindow::Set3() {
    Frame(0.96f, kFraming3);
}

Scena::FiniteTimeAction* CutSceneShopWindow::FrameOver(float seconds, float scale,
                                                       const Vec2& position) {
    // Scale and position run side by side for the same time, so the view arrives at its framing in
    // one motion. There is no loading check here: the callers make theirs before they ask for this
    // action.
    return On(m_container, Scena::Spawn::create({Scena::ScaleTo::create(seconds, scale),
                                                 Scena::MoveTo::create(seconds, position)}));
}

void CutSceneShopWindow::ShowSadFace() {
    // The sad picture has its own corner, about 51 right of and 82 above the happy one's, so
    // picture and corner belong together.
    m_vivav->CreateFace(PathOf("sc_vivav_window_face_sad.png"), Vec2(647.104f, 807.667f), 1);
}

Scena::FiniteTimeAction* CutSceneShopWindow::CreateBruhStars() {
    const std::vector<Vec2> centres = {{2350.0f, 0.0f},     {2919.0f, -122.0f}, {3388.0f, 158.0f},
                                       {3143.0f, 353.0f},   {2934.0f, 511.0f},  {3121.0f, 821.0f},
                                       {3496.0f, 1045.0f},  {3922.0f, 1391.0f}, {4217.0f, 1110.0f},
                                       {4527.0f, 720.0f},   {3987.0f, 555.0f},  {4397.0f, 288.0f},
                                       {4571.0f, -122.57f}, {4751.0f, -374.0f}};
    // The divisor 14 is the number of centres above; adding or removing a centre calls for the
    // same change here.
    return CutsceneMoves::TwinkleStars(*m_container, PathOf("sc_white_sparkle.png"), centres, 0,
                                       {0.15f / 14.0f, 3, 0.2f, 0.15f, 0.7f, 0.1f});
}

Scena::FiniteTimeAction* CutSceneShopWindow::CreateVivavStars() {
    const std::vector<Vec2> centres = {
        {79.0f, 764.0f}, {338.0f, 1153.0f}, {1586.0f, 1045.0f}, {1607.0f, 720.0f}};
    return CutsceneMoves::TwinkleStars(*m_container, kStarFolder + "sc_yellow_star.png", centres,
                                       -1, {0.1f, 5, 0.15f, 0.1f, 0.5f, 0.05f});
}

Scena::FiniteTimeAction* CutSceneShopWindow::Play0To1() {
    if (!IsLoaded()) {
        // A delay of no length instead of null, so a caller can put the result into a longer chain
        // unchecked.
        return Scena::DelayTime::create(0.0f);
    }
    Scena::FiniteTimeAction* sparkles = CreateBruhStars();
    Scena::FiniteTimeAction* stars = CreateVivavStars();
    // The fixed steps add up to 4.05 s, and the two star bursts fill the rest. The ease squares
    // the time, so halfway through her 0.1 s Vivav has gone 50 of her 200. The last spawn changes
    // the face as the final zoom starts, not after it. The callback holds `this`, so the part must
    // outlive the chain.
    return Scena::Sequence::create(
        {PlaySound("sound/cutscene/squeak.mp3"),
         On(m_vivav, Scena::EaseIn::create(Scena::MoveBy::create(0.1f, Vec2(200.0f, 0.0f)), 2.0f)),
         Scena::DelayTime::create(0.5f), FrameOver(0.2f, 0.82f, kFraming1), PlaySound(kTwinkle),
         sparkles, FrameOver(0.2f, 0.525f, kFraming2), PlaySound(kTwinkle), stars,
         Scena::DelayTime::create(0.5f), FrameOver(0.25f, 1.2f, kCloseUp),
         PlaySound("sound/cutscene/duck.mp3"), Scena::DelayTime::create(0.4f),
         FrameOver(0.2f, 0.96f, kFraming3), Scena::DelayTime::create(1.5f),
         Scena::Spawn::create({FrameOver(0.2f, 1.0f, Vec2()), Call([this] { ShowSadFace(); })})});
}

Scena::FiniteTimeAction* CutSceneShopWindow::PlayTrailer() {
    if (!IsLoaded()) {
        return Scena::DelayTime::create(0.0f);
    }
    // Viz starts bobbing at this call and isn't part of the returned chain, so delaying or
    // dropping that chain doesn't hold the bobbing back.
    m_viz->runAction(CutsceneMoves::Bobs(10, 1.0f, 1.0f));
    Scena::FiniteTimeAction* sparkles = CreateBruhStars();
    return Scena::Sequence::create(
        {Scena::DelayTime::create(1.0f),
         Scena::Spawn::create(
             {On(m_vivav,
                 Scena::EaseIn::create(Scena::MoveBy::create(0.1f, Vec2(200.0f, 0.0f)), 2.0f)),
              sparkles}),
         FrameOver(0.25f, 1.2f, kCloseUp), Scena::DelayTime::create(0.4f),
         FrameOver(0.2f, 0.96f, kFraming3), Scena::DelayTime::create(1.0f),
         Scena::Spawn::create({FrameOver(0.2f, 1.0f, Vec2()), Call([this] { ShowSadFace(); })})});
}
