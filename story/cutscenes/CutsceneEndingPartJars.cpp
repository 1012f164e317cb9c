/*
 * Builds the jar scene as one container of floor tiles, jars, a running figure and a carrying arm,
 * then hands out the action that sets it going. init makes every piece, and Play only assembles
 * moves from the pieces already there, so it belongs after init. Two motions add up: the container
 * slides left while the arm and the figure travel right inside it, which makes the floor and the
 * standing jars stream past. SetVivav swaps the figure in the arm's jar and touches nothing else.
 */
#include "story/cutscenes/CutsceneEndingPartJars.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/setpieces/NewPARTKivo2D.h"
#include "game/bosses/setpieces/PeopleJar.h"
#include "game/elements/tiles/RandomSpriteGetter.h"
#include "story/cutscenes/CutsceneMoves.h"
#include "ui/animation/AnimHelper.h"

using CutsceneMoves::Call;
using CutsceneMoves::On;
using Scena::Vec2;
using Zavediduver::EasyRandom;

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 10;
constexpr int kJarsInARow = 9;
constexpr float kJarSpacing = 400.0f;
// Sits between the rows at z 1 and 2 and those at 4 and 5, so the figure and the arm pass in front
// of the upper jars and behind the lower ones.
constexpr int kMachineZOrder = 3;

// The two moves are relative and cancel out, so each cycle ends at the height it began and the
// bobbing never drifts. One cycle lasts twice `seconds`.
Scena::Action* BobForever(float by, float seconds) {
    return Scena::RepeatForever::create(
        Scena::Sequence::create({Scena::MoveBy::create(seconds, Vec2(0.0f, by)),
                                 Scena::MoveBy::create(seconds, Vec2(0.0f, -by))}));
}

// The figure goes 30 to the right of where the jar put it.
void FillJar(PeopleJar& jar, Scena::Node* figure) {
    // A missing picture leaves the jar with whatever it held before.
    if (figure == nullptr) {
        return;
    }
    // The jar has to place the figure first, because the shift below is added to the position it
    // finds.
    jar.SetJarContent(figure);
    figure->setPositionX(figure->getPositionX() + 30.0f);
}

} // namespace

CutsceneEndingPartJars* CutsceneEndingPartJars::create() {
    return Scena::createObject<CutsceneEndingPartJars>();
}

// Only a failed base or container makes this fail. A missing tile, figure or jar picture is left
// out and the scene still builds.
bool CutsceneEndingPartJars::init() {
    if (!Node::init()) {
        return false;
    }
    m_container = Scena::Node::create();
    if (m_container == nullptr) {
        return false;
    }
    addChild(m_container);
    SetupTiles();
    SetupPART();
    SetupJars();
    SetupArm();
    // Comes after the setup calls so that the tree is already filled when the opacity setting is
    // applied to it.
    AnimHelper::CascadeOpacity(this);
    return true;
}

void CutsceneEndingPartJars::SetupTiles() {
    for (int i = 0; i < kColumns; ++i) {
        for (int j = 0; j < kRows; ++j) {
            Scena::Sprite* tile = Scena::Sprite::createWithSpriteFrameName(
                RandomSpriteGetter::GetFloorFrameByPhase(4));
            if (tile == nullptr) {
                continue;
            }
            // A quarter turn keeps a tile inside its cell only if the picture is square.
            tile->setRotation(EasyRandom::RandRightAngleRotation());
            const Scena::Size size = tile->getContentSize();
            // The step is the tile's own size, so the grid closes without gaps only while the
            // floor frames share one size. With a 100 x 100 tile, i = 2 and j = 1 give (200, 100).
            tile->setPosition(static_cast<float>(i) * size.width,
                              static_cast<float>(j) * size.height);
            m_container->addChild(tile);
        }
    }
}

void CutsceneEndingPartJars::SetupPART() {
    m_part = NewPARTKivo2D::create();
    if (m_part == nullptr) {
        // m_part stays null here, and Play then leaves out its strand.
        return;
    }
    m_container->addChild(m_part, kMachineZOrder);
    m_part->setPosition(600.0f, 750.0f);
    m_part->setScale(1.2f);
    m_part->SetLeftArm(NewPARTKivo2D::Long);
    m_part->SetRightArm(NewPARTKivo2D::Long);
    m_part->SetLeftEye(PARTEye::Bulb);
    m_part->SetRightEye(PARTEye::Bulb);
    m_part->SetBrow(NewPARTKivo2D::Happy);
    m_part->SetMouth(NewPARTKivo2D::O);
    m_part->FaceRight();
    m_part->PlayRun();
}

void CutsceneEndingPartJars::SetupJars() {
    struct Row {
        Vec2 first;
        int z;
    };
    // Every second row starts 200 further right, half the jar spacing, so neighbouring rows are
    // staggered. Lower rows get a higher z and overlap the ones above them.
    for (const Row& row : {Row{{1000.0f, 1200.0f}, 1}, Row{{1200.0f, 1000.0f}, 2},
                           Row{{1000.0f, 400.0f}, 4}, Row{{1200.0f, 200.0f}, 5}}) {
        for (int k = 0; k < kJarsInARow; ++k) {
            // For k = 8 the offset is 3200, so a row starting at x 1000 ends at 4200.
            CreateJar(row.first + Vec2(static_cast<float>(k) * kJarSpacing, 0.0f), row.z);
        }
    }
}

// Returns null if the jar can't be made; a missing figure picture only leaves the jar empty. The
// jar is added to the container before it is returned.
PeopleJar* CutsceneEndingPartJars::CreateJar(const Vec2& position, int z) {
    PeopleJar* jar = PeopleJar::create();
    if (jar == nullptr) {
        return nullptr;
    }
    if (Scena::Sprite* dude = Scena::Sprite::createWithSpriteFrameName("people_jar_dude.png")) {
        dude->setRotation(EasyRandom::RandFloat(-180.0f, 180.0f));
        FillJar(*jar, dude);
    }
    m_container->addChild(jar, z);
    jar->setPosition(position);
    return jar;
}

void CutsceneEndingPartJars::SetupArm() {
    m_arm = Scena::Sprite::createWithSpriteFrameName("Arm_Slam_5.png");
    m_armJar = PeopleJar::create();
    if (m_arm == nullptr || m_armJar == nullptr) {
        return;
    }
    // This figure stays where the jar puts it, without the shift that FillJar adds.
    m_armJar->SetJarContent(Scena::Sprite::createWithSpriteFrameName("viz_float.png"));
    m_armJar->RemoveShadow();
    // As a child of the arm the jar travels with it, and z -1 draws it behind the arm.
    m_arm->addChild(m_armJar, -1);
    m_armJar->setPosition(311.0f, 0.0f);
    m_container->addChild(m_arm, kMachineZOrder);
    m_arm->setPosition(1000.0f, 1150.0f);
    // The endless bobs run on their own here rather than inside Play's action, which has to finish
    // for a sequence to move on.
    m_arm->runAction(BobForever(10.0f, 0.2f));
    m_armJar->runAction(BobForever(15.0f, 0.3f));
}

// If the picture is missing, the jar keeps the figure from SetupArm.
void CutsceneEndingPartJars::SetVivav() {
    if (m_armJar != nullptr) {
        FillJar(*m_armJar, Scena::Sprite::createWithSpriteFrameName("vivav_float.png"));
    }
}

// Nothing moves until the caller runs the returned action. The container goes 1000 left while the
// arm goes 2000 right inside it, so the arm gains 1000 on the screen side.
Scena::FiniteTimeAction* CutsceneEndingPartJars::Play() {
    std::vector<Scena::FiniteTimeAction*> strands = {
        On(m_container, Scena::MoveBy::create(9.0f, Vec2(-1000.0f, 0.0f)))};
    if (m_arm != nullptr) {
        strands.push_back(On(m_arm, Scena::MoveBy::create(9.0f, Vec2(2000.0f, 0.0f))));
    }
    if (m_part != nullptr) {
        NewPARTKivo2D* part = m_part;
        // The steps last 1 + 1 + 1 + 1 + 5 = 9 s, matching the other strands; change one and the
        // rest must follow. The figure goes from x 600 to 1000, back to 800 and on to 2800 within
        // the container.
        strands.push_back(
            On(part, Scena::Sequence::create(
                         {Scena::MoveBy::create(1.0f, Vec2(400.0f, 0.0f)), Call([part] {
                              part->SetLeftArm(NewPARTKivo2D::Waist);
                              part->SetRightArm(NewPARTKivo2D::Waist);
                              part->SetLeftEye(PARTEye::SemiClosed);
                              part->SetRightEye(PARTEye::SemiClosed);
                              part->SetBrow(NewPARTKivo2D::DoubleWavy);
                              part->SetMouth(NewPARTKivo2D::V);
                          }),
                          Scena::DelayTime::create(1.0f), Call([part] { part->FaceLeft(); }),
                          Scena::MoveBy::create(1.0f, Vec2(-200.0f, 0.0f)),
                          Scena::DelayTime::create(1.0f), Call([part] {
                              part->FaceRight();
                              part->SetLeftArm(NewPARTKivo2D::Long);
                              part->SetRightArm(NewPARTKivo2D::Long);
                              part->SetLeftEye(PARTEye::SemiClosed);
                              part->SetRightEye(PARTEye::SemiClosed);
                              part->SetBrow(NewPARTKivo2D::Wavy);
                              part->SetMouth(NewPARTKivo2D::O);
                          }),
                          Scena::MoveBy::create(5.0f, Vec2(2000.0f, 0.0f))})));
    }
    return Scena::Spawn::create(strands);
}
