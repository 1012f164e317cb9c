/*
 * Builds the jar as a stack of child sprites over its own picture, in the order content, glow,
 * centre shine, shine. init leaves the content without a picture, so SetVivav or SetViz has to run
 * before the jar holds anyone.
 */
#include "story/cutscenes/FrontJar.h"

#include "engine/base/Ref.h"
#include "story/cutscenes/CutsceneMoves.h"

#include <string>

using CutsceneMoves::PlaceAt;
using Scena::Vec2;

namespace {

const std::string kFolder = "2D/cutscenes/jar_gallery/";

} // namespace

FrontJar* FrontJar::create() {
    return Scena::createObject<FrontJar>();
}

bool FrontJar::init() {
    if (!initWithFile(kFolder + "sc_jar_center.png")) {
        return false;
    }
    m_content = Scena::Sprite::create();
    m_glow = Scena::Sprite::create(kFolder + "sc_center_jar_glow.png");
    Scena::Sprite* centreShine = Scena::Sprite::create(kFolder + "sc_jar_center_shine.png");
    Scena::Sprite* shine = Scena::Sprite::create(kFolder + "sc_jar_shine.png");
    if (m_content == nullptr || m_glow == nullptr || centreShine == nullptr || shine == nullptr) {
        return false;
    }
    addChild(m_content);
    addChild(m_glow);
    PlaceAt(*m_glow, Vec2(-126.79f, -33.5f));
    // Invisible from the start; the glow shows once its opacity is raised through GetGlow.
    m_glow->setOpacity(0);
    addChild(centreShine);
    PlaceAt(*centreShine, Vec2(516.637f, 66.351f));
    addChild(shine);
    PlaceAt(*shine, Vec2(264.311f, 294.587f));
    return true;
}

void FrontJar::SetVivav() {
    // The picture goes in before the placing, since the corner is reckoned from the picture's
    // size. Viz has another corner of his own.
    m_content->setTexture(kFolder + "sc_jar_vivav.png");
    PlaceAt(*m_content, Vec2(311.846f, 226.933f));
}

void FrontJar::SetViz() {
    m_content->setTexture(kFolder + "sc_jar_viz.png");
    PlaceAt(*m_content, Vec2(280.725f, 217.506f));
}

Scena::FiniteTimeAction* FrontJar::GetFloatAnim() {
    return CutsceneMoves::FloatDownAndUp(m_content);
}
