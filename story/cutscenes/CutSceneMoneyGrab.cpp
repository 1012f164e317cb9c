/*
 * Pans across a wide picture by moving one container that holds the background, bag, cloud and
 * tank. BuildAssets and Set1 share PlaceBuilt for the starting places, and Set1 also shifts the
 * container to the pan's start. Play0To1 moves the container, tank and cloud by relative
 * distances, so Set1 has to come before each run; the bag alone goes to an absolute point.
 */
#include "story/cutscenes/CutSceneMoneyGrab.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "story/cutscenes/CutSceneAssets.h"
#include "story/cutscenes/CutsceneMoves.h"
#include "story/cutscenes/VizLargeTank.h"

using CutsceneMoves::On;
using CutsceneMoves::PlaceAt;
using Scena::Vec2;

namespace {

const std::string kFolder = "2D/cutscenes/money_grab/";
const Vec2 kMoneyBagCorner{2690.9f, 404.379f};
const Vec2 kCloudCorner{858.0f, -276.0f};
constexpr float kCloudScale = 1.5f;

} // namespace

CutSceneMoneyGrab* CutSceneMoneyGrab::create() {
    return Scena::createObject<CutSceneMoneyGrab>();
}

CutSceneMoneyGrab::CutSceneMoneyGrab()
    : CutScenePart(kFolder, CutSceneAssets::g_cutsceneMoneyGrabAssets) {}

void CutSceneMoneyGrab::BuildAssets() {
    m_container = Scena::Node::create();
    m_background = Scena::Sprite::create(PathOf("sc_money_grab_bg.png"));
    m_cloud = Scena::Sprite::create(PathOf("sc_money_grab_cloud.png"));
    m_moneyBag = Scena::Sprite::create(PathOf("sc_vivav_money_bag.png"));
    m_tank = VizLargeTank::create();
    if (m_container == nullptr || m_background == nullptr || m_cloud == nullptr ||
        m_moneyBag == nullptr || m_tank == nullptr) {
        return;
    }
    addChild(m_container);
    // Children added later are drawn over earlier ones: bag over background, then cloud, then
    // tank. The explicit list type turns the differing pointer types into Node pointers.
    for (Scena::Node* node :
         std::initializer_list<Scena::Node*>{m_background, m_moneyBag, m_cloud, m_tank}) {
        m_container->addChild(node);
    }
    PlaceBuilt();
}

void CutSceneMoneyGrab::PlaceBuilt() {
    PlaceAt(*m_background, Vec2());
    PlaceAt(*m_tank, Vec2(2557.53f, -685.45f));
    m_moneyBag->setScale(1.0f);
    PlaceAt(*m_moneyBag, kMoneyBagCorner);
    m_cloud->setScale(kCloudScale);
    m_cloud->setOpacity(0);
    PlaceAt(*m_cloud, kCloudCorner);
}

void CutSceneMoneyGrab::Set1() {
    if (!IsLoaded()) {
        return;
    }
    // The pan in Play0To1 adds 200 and then 1500 to this x, so it ends at 0 with the picture's
    // left edge at the frame's.
    m_container->setPosition(-1700.0f, 0.0f);
    PlaceBuilt();
}

Scena::FiniteTimeAction* CutSceneMoneyGrab::Play0To1() {
    if (!IsLoaded()) {
        return Scena::DelayTime::create(0.0f);
    }
    // The shrunk bag's bottom-left corner ends at (649, 712): its centre is a quarter of its
    // size beyond.
    const Scena::Size bag = m_moneyBag->getContentSize();
    // A bag of 400 x 200 would end with its centre at (649 + 100, 712 + 50) = (749, 762).
    const Vec2 bagEnd = Vec2(649.0f, 712.0f) + Vec2(bag.width / 4.0f, bag.height / 4.0f);
    // Two legs of 2 s. The tank's own 100 adds to the container's 1700: its corner goes from
    // 2557.53 - 1700 = 857.53 in the frame to 2657.53, past the right edge at 2560.
    Scena::FiniteTimeAction* pan = Scena::Sequence::create(
        {Scena::Spawn::create(
             {On(m_tank, Scena::MoveBy::create(2.0f, Vec2(100.0f, 0.0f))),
              On(m_container,
                 Scena::EaseIn::create(Scena::MoveBy::create(2.0f, Vec2(200.0f, 0.0f)), 2.0f))}),
         Scena::Spawn::create(
             {On(m_container,
                 Scena::EaseIn::create(Scena::MoveBy::create(2.0f, Vec2(1500.0f, 0.0f)), 1.5f)),
              On(m_moneyBag, Scena::Spawn::create({Scena::ScaleTo::create(2.0f, 0.5f),
                                                   Scena::MoveTo::create(2.0f, bagEnd),
                                                   CutsceneMoves::Bobs(4, 0.25f, 3.0f)})),
              On(m_cloud,
                 Scena::Spawn::create(
                     {Scena::FadeIn::create(1.0f),
                      Scena::EaseOut::create(Scena::MoveBy::create(2.0f, Vec2(-1000.0f, 100.0f)),
                                             2.0f),
                      Scena::EaseOut::create(Scena::ScaleTo::create(2.0f, 1.0f), 2.0f)}))})});
    return Scena::Spawn::create({m_tank->CreateAnim(), pan});
}
