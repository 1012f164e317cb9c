/*
 * Swaps the figure's picture and moves him between his usual parent and the pole. AddToPole notes
 * parent and z-order for RemoveFromPole to restore, and every change of pose first drops the front
 * picture. The spark is a child of the figure with an action of its own.
 */
#include "story/cutscenes/VivavSadWalk.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "story/cutscenes/CutsceneMoves.h"

#include <string>

namespace {

const std::string kFolder = "2D/cutscenes/pole_hit/";

} // namespace

VivavSadWalk* VivavSadWalk::create() {
    return Scena::createObject<VivavSadWalk>();
}

bool VivavSadWalk::init() {
    return initWithFile(kFolder + "sc_vivav_sad_walk.png");
}

void VivavSadWalk::ShowPicture(const char* file) {
    setTexture(kFolder + file);
}

void VivavSadWalk::DropFrontPicture() {
    // The front picture is the pole's child, not his, so it would stay behind on the pole when he
    // leaves.
    if (m_front != nullptr) {
        m_front->removeFromParentAndCleanup(true);
        m_front = nullptr;
    }
}

void VivavSadWalk::SetRunningWithFlyer() {
    DropFrontPicture();
    ShowPicture("sc_vivav_running_with_flyer.png");
}

void VivavSadWalk::SetSadWalkWave() {
    DropFrontPicture();
    ShowPicture("sc_vivav_sad_walk_wave.png");
}

void VivavSadWalk::AddToPole(Scena::Node* pole) {
    if (pole == nullptr) {
        return;
    }
    DropFrontPicture();
    // Held while he has no parent.
    retain();
    m_savedParent = getParent();
    m_savedZOrder = getLocalZOrder();
    // Without cleanup, so his running actions outlive the change of parent.
    removeFromParentAndCleanup(false);
    ShowPicture("sc_pole_hit_vivav_rear.png");
    m_front = Scena::Sprite::create(kFolder + "sc_pole_hit_vivav_front.png");
    pole->addChild(this);
    if (m_front != nullptr) {
        pole->addChild(m_front);
    }
    release();
    // Behind the pole's own picture, while the front picture keeps the default z-order 0 and is
    // drawn over it.
    setLocalZOrder(-1);
    CutsceneMoves::PlaceAt(*this, Scena::Vec2(104.797f, 105.53f));
    if (m_front != nullptr) {
        CutsceneMoves::PlaceAt(*m_front, Scena::Vec2(157.007f, 102.545f));
    }
}

void VivavSadWalk::RemoveFromPole() {
    DropFrontPicture();
    setLocalZOrder(m_savedZOrder);
    // With no parent to go back to, or already under it, the z-order alone is restored. His
    // texture stays the rear half until another picture is set.
    if (m_savedParent == nullptr || getParent() == m_savedParent || getParent() == nullptr) {
        return;
    }
    retain();
    removeFromParentAndCleanup(false);
    m_savedParent->addChild(this);
    release();
}

Scena::FiniteTimeAction* VivavSadWalk::GetSparkAnim() {
    m_spark = Scena::Sprite::create(kFolder + "sc_pole_sparks.png");
    if (m_spark == nullptr) {
        return Scena::DelayTime::create(0.0f);
    }
    CutsceneMoves::PlaceAt(*m_spark, Scena::Vec2(487.71f, 33.602f));
    m_spark->setScaleX(0.0f);
    m_spark->setOpacity(0);
    addChild(m_spark);
    // The callback compares against this copy, so a spark made by a later call is not forgotten
    // when this one ends. The action takes 0.266 s to pop and 0.5 s to fade, 0.766 s in all.
    Scena::Sprite* spark = m_spark;
    return Scena::Sequence::create(
        {Scena::Spawn::create({Scena::Sequence::create({Scena::ScaleTo::create(0.2f, 1.2f),
                                                        Scena::ScaleTo::create(0.066f, 1.0f)}),
                               Scena::EaseIn::create(Scena::FadeIn::create(0.1f), 2.0f)}),
         Scena::FadeOut::create(0.5f), CutsceneMoves::Call([this, spark] {
             if (m_spark == spark) {
                 m_spark = nullptr;
             }
         }),
         Scena::RemoveSelf::create()});
}
