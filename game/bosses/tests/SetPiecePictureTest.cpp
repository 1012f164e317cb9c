// The set pieces drawn offscreen as a floor shows them, at a few moments of their loops, with
// probes of what must be on screen; each frame is also written out to be looked at.
#include "game/bosses/setpieces/P3MachineSystem.h"
#include "game/bosses/setpieces/P4TransformMachineSystem.h"
#include "game/bosses/setpieces/SetPieceCreators.h"
#include "game/bosses/setpieces/NewPARTKivo2D.h"
#include "game/elements/setpieces/LobbyWaterFountain.h"
#include "game/elements/tests/SetPieceTestFixture.h"

#include "game/elements/setpieces/FountainStream.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/level/elements/CombinedElement.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using SetPieceTesting::SetPieceTest;
using Scena::Testing::near;
using Scena::Testing::pixelAt;

// Lets set pieces play for a fixed time, draws the scene into an image and checks the colour of
// chosen pixels. Probe points are given in a node's own coordinates and converted to world space,
// so they follow the position and scale of whatever holds the node. IsBeltSurface and Drawn decide
// what a pixel shows. The last test probes no pixels and compares node counts over time instead.
class SetPiecePictureTest : public SetPieceTest {};

// The belt surface between its rims: its colour, or a stripe scrolling over it.
bool IsBeltSurface(const Scena::Color4B& pixel) {
    // The stripe gets a much wider tolerance than the plain surface, 40 against 12.
    return near(pixel, {108, 125, 132, 255}, 12) || near(pixel, {250, 200, 50, 255}, 40);
}

TEST_F(SetPiecePictureTest, TheFactoryMachineShowsItsBeltsArmsAndItems) {
    P3MachineSystem* machine = P3MachineSystem::create(160.0f, {6, 3}, SetPieces::kP3FactoryLayout);
    Scena::Sprite* container = SetPieces::WrapInContainer(machine);
    SetPieces::ScaledContainerMediator(container);
    container->setPosition(256.0f, 128.0f);
    m_map->addChild(container);
    // The machine was made directly and not by a creator, so the test has to start it itself.
    machine->Run();

    // Before the first item is out, both belts show their surface on every middle piece.
    runFor(0.5f, kFrame);
    Scena::Image frame = Draw(512, 256);
    Keep(frame, "p3_factory_0_5s");
    // The points are in the machine's own coordinates, with the lower belt at y 80 and the upper
    // one at y 400.
    for (const Scena::Vec2 cell : {Scena::Vec2(280, 80), Scena::Vec2(400, 80), Scena::Vec2(560, 80),
                                   Scena::Vec2(720, 80), Scena::Vec2(280, 400), Scena::Vec2(720, 400)}) {
        // Stripes and their outlines cross the row; most of it is the surface.
        int surface = 0;
        // Eleven samples from -50 to 50 in steps of 10, of which six, a bare majority, must be
        // belt.
        for (float dx = -50.0f; dx <= 50.0f; dx += 10.0f) {
            surface += IsBeltSurface(pixelAt(frame, machine->convertToWorldSpace(cell + Scena::Vec2(dx, 0)))) ? 1 : 0;
        }
        EXPECT_GE(surface, 6) << "at " << cell.x << ", " << cell.y;
    }

    // Later the items ride both belts; the picture is kept to be looked at.
    runFor(9.5f, kFrame);
    frame = Draw(512, 256);
    Keep(frame, "p3_factory_10s");
    int covered = 0;
    // Takes 46 samples along the upper belt, from x 180 to 630. Each one that has neither belt
    // colour counts as covered, and one is enough.
    for (float x = 180.0f; x < 640.0f; x += 10.0f) {
        covered += IsBeltSurface(pixelAt(frame, machine->convertToWorldSpace({x, 400.0f}))) ? 0 : 1;
    }
    EXPECT_GT(covered, 0) << "nothing on the upper belt";
}

// Whether the frame shows something other than the cleared background there.
bool Drawn(const Scena::Image& frame, const Scena::Vec2& world) {
    const Scena::Color4B pixel = pixelAt(frame, world);
    // The sum of the three channels is compared and alpha is ignored. A pixel of (10, 10, 10) adds
    // up to 30 and still counts as background, while (11, 10, 10) counts as drawn, so a probe has
    // to aim at a part that is not nearly black.
    return pixel.r + pixel.g + pixel.b > 30;
}

TEST_F(SetPiecePictureTest, PARTStandsOnItsTreadsAndHoversAboveThem) {
    NewPARTKivo2D* part = NewPARTKivo2D::create();
    m_map->addChild(part);
    part->setPosition(128.0f, 128.0f);
    part->setScale(1.5f);
    part->PlayRun();
    runFor(0.5f, kFrame);
    Scena::Image frame = Draw(256, 256);
    Keep(frame, "part_run");
    // The body's centre is converted by the body itself, so the probe follows any movement the run
    // gives it.
    const Scena::Vec2 body = part->GetBody()->convertToWorldSpace(
        {part->GetBody()->getContentSize().width * 0.5f, part->GetBody()->getContentSize().height * 0.5f});
    EXPECT_TRUE(Drawn(frame, body));
    EXPECT_TRUE(Drawn(frame, part->GetTreadFront()->convertToWorldSpace({10.0f, 5.0f})));

    part->SetLeftArm(NewPARTKivo2D::Raise);
    part->SetRightArm(NewPARTKivo2D::Raise);
    part->SetMouth(NewPARTKivo2D::SmileTeeth);
    // The hover starts straight from the run, without a stop between them.
    part->PlayHoverRun();
    runFor(1.6f, kFrame);
    frame = Draw(256, 256);
    Keep(frame, "part_hover");
    // Lifted by the bob: the ground under the tracks is clear.
    EXPECT_GE(part->GetContainer()->getPositionY(), 10.0f);
    // This point is in the space of the whole figure, not of its container. The hover lifts the
    // container and leaves the figure's origin in place, so the point stays on the ground where
    // the tracks stood.
    EXPECT_FALSE(Drawn(frame, part->convertToWorldSpace({1.5f, 2.0f})));
}

TEST_F(SetPiecePictureTest, TheLobbyFountainShootsItsJets) {
    Zaro::FreeElementProperties row;
    row.mapElementID = 30211;
    // The fountain is created without a record, so its creator has to accept null.
    auto* mediator = static_cast<KivoNode1Mediator*>(SetPieces::CreateWaterFountain(m_factory, row, nullptr));
    Scena::Sprite* container = mediator->GetSprite();
    container->setPosition(128.0f, 128.0f);
    m_map->addChild(container);
    auto* fountain = static_cast<LobbyWaterFountain*>(container->getChildren()[0]);
    runFor(2.2f, kFrame);
    const Scena::Image frame = Draw(256, 256);
    Keep(frame, "lobby_fountain");
    EXPECT_TRUE(Drawn(frame, container->convertToWorldSpace({container->getContentSize().width * 0.5f, 40.0f})));
    int up = 0;
    for (FountainStream* stream : fountain->GetStreams()) {
        // Not every jet need be up at this moment, so only visible tops are probed.
        if (stream->GetTop()->isVisible()) {
            ++up;
            EXPECT_TRUE(Drawn(frame, stream->GetTop()->convertToWorldSpace(
                                         {stream->GetTop()->getContentSize().width * 0.5f,
                                          stream->GetTop()->getContentSize().height * 0.5f})));
        }
    }
    // Without this check the loop would pass with no jet up at all.
    EXPECT_GT(up, 0);
}

TEST_F(SetPiecePictureTest, CagesJarsAndPeopleStandOnTheFloor) {
    auto place = [this](Zaro::MapElementID kind, float x, float y) {
        Zaro::FreeElementProperties row;
        row.mapElementID = kind;
        // No record is given, so only kinds that can stand without a scripted element belong in
        // this scene.
        auto* mediator = static_cast<KivoNode1Mediator*>(SetPieces::SetPieceCreators().at(kind)(m_factory, row, nullptr));
        Scena::Sprite* container = mediator->GetSprite();
        container->setPosition(x, y);
        m_map->addChild(container);
        return container;
    };
    Scena::Sprite* bigCage = place(30163, 120.0f, 150.0f);
    Scena::Sprite* smallCage = place(30164, 330.0f, 150.0f);
    Scena::Sprite* jar = place(30231, 450.0f, 150.0f);
    Scena::Sprite* girl = place(40039, 60.0f, 40.0f);
    place(40045, 200.0f, 40.0f);
    place(40043, 300.0f, 40.0f);
    runFor(1.5f, kFrame);
    const Scena::Image frame = Draw(512, 256);
    Keep(frame, "p4_cages_jar_people");
    for (const Scena::Sprite* piece : {bigCage, smallCage, jar}) {
        // Probes the middle of each piece, 4 units above its lower edge, where its base has to be
        // visible.
        EXPECT_TRUE(Drawn(frame, piece->convertToWorldSpace({piece->getContentSize().width * 0.5f, 4.0f})));
    }
    const Scena::Node* person = girl->getChildren()[0];
    // The girl is lifted inside her container, so the probe goes to her own position and not to
    // the container's foot. That position is already in the container's coordinates, which is why
    // the container converts it.
    EXPECT_TRUE(Drawn(frame, girl->convertToWorldSpace(person->getPosition())));
}

TEST_F(SetPiecePictureTest, TheTransformMachineTurnsAPersonInItsBooth) {
    Zaro::FreeElementProperties row;
    row.mapElementID = 30047;
    auto* mediator = static_cast<KivoNode1Mediator*>(SetPieces::SetPieceCreators().at(30047)(m_factory, row, nullptr));
    Scena::Sprite* container = mediator->GetSprite();
    container->setPosition(256.0f, 110.0f);
    m_map->addChild(container);
    auto* machine = static_cast<P4TransformMachineSystem*>(container->getChildren()[0]);
    // Run until the first person is in the booth, and a little into the flash.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        runFrames(1, kFrame);
        // The empty check must come first, since front() on an empty list is undefined.
        if (!machine->GetPeople().empty() && machine->GetPeople().front().state == P4TransformMachineSystem::kHeld) {
            break;
        }
    }
    // The loop can also end by running out of frames, so the list is checked again before going
    // on.
    ASSERT_FALSE(machine->GetPeople().empty());
    runFor(0.3f, kFrame);
    const Scena::Image frame = Draw(512, 256);
    Keep(frame, "p4_machine_transform");
    EXPECT_TRUE(Drawn(frame, machine->GetFront()->convertToWorldSpace({10.0f, 10.0f})));
    // The bulb is lit during the flash: a light pixel at its centre.
    const Scena::Color4B bulb = pixelAt(frame, machine->GetBulb()->convertToWorldSpace(
                                                   {machine->GetBulb()->getContentSize().width * 0.5f,
                                                    machine->GetBulb()->getContentSize().height * 0.5f}));
    // Only red and green are checked, so a yellowish light passes as well as a white one.
    EXPECT_GT(bulb.r, 200);
    EXPECT_GT(bulb.g, 200);
}

// Every set piece on one map node for two minutes: each keeps playing, and none grows the tree.
TEST_F(SetPiecePictureTest, EverySetPieceTogetherForTwoMinutesStaysBounded) {
    auto record = std::make_unique<Zaro::CircleNumberedElement>();
    record->elementNumber = 1;
    Zaro::SecondarySteerableUnit unit;
    unit.GetUnit().steerable.SetPosition({700.0f, 300.0f});
    Zaro::SteerableIME element(record.get(), &unit);
    m_elements.Add(&element, 1);
    // At half scale, pieces placed as far out as (720, 380) still fit into the 512 by 256 picture.
    m_map->setScale(0.5f);
    auto place = [&](Zaro::MapElementID kind, float x, float y) {
        Zaro::FreeElementProperties row;
        row.mapElementID = kind;
        // Unlike in the cage scene, the record is passed on here, because PART and the roomba
        // follow the element registered under its number.
        auto* mediator = static_cast<KivoNode1Mediator*>(
            SetPieces::SetPieceCreators().at(kind)(m_factory, row, record.get()));
        Scena::Sprite* node = mediator->GetSprite();
        node->setPosition(x, y);
        m_map->addChild(node);
        return node;
    };
    place(30042, 220.0f, 380.0f);
    place(30043, 720.0f, 380.0f);
    place(30211, 220.0f, 140.0f);
    place(30163, 480.0f, 120.0f);
    place(30231, 600.0f, 120.0f);
    place(40035, 380.0f, 60.0f);
    place(40029, 440.0f, 40.0f);
    // The zeros are only a start: PART takes its place from its unit.
    place(40002, 0.0f, 0.0f);
    place(40050, 0.0f, 0.0f);
    int firstMinute = 0;
    int secondMinute = 0;
    for (int frame = 1; frame <= 120 * 30; ++frame) {
        // The scripted unit wanders, so PART and the roomba run, stop and turn.
        const float phase = float(frame) / 30.0f;
        // The integer division changes the direction every 90 frames, which is 3 s: frames 1 to 89
        // go right, 90 to 179 go left. A speed of 40 is far above PART's running threshold of 0.1.
        unit.GetUnit().steerable.SetVelocity({(frame / 90) % 2 == 0 ? 40.0f : -40.0f, 0.0f});
        // The position is written outright in each frame and swings 60 units to either side of
        // 700.
        unit.GetUnit().steerable.SetPosition({700.0f + 60.0f * std::sin(phase * 0.7f), 120.0f});
        // At 20 s PART starts to randomize its face and at 60 s it starts to hover. The state
        // stays on the element after the frame that sets it.
        if (frame == 600) {
            element.GetSecondaryUnitState().genericState = 7;
        } else if (frame == 1800) {
            element.GetSecondaryUnitState().genericState = 23;
        }
        runFrames(1, 1.0f / 30.0f);
        const int nodes = CountNodes(m_scene);
        // The reference picks the counter that this frame belongs to, so the line below raises the
        // right peak. Frame 1800 still belongs to the first minute.
        int& most = frame <= 60 * 30 ? firstMinute : secondMinute;
        most = std::max(most, nodes);
        if (frame == 10 * 30 || frame == 70 * 30 || frame == 119 * 30) {
            Keep(Draw(512, 256), "set_pieces_" + std::to_string(frame / 30) + "s");
        }
    }
    // Peaks are compared, since the count rises and falls as items and people come and go. One
    // node leaked each second would put the second peak about 60 above the first, well over the
    // margin of 20.
    EXPECT_LE(secondMinute, firstMinute + 20) << "the set pieces grow the tree";
}

} // namespace
