/*
 * Runs the in-game scene through Init, presses, keys and frames, and checks what it did from
 * records kept by test doubles. A test builds a session and a scene from map text, may alter the
 * scene before Init, then sends input or runs frames. Input ends up in the session's input
 * manager, where it stays until flushed, while node creation, camera moves and unit calls are read
 * from the scene's own recorders. Frames go through the session first and reach the camera only if
 * the session's update returns. The closing test covers the notifier that adds and removes player
 * presentations.
 */
#include "core/elements/InteractiveMapComponents.h"
#include "core/elements/dialogs/DialogTracker.h"
#include "core/elements/traps/Trap.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/format/MapComponents.h"
#include "core/level/traps/GroupedNumberedElement.h"
#include "core/session/input/InputManager.h"
#include "core/session/local/SinglePlayerZaro.h"
#include "core/view/scene/BaseZaroGameNotifier.h"
#include "core/view/scene/MapScale.h"
#include "core/view/units/SteerableXD.h"
#include "foundation/utilities/tests/LogCapture.h"
#include "testsupport/level/DemoMap.h"
#include "testsupport/level/ElementRecord.h"
#include "testsupport/level/ShippedFloors.h"
#include "testsupport/view/RecordingSession.h"
#include "testsupport/view/TestInGameScene.h"
#include "testsupport/view/TestPrinters.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zaro {
namespace {

using GeometryLib::FPoint;
using GeometryLib::Point;
using GeometryLib::Rect;
using Testing::TestInGameScene;

// The string is built from a begin and end pair, so zero bytes inside the map data are kept;
// building it from a char pointer would stop at the first one.
std::string Text(const Zavediduver::Buffer& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string DemoMapText() {
    return Text(BuildDemoMap().BuildBytes());
}

// The demo floor in a scene over the real local session, whose server is never started: the
// session's frames then do nothing, and a test moves the own unit itself. The visible area is
// 400 x 300, so the camera frames 320 x 240 map pixels of the 640 x 384 floor.
class SceneFixture : public ::testing::Test {
protected:
    // Init is left to each test, because several of them change the scene or the dialogue window
    // first and Init has to see that change.
    explicit SceneFixture(const std::string& map = DemoMapText()) : scene(session, map) {}

    // The tests call it after Init, and it looks the unit up afresh each time, so no reference is
    // held from one step to the next.
    Steerable& OwnUnit() {
        return session.GetSteerableUnitManager().GetUnit(session.GetClientID()).steerable;
    }
    // Gives the live list of the own client, not a copy. Inputs pile up in it until Flush, so a
    // test that checks several presses flushes between them.
    const std::vector<InputData>& Inputs() {
        return session.GetInputManager()->GetInputState(session.GetClientID()).inputs;
    }

    // Declared before the scene, which is constructed from it: members are built in this order and
    // destroyed in reverse, so the session outlives the scene.
    Testing::RecordingSession session;
    TestInGameScene scene;
};

TEST_F(SceneFixture, InitGivesEveryShownElementAndTrapANodeInFileOrder) {
    scene.Init();
    EXPECT_EQ(scene.root.contentSize, FPoint(400, 300));
    EXPECT_TRUE(scene.root.scheduled);
    EXPECT_EQ(scene.root.children, std::vector<NodeMediator*>{&scene.gridMap});
    EXPECT_EQ(scene.gridMap.contentSize, FPoint(640, 384));
    EXPECT_EQ(scene.gridMap.scale, g_mapScale);
    EXPECT_EQ(scene.gridMap.anchor, FPoint(0, 0));
    EXPECT_EQ(scene.traps.GetGridMapMediator(), &scene.gridMap);

    const MapComponents& map = session.GetMapComponents();
    // An ASSERT, since the loop below indexes created by the map's element count and would read
    // past the end if there were fewer nodes.
    ASSERT_EQ(scene.elements.created.size(), map.mapElements.size());
    for (std::size_t i = 0; i < map.mapElements.size(); ++i) {
        EXPECT_EQ(scene.elements.created[i].shown, map.mapElements[i].get()) << i;
    }
    const auto& traps = session.GetInteractiveMapComponents().traps;
    ASSERT_EQ(scene.traps.created.size(), traps.size());
    EXPECT_EQ(scene.traps.created[0].shown, traps[0].get());
    EXPECT_TRUE(traps[0]->IsEnabled());

    // Under the map node: the player first, then the elements, the traps and the dialogue
    // window over everything.
    std::vector<NodeMediator*> children{&scene.units.SpriteOf(session.GetClientID()).node};
    for (const auto& created : scene.elements.created) {
        children.push_back(created.node);
    }
    children.push_back(scene.traps.created[0].node);
    children.push_back(&scene.dialogWindow.sprite);
    // The comparison is by node address, so it fails on a wrong order, a missing node and an extra
    // node alike.
    EXPECT_EQ(scene.gridMap.children, children);
    EXPECT_EQ(scene.dialogWindow.sprite.zOrder, 1500000);
    EXPECT_EQ(scene.units.calls,
              std::vector<std::string>{"add " + std::to_string(session.GetClientID())});
    EXPECT_EQ(scene.otherInits, 1);
    EXPECT_NE(session.notifier, nullptr);
    ASSERT_NE(scene.GetMapCamera(), nullptr);
    // The viewport is counted in map pixels: 400 / 1.25 = 320 wide and 300 / 1.25 = 240 high.
    EXPECT_EQ(scene.GetMapCamera()->GetViewportWidth(), 320);
    EXPECT_EQ(scene.GetMapCamera()->GetViewportHeight(), 240);
}

// A logical element (a group) and a tile kind without a picture get no node.
Zavediduver::Buffer LogicalAndPicturelessMap() {
    // The four elements keep the order in which they are added, and the test refers to them by
    // index: 0 is the wall, 1 the tile without a picture, 2 the group and 3 the free prop.
    MapBuilder map;
    map.SetGrid(MapProperties(320, 320, 32)).ComputeFreeRectangles();
    auto wall = std::make_unique<WholeTileMapElement>();
    wall->mapElementID = 16;
    wall->gridPosition = Point(1, 1);
    map.AddMapElement(AsElement(std::move(wall)));
    auto pictureless = std::make_unique<WholeTileMapElement>();
    pictureless->mapElementID = 10031;
    pictureless->gridPosition = Point(2, 2);
    map.AddMapElement(AsElement(std::move(pictureless)));
    auto group = std::make_unique<GroupedNumberedElement>();
    group->mapElementID = 20023;
    map.AddMapElement(AsElement(std::move(group)));
    auto prop = std::make_unique<FreeMapElement>();
    prop->mapElementID = 30034;
    prop->position = Point(100, 100);
    map.AddMapElement(AsElement(std::move(prop)));
    return map.BuildBytes();
}

// Hands its own map to the base constructor, so the scene is never built on the demo floor here.
class SmallMapSceneFixture : public SceneFixture {
protected:
    SmallMapSceneFixture() : SceneFixture(Text(LogicalAndPicturelessMap())) {}
};

TEST_F(SmallMapSceneFixture, LogicalElementsAndPicturelessTilesGetNoNode) {
    scene.Init();
    const auto& elements = session.GetMapComponents().mapElements;
    // Of the four elements only 0 and 3 get nodes, so the created list is shorter than the element
    // list and its index 1 belongs to element 3. The group is reported as a logical element; the
    // pictureless tile is skipped without being reported as one.
    ASSERT_EQ(scene.elements.created.size(), 2u);
    EXPECT_EQ(scene.elements.created[0].shown, elements[0].get());
    EXPECT_EQ(scene.elements.created[1].shown, elements[3].get());
    EXPECT_EQ(scene.logicalElements, std::vector<MapElement*>{elements[2].get()});
}

// Init reports each set-up failure as a std::runtime_error, and the exact text tells the cases
// apart. A row fails if Init returns normally or if the text differs.
TEST(InGameSceneTest, SetUpFailuresAreRefusedWithTheirTexts) {
    MapBuilder emptyMap;
    emptyMap.SetGrid(MapProperties(0, 0, 32));
    // The builder adds a single camera region, index 0, while its transition names region 5, so
    // the target cannot be found.
    MapBuilder badTransition;
    badTransition.SetGrid(MapProperties(64, 64, 32)).ComputeFreeRectangles();
    badTransition.AddCameraRegion(Rect(64, 64, Point(0, 64)),
                                  {TransitionRegion(5, Rect(32, 64, Point(0, 64)))});
    struct Row {
        const char* error;
        std::string map;
        // Called between construction and Init. The last two rows leave it empty because their
        // fault is already in the map text.
        std::function<void(TestInGameScene&)> breakIt;
    };
    const Row rows[] = {
        {"map file stream no loaded", DemoMapText(),
         [](TestInGameScene& scene) { scene.setsMapStream = false; }},
        {"Steerable3DManager is null, cannot initialize steerables", DemoMapText(),
         [](TestInGameScene& scene) { scene.SetSteerableXDManager(nullptr); }},
        {"map element 2D factory is null", DemoMapText(),
         [](TestInGameScene& scene) { scene.SetMapElement2DFactory(nullptr); }},
        {"trap factory is null", DemoMapText(),
         [](TestInGameScene& scene) { scene.SetTrap2DFactory(nullptr); }},
        {"map size is 0", Text(emptyMap.BuildBytes()), [](TestInGameScene&) {}},
        {"camera transition leads to no region", Text(badTransition.BuildBytes()),
         [](TestInGameScene&) {}},
    };
    for (const Row& row : rows) {
        // A new session and scene for each row, so that a set-up broken off halfway leaves nothing
        // behind for the next one.
        SinglePlayerZaro session;
        TestInGameScene scene(session, row.map);
        row.breakIt(scene);
        try {
            scene.Init();
            ADD_FAILURE() << row.error;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), row.error);
        }
    }
}

// A press is divided by the map scale to give the map point: (125, 250) becomes (100, 200). The
// left and bottom edges belong to the map and the right and top edges do not, so x = 800, which
// would be map x 640, is already outside a floor 640 wide.
TEST_F(SceneFixture, APressInsideTheMapIsAWalkToThatMapPoint) {
    scene.Init();
    struct Row {
        const char* what;
        FPoint screen;
        bool claimed;
        FPoint mapPoint;
    };
    // The map node stands at (0, 0) at scale 1.25: the map spans 800 x 480 screen pixels.
    const Row rows[] = {
        {"inside", FPoint(125, 250), true, FPoint(100, 200)},
        {"on the left and bottom edges", FPoint(0, 0), true, FPoint(0, 0)},
        {"exactly on the right edge", FPoint(800, 250), false, FPoint()},
        {"exactly on the top edge", FPoint(125, 480), false, FPoint()},
        {"left of the map", FPoint(-1, 250), false, FPoint()},
    };
    for (const Row& row : rows) {
        // The second value is 1 if the map claims the point and 0 if not. An unclaimed point comes
        // back unchanged in screen pixels, which is why row.screen is expected then.
        const auto answer = scene.InputAt(row.screen);
        EXPECT_EQ(answer.second, row.claimed ? 1 : 0) << row.what;
        EXPECT_EQ(answer.first, row.claimed ? row.mapPoint : row.screen) << row.what;
        // Drops the commands of the previous row, so the check below sees only what this MouseDown
        // sent.
        session.requests.clear();
        scene.MouseDown(row.screen);
        const std::vector<InputData> expected =
            row.claimed ? std::vector<InputData>{InputData(InputID::MoveTo, row.mapPoint)}
                        : std::vector<InputData>{};
        EXPECT_EQ(Inputs(), expected) << row.what;
        EXPECT_EQ(session.requests,
                  row.claimed ? std::vector<CommandID>{CommandID::Input} : std::vector<CommandID>{})
            << row.what;
        // Without the flush the next row would find this row's walk still in the list.
        session.GetInputManager()->Flush(session.GetClientID());
    }
}

TEST_F(SceneFixture, APressOnTheOpenDialogueBoxNeverReachesTheMap) {
    // The box needs a size before it can be hit; with 200 x 50 at (96, 96) it covers the press at
    // (100, 100).
    scene.dialogWindow.sprite.contentSize = FPoint(200, 50);
    scene.Init();
    session.GetDialogTracker().Play(1);
    scene.dialogWindow.Update();
    // The box lies at the dialogue's map position (96, 96), over the map.
    EXPECT_EQ(scene.dialogWindow.sprite.position, FPoint(96, 96));
    scene.MouseDown(FPoint(100, 100));
    // One input in the list means that no walk was queued beside the stop. The point is passed on
    // unscaled as (100, 100), where a walk from the same press would carry (80, 80).
    EXPECT_EQ(Inputs(), (std::vector<InputData>{InputData(InputID::StopDialog, FPoint(100, 100))}));
}

TEST_F(SceneFixture, WithoutADialogueWindowEveryPressGoesToTheMap) {
    // Has to be set before Init, which is where the scene sets up its window.
    scene.hasDialogWindow = false;
    scene.Init();
    EXPECT_EQ(scene.GetDialogWindow(), nullptr);
    session.GetDialogTracker().Play(1);
    // A dialogue is playing, but with no window to claim the press it becomes a walk to 125 / 1.25
    // = 100 on both axes.
    scene.MouseDown(FPoint(125, 125));
    EXPECT_EQ(Inputs(), (std::vector<InputData>{InputData(InputID::MoveTo, FPoint(100, 100))}));
    session.GetInputManager()->Flush(session.GetClientID());
    // The continue key then ends the dialogue at once.
    OwnUnit().SetPosition(FPoint(48, 50));
    scene.KeyDown(InputID::ContinueDialog);
    EXPECT_EQ(Inputs(), (std::vector<InputData>{InputData(InputID::StopDialog, FPoint(48, 50))}));
}

TEST_F(SceneFixture, TheContinueKeyPagesTheDialogueAndOnlyItsEndIsSent) {
    scene.Init();
    // Replaced before Play, so the window pages the new text. Its three pieces fill two pages: the
    // first key press turns the page and the second one ends the dialogue.
    session.GetMapComponents().dialogs.at(1).text = "one&&two&&three";
    OwnUnit().SetPosition(FPoint(48, 50));
    scene.KeyDown(InputID::ContinueDialog);
    EXPECT_TRUE(Inputs().empty()) << "no dialogue plays";
    session.GetDialogTracker().Play(1);
    scene.dialogWindow.Update();
    scene.KeyDown(InputID::ContinueDialog);
    EXPECT_TRUE(Inputs().empty()) << "the dialogue has another page";
    EXPECT_TRUE(session.requests.empty());
    scene.KeyDown(InputID::ContinueDialog);
    // The key's point is the own unit's position.
    EXPECT_EQ(Inputs(), (std::vector<InputData>{InputData(InputID::StopDialog, FPoint(48, 50))}));
    EXPECT_EQ(session.requests, std::vector<CommandID>{CommandID::Input});

    session.GetInputManager()->Flush(session.GetClientID());
    OwnUnit().SetPosition(FPoint(60, 70));
    // A step carries the own unit's current position, here (60, 70), while the joystick carries
    // its own deflection unchanged. Both stay in the list in the order they were made.
    scene.KeyDown(InputID::StepUp);
    scene.JoystickMove(FPoint(0.5f, -1));
    EXPECT_EQ(Inputs(), (std::vector<InputData>{InputData(InputID::StepUp, FPoint(60, 70)),
                                                InputData(InputID::Joystick, FPoint(0.5f, -1))}));
}

// The camera point is in screen pixels. Its goal of -180 is 180 / 1.25 = 144 map pixels up, and
// 144 + 240 of view height = 384, the top of the floor. The first frames go to -18 and then -34.2,
// and the steps shrink from there.
TEST_F(SceneFixture, TheCameraHookRunsOnlyForMovesOfAtLeastAFifthOfAPixel) {
    scene.Init();
    // At the spawn point the first region is framed from its bottom: the camera stays at
    // (0, 0).
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(scene.cameraMoves.empty());
    EXPECT_EQ(session.frames, 1);

    // High up the first region the camera eases towards -180, a tenth of the way per frame.
    OwnUnit().SetPosition(FPoint(100, 300));
    // Starts at (0, 0), where the camera stands before the unit is moved, and from then on holds
    // the point of the last hook call.
    FPoint last;
    int moves = 0;
    for (int frame = 0; frame < 120; ++frame) {
        scene.RunFrame(1.0f / 60.0f);
        const FPoint camera = scene.GetMapCamera()->GetPosition();
        const bool moved = static_cast<int>(scene.cameraMoves.size()) > moves;
        const bool far = std::abs(camera.x - last.x) >= 0.2f || std::abs(camera.y - last.y) >= 0.2f;
        EXPECT_EQ(moved, far) << "frame " << frame;
        // The distance is measured from the last hooked point and not from the previous frame, so
        // late steps below 0.2 add up until they cause another call. That is why the hook still
        // runs near the end of the ease, but not on each of the 120 frames.
        if (moved) {
            ++moves;
            last = camera;
            EXPECT_EQ(scene.cameraMoves.back().point, camera);
        }
    }
    EXPECT_GT(moves, 20);
    EXPECT_LT(moves, 120);
    EXPECT_NEAR(last.y, -180, 2);
    // The view is clipped to the first region and its transition.
    const MapComponents& map = session.GetMapComponents();
    EXPECT_EQ(scene.cameraMoves.back().regions,
              (std::vector<Rect>{map.cameraRegions.regions[0],
                                 map.cameraRegions.transitions[0][0].area}));
    // The map node went where the hook put it, so a map point is still tapped where it is.
    scene.TapMapPoint(FPoint(100, 200));
    // The tap goes from map to screen and back through float arithmetic with a shifted node, hence
    // a tolerance instead of equality.
    EXPECT_NEAR(Inputs().at(0).point.x, 100, 1e-3);
    EXPECT_NEAR(Inputs().at(0).point.y, 200, 1e-3);
}

std::string LobbyText() {
    for (const ShippedFloor& floor : ShippedFloors()) {
        if (floor.path == "p1/p1_Lobby.map") {
            return Text(floor.build().BuildBytes());
        }
    }
    // A missing lobby stops the fixture with a clear message instead of handing an empty map to
    // the scene.
    throw std::runtime_error("no lobby among the shipped floors");
}

class LobbySceneFixture : public SceneFixture {
protected:
    LobbySceneFixture() : SceneFixture(LobbyText()) {}
};

// The scene is drawn once before its first frame runs, and the first snapshot comes a few
// frames later: what is drawn first must already be the own unit at the spawn with the
// camera settled on it, not the map's corner easing over to it.
TEST_F(LobbySceneFixture, TheFirstPictureShowsTheUnitAtTheSpawnWithTheCameraOnIt) {
    scene.Init();
    const Point spawn = session.GetMapComponents().header.spawnPoint;
    EXPECT_EQ(OwnUnit().GetPosition(), FPoint(spawn.x, spawn.y));
    ASSERT_FALSE(scene.cameraMoves.empty()) << "the map node is placed before the first frame";
    // Taken as a copy, because later frames may append to cameraMoves and a reference into the
    // vector could then dangle.
    const FPoint first = scene.cameraMoves.back().point;
    for (int frame = 0; frame < 120; ++frame) {
        scene.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(scene.GetMapCamera()->GetPosition(), first) << "the camera had nowhere to ease";
    EXPECT_NE(first, FPoint(0, 0)) << "the spawn lies above the first screenful";
}

// A session whose next frames fail.
class FailingSession : public Testing::RecordingSession {
public:
    // The base runs first, so a failing frame is still counted in frames. The counter drops before
    // the throw, so exactly the set number of calls fail and the next one succeeds.
    void Update(float seconds) override {
        RecordingSession::Update(seconds);
        if (failures > 0) {
            --failures;
            throw std::runtime_error("a command could not be read");
        }
    }

    int failures = 0;
};

TEST(InGameSceneTest, AFrameThatFailsIsLoggedAndTheNextOneRuns) {
    FailingSession session;
    TestInGameScene scene(session, DemoMapText());
    scene.Init();
    // Opened after Init, so that only messages from the frames are captured.
    Zavediduver::LogCapture log(Zavediduver::Logger::ERROR);
    Steerable& own = session.GetSteerableUnitManager().GetUnit(session.GetClientID()).steerable;
    own.SetPosition(FPoint(100, 300));
    // Set after Init and the position change, so the failures fall on the first three of the four
    // frames below. Those frames span 3 / 60 = 0.05 seconds, well inside the second for which a
    // repeated failure is logged once.
    session.failures = 3;
    for (int frame = 0; frame < 4; ++frame) {
        scene.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(session.frames, 4);
    // Only the fourth frame reached the camera.
    EXPECT_EQ(scene.cameraMoves.size(), 1u);
    // A followed position that is no number leaves the camera alone.
    own.SetPosition(FPoint(std::numeric_limits<float>::quiet_NaN(), 300));
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(scene.cameraMoves.size(), 1u);
    // NaN passes through arithmetic, so a camera that had eased towards it even once would never
    // return to a real position.
    EXPECT_TRUE(std::isfinite(scene.GetMapCamera()->GetPosition().y));
    // One line for the three failures within a second.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{
                  "ERROR: A frame of the in-game scene failed: a command could not be read"}));
}

TEST(BaseZaroGameNotifierTest, PlayersGetAndLoseTheirPresentationsAndTheEndRunsTheCallback) {
    SinglePlayerZaro session;
    TestInGameScene scene(session, DemoMapText());
    scene.Init();
    // Player 5 gets a unit and a player info entry before the notifier announces it.
    session.GetSteerableUnitManager().Create(5);
    session.GetPlayerInfoManager().Create(5);
    int kills = 0;
    BaseZaroGameNotifier notifier(scene.units, [&kills] { ++kills; });
    notifier.PlayerEnter(5);
    notifier.PlayerExit(5);
    notifier.KillGame();
    // The first entry comes from the scene's own Init; the notifier accounts for the other two.
    EXPECT_EQ(scene.units.calls,
              (std::vector<std::string>{"add " + std::to_string(session.GetClientID()), "add 5",
                                        "remove 5"}));
    EXPECT_EQ(kills, 1);
    // Calling an empty std::function throws std::bad_function_call, so KillGame must pass over a
    // callback that was not given; a throw here would fail the test.
    BaseZaroGameNotifier silent(scene.units, {});
    silent.KillGame();
}

} // namespace
} // namespace Zaro
