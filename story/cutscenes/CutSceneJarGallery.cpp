/*
 * Builds and animates six rear jars, a centre light and a front jar. CutScenePart calls
 * BuildAssets to make the nodes, and PlaceBuilt holds the places that both the build and Set1 use.
 * Set2 prepares the start of Play0To1: the action moves the front jar by a relative distance and
 * fades the light in, so the jar lands in its spot only when Set2 has run before it. Play0To1 only
 * builds the action; the caller runs it.
 */
#include "story/cutscenes/CutSceneJarGallery.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "story/cutscenes/CutSceneAssets.h"
#include "story/cutscenes/CutsceneMoves.h"
#include "story/cutscenes/FrontJar.h"
#include "story/cutscenes/RearJar.h"

using CutsceneMoves::On;
using CutsceneMoves::PlaceAt;
using Scena::Vec2;

namespace {

const std::string kFolder = "2D/cutscenes/jar_gallery/";
// Left to right; the front jar's corner at x = 823 falls in the gap between the third (345) and
// the fourth (1379).
const std::array<Vec2, 6> kRearJarCorners = {Vec2(-377.27f, 393.565f), Vec2(-34.524f, 238.948f),
                                             Vec2(344.813f, 148.163f), Vec2(1378.82f, 111.208f),
                                             Vec2(1743.94f, 238.58f),  Vec2(2075.75f, 364.243f)};
const Vec2 kFrontJarCorner{823.059f, 0.0f};
const Vec2 kCentreLightCorner{610.516f, -41.0f};
constexpr int kFloats = 4;

} // namespace

CutSceneJarGallery* CutSceneJarGallery::create() {
    return Scena::createObject<CutSceneJarGallery>();
}

CutSceneJarGallery::CutSceneJarGallery()
    : CutScenePart(kFolder, CutSceneAssets::g_cutsceneJarGalleryAssets) {}

void CutSceneJarGallery::BuildAssets() {
    // The reference writes each new jar into its slot. No child is added until every jar and
    // picture exists.
    for (RearJar*& jar : m_rearJars) {
        jar = RearJar::create();
        if (jar == nullptr) {
            return;
        }
    }
    Scena::Sprite* background = Scena::Sprite::create(PathOf("sc_jar_gallery_bg.png"));
    m_frontJar = FrontJar::create();
    m_centreLight = Scena::Sprite::create(PathOf("sc_jar_center_light.png"));
    if (background == nullptr || m_frontJar == nullptr || m_centreLight == nullptr) {
        return;
    }
    addChild(background);
    // The outer jars first, so the inner ones stand in front of them.
    for (const std::size_t jar : {0u, 5u, 1u, 4u, 2u, 3u}) {
        addChild(m_rearJars[jar]);
    }
    addChild(m_centreLight);
    addChild(m_frontJar);
    PlaceAt(*background, Vec2());
    PlaceBuilt();
    m_frontJar->SetVivav();
}

void CutSceneJarGallery::PlaceBuilt() {
    for (std::size_t i = 0; i < m_rearJars.size(); ++i) {
        PlaceAt(*m_rearJars[i], kRearJarCorners[i]);
    }
    PlaceAt(*m_frontJar, kFrontJarCorner);
    PlaceAt(*m_centreLight, kCentreLightCorner);
}

void CutSceneJarGallery::Set1() {
    if (!IsLoaded()) {
        return;
    }
    PlaceBuilt();
    m_frontJar->SetViz();
}

void CutSceneJarGallery::Set2() {
    if (!IsLoaded()) {
        return;
    }
    // One frame height up: the drop of 1440 in Play0To1 brings the corner from y = 1440 to 0, its
    // built place.
    PlaceAt(*m_frontJar, Vec2(kFrontJarCorner.x, 1440.0f));
    m_centreLight->setOpacity(0);
}

Scena::FiniteTimeAction* CutSceneJarGallery::Play0To1() {
    if (!IsLoaded()) {
        return Scena::DelayTime::create(0.0f);
    }
    // The first strand takes 0.2 + 2.0 + 0.2 = 2.4 s: light, drop, then glow once the jar has
    // landed. The floats run beside it from the start.
    std::vector<Scena::FiniteTimeAction*> strands = {
        Scena::Sequence::create(
            {On(m_centreLight, Scena::FadeIn::create(0.2f)),
             On(m_frontJar,
                Scena::EaseOut::create(Scena::MoveBy::create(2.0f, Vec2(0.0f, -1440.0f)), 3.0f)),
             On(m_frontJar->GetGlow(), Scena::FadeIn::create(0.2f))}),
        Scena::Repeat::create(m_frontJar->GetFloatAnim(), kFloats)};
    for (RearJar* jar : m_rearJars) {
        strands.push_back(Scena::Repeat::create(jar->GetFloatAnim(), kFloats));
    }
    return Scena::Spawn::create(strands);
}
