// The shipped story floor of ours drawn offscreen with every element the factory builds,
// frame by frame as its states change the way the demo route changes them: the lever pulled
// and the door rising, the coin flying away, the elevator car landing on the exit pad. Each
// frame is a golden picture in golden/, probed at the pixels that show the change. And a
// minute of the floor with its states changing on a script, which must throw nothing and keep
// the node count bounded.
#include "core/elements/checkpoints/Checkpoint.h"
#include "core/elements/collectables/Collectable.h"
#include "core/elements/doors/Door.h"
#include "core/elements/floors/ElevatorPad.h"
#include "core/elements/levers/Lever.h"
#include "core/elements/states/CollectableState.h"
#include "core/elements/states/ElevatorPadState.h"
#include "core/elements/states/IMEStates.h"
#include "core/level/elements/ElementDictionaries.h"
#include "core/level/format/MapComponents.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/elements/factory/MapElementKivo2DFactory.h"
#include "game/elements/tests/ElementTestFixture.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"
#include "testsupport/elements/ElementWorld.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "testsupport/level/ShippedFloors.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Scena::Testing::matchesGolden;
using Scena::Testing::near;

constexpr int kWidth = 1024;
constexpr int kHeight = 576;
constexpr float kFrame = 1.0f / 30.0f;
// Numbers of the floor's elements.
constexpr uint32_t kExitPad = 1;
constexpr uint32_t kCheckpoint = 10;
constexpr uint32_t kLever = 11;
constexpr uint32_t kDoor = 12;
constexpr uint32_t kCoin = 13;

Zavediduver::Buffer LobbyBytes() {
    for (const Zaro::ShippedFloor& floor : Zaro::ShippedFloors()) {
        if (floor.path == "p1/p1_Lobby.map") {
            return floor.build().BuildBytes();
        }
    }
    throw std::runtime_error("no lobby floor");
}

// The floor as a client shows it: a client world of its bytes, which a test moves by writing
// the element states the server would send, and every map element made by the factory onto one
// map node, which fills the 1024 x 576 screen at one map unit a pixel.
class LobbyPicture : public ElementTesting::ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        // Floor tiles take a random right angle each.
        Zavediduver::EasyRandom::Seed(43);
        m_world = std::make_unique<Zaro::Testing::ElementWorld>(
            LobbyBytes(), Zaro::Testing::ElementWorld::Side::Client);
        m_zOrders.emplace(m_world->GetWorld().GetGrid());
        m_factory =
            std::make_unique<MapElementKivo2DFactory>(m_world->GetWorld().GetGrid(), *m_zOrders,
                                                      m_tracker, m_world->GetElements(), m_players);
        m_factory->SetSpeakerNodes(&m_speakers);
        for (const auto& element : m_world->GetMap().mapElements) {
            const Zaro::TileElementProperties* tile =
                Zaro::FindTileElementProperties(element->mapElementID);
            if (Zaro::IsLogicalElementKind(element->mapElementID) ||
                (tile != nullptr && tile->spriteFrameName.empty())) {
                continue;
            }
            auto* node = dynamic_cast<KivoNode1Mediator*>(m_factory->Create(element.get()));
            ASSERT_NE(node, nullptr);
            m_map->addChild(node->GetSprite(), node->GetSprite()->getLocalZOrder());
        }
        // The elements' first updates settle their states.
        runFrames(31, kFrame);
    }
    void TearDown() override {
        director().end();
        m_factory.reset();
        Scena::TextureCache::getInstance().removeAllTextures();
        Scena::Testing::sharedOffscreen(kWidth, kHeight).renderer().releaseUnusedTextures();
        ElementTest::TearDown();
    }

    template <typename S> S& State(uint32_t number) {
        auto* state = dynamic_cast<S*>(m_world->GetElements().GetElement(number)->GetState());
        EXPECT_NE(state, nullptr) << number;
        return *state;
    }
    void SetOnOff(uint32_t number, Zaro::EOnOffState value) {
        State<Zaro::OnOffState>(number).state = value;
    }
    void SetDoor(Zaro::EDoorState value) { State<Zaro::DoorState>(kDoor).state = value; }
    Scena::Image Draw() { return Scena::Testing::sharedOffscreen(kWidth, kHeight).draw(*m_scene); }
    // The pixel under a map point; the frame's first row is the screen's top.
    static Scena::Color4B At(const Scena::Image& image, int x, int y) {
        const std::size_t at =
            (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
        return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
    }
    std::size_t CountNodes(const Scena::Node* node) const {
        std::size_t count = 1;
        for (const Scena::Node* child : node->getChildren()) {
            count += CountNodes(child);
        }
        return count;
    }

    std::unique_ptr<Zaro::Testing::ElementWorld> m_world;
    std::optional<ElementTesting::LevelZOrders> m_zOrders;
    Zaro::NodeGridTracker m_tracker;
    MapElementKivo2DFactory::SpeakerNodes m_speakers;
    std::unique_ptr<MapElementKivo2DFactory> m_factory;
};

TEST_F(LobbyPicture, TheDemoRouteSeenFrameByFrame) {
    // Probed points in map units: the door's foot and its upper half, the coin's flight, the
    // exit pad and the checkpoint's base.
    const Scena::Color4B floor{222, 196, 150, 255};
    const Scena::Color4B door{195, 147, 125, 255};
    const Scena::Image start = Draw();
    EXPECT_TRUE(matchesGolden(start, "lobby_start", 8, "game/elements/tests/golden/"));
    // The closed door fills its doorway, foot and upper half.
    EXPECT_TRUE(near(At(start, 528, 210), door, 12));
    EXPECT_TRUE(near(At(start, 528, 300), door, 12));
    const Scena::Color4B padBefore = At(start, 928, 300);
    const Scena::Color4B checkpointOff = At(start, 224, 270);

    // The lever pulled, and the door it opens a quarter of a second into its rise.
    SetOnOff(kLever, Zaro::EOnOffState::On);
    SetDoor(Zaro::EDoorState::Opened);
    runFrames(8, kFrame);
    const Scena::Image rising = Draw();
    EXPECT_TRUE(matchesGolden(rising, "lobby_door_rising", 8, "game/elements/tests/golden/"));
    // The foot shows the floor; the upper half shows the door, fading.
    EXPECT_TRUE(near(At(rising, 528, 210), floor, 12));
    const Scena::Color4B fading = At(rising, 528, 300);
    EXPECT_LT(fading.g, floor.g - 15);
    EXPECT_GT(fading.g, door.g + 5);

    // The coin taken: a fifth of a second into its flight.
    State<Zaro::CollectableState>(kCoin).collectedState = Zaro::CollectableState::Collected;
    runFrames(7, kFrame);
    const Scena::Image flying = Draw();
    EXPECT_TRUE(matchesGolden(flying, "lobby_coin_flying", 8, "game/elements/tests/golden/"));
    // The swollen coin on its way up.
    EXPECT_TRUE(near(At(flying, 610, 330), {250, 200, 50, 255}, 12));

    // The checkpoint lit and the elevator landed on the exit pad.
    SetOnOff(kCheckpoint, Zaro::EOnOffState::On);
    State<Zaro::ElevatorPadState>(kExitPad).landed = 1;
    runFrames(40, kFrame);
    const Scena::Image landed = Draw();
    EXPECT_TRUE(matchesGolden(landed, "lobby_car_landed", 8, "game/elements/tests/golden/"));
    // The coin is gone, the car stands on the pad and the checkpoint shows its lit colours.
    EXPECT_FALSE(near(At(landed, 610, 330), {250, 200, 50, 255}, 40));
    EXPECT_FALSE(near(At(landed, 928, 300), padBefore, 12));
    EXPECT_TRUE(near(At(landed, 928, 300), {200, 206, 220, 255}, 12));
    EXPECT_FALSE(near(At(landed, 224, 270), checkpointOff, 12));
}

TEST_F(LobbyPicture, AMinuteOfScriptedChangesThrowsNothingAndStaysBounded) {
    const std::size_t settled = CountNodes(m_map);
    std::size_t most = settled;
    for (int second = 0; second < 60; ++second) {
        const bool on = second % 2 == 0;
        SetOnOff(kLever, on ? Zaro::EOnOffState::On : Zaro::EOnOffState::Off);
        SetOnOff(kCheckpoint, on ? Zaro::EOnOffState::On : Zaro::EOnOffState::Off);
        SetDoor(on ? Zaro::EDoorState::Opened : Zaro::EDoorState::Closed);
        State<Zaro::ElevatorPadState>(kExitPad).landed = on ? 1 : 0;
        State<Zaro::ElevatorPadState>(kExitPad).user = 0;
        for (uint32_t number : {kLever, kDoor}) {
            m_world->GetElements().GetElement(number)->GetState()->hidden = second % 7 == 3 ? 1 : 0;
        }
        ASSERT_NO_THROW(runFrames(30, kFrame)) << second;
        most = std::max(most, CountNodes(m_map));
    }
    // A car, its box and lights and a burst of dust at the most, beside the floor's own nodes.
    EXPECT_LE(most, settled + 20);
    // The script did move the floor: its sounds played.
    EXPECT_FALSE(playedClips().empty());
}

} // namespace
