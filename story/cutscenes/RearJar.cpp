/*
 * Builds a jar picture with a dummy sprite inside and gives out a float action that moves the
 * dummy while the jar stands still.
 */
#include "story/cutscenes/RearJar.h"

#include "engine/base/Ref.h"
#include "foundation/utilities/EasyRandom.h"
#include "story/cutscenes/CutsceneMoves.h"

#include <string>

using CutsceneMoves::PlaceAt;
using Scena::Vec2;

namespace {

const std::string kFolder = "2D/cutscenes/jar_gallery/";

} // namespace

RearJar* RearJar::create() {
    return Scena::createObject<RearJar>();
}

bool RearJar::init() {
    if (!initWithFile(kFolder + "sc_jar_rear.png")) {
        return false;
    }
    m_content = Scena::Sprite::create(kFolder + "sc_jar_dummy.png");
    if (m_content != nullptr) {
        addChild(m_content);
        PlaceAt(*m_content, Vec2(194.752f, 285.804f));
        // Drawn once for each jar, anywhere in a full turn, so jars side by side seldom show the
        // dummy at the same angle.
        m_content->setRotation(Zavediduver::EasyRandom::RandFloat(0.0f, 360.0f));
    }
    return true;
}

Scena::FiniteTimeAction* RearJar::GetFloatAnim() {
    return CutsceneMoves::FloatDownAndUp(m_content);
}
