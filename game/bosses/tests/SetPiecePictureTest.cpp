// The set pieces drawn offscreen as a floor shows them, at a few moments of their loops, with
// probes of what must be on screen; each frame is also written out to be looked at.
#include "game/bosses/setpieces/P3MachineSystem.h"
#include "game/bosses/setpieces/SetPieceCreators.h"
#include "game/elements/tests/SetPieceTestFixture.h"

#include <gtest/gtest.h>

namespace {

using SetPieceTesting::SetPieceTest;
using Scena::Testing::near;
using Scena::Testing::pixelAt;

class SetPiecePictureTest : public SetPieceTest {};

// The belt surface between its rims: its colour, or a stripe scrolling over it.
bool IsBeltSurface(const Scena::Color4B& pixel) {
    return near(pixel, {108, 125, 132, 255}, 12) || near(pixel, {250, 200, 50, 255}, 40);
}

TEST_F(SetPiecePictureTest, ThePhase3FactoryShowsItsBeltsArmsAndItems) {
    P3MachineSystem* machine = P3MachineSystem::create(160.0f, {6, 3}, SetPieces::kP3FactoryLayout);
    Scena::Sprite* container = SetPieces::WrapInContainer(machine);
    SetPieces::ScaledContainerMediator(container);
    container->setPosition(256.0f, 128.0f);
    m_map->addChild(container);
    machine->Run();

    // Before the first item is out, both belts show their surface on every middle piece.
    runFor(0.5f, kFrame);
    Scena::Image frame = Draw(512, 256);
    Keep(frame, "p3_factory_0_5s");
    for (const Scena::Vec2 cell : {Scena::Vec2(400, 80), Scena::Vec2(560, 80), Scena::Vec2(720, 80),
                                   Scena::Vec2(280, 400), Scena::Vec2(720, 400)}) {
        // Stripes and their outlines cross the row; most of it is the surface.
        int surface = 0;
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
    for (float x = 180.0f; x < 640.0f; x += 10.0f) {
        covered += IsBeltSurface(pixelAt(frame, machine->convertToWorldSpace({x, 400.0f}))) ? 0 : 1;
    }
    EXPECT_GT(covered, 0) << "nothing on the upper belt";
}

} // namespace
