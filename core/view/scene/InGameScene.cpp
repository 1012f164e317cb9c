/*
 * Builds the playing scene over a game client and then runs it frame by frame. Init loads the map
 * and sets up the map node, units, elements, traps, camera, dialogue window and input areas, later
 * steps using what earlier ones made. After that, Update advances the client, refreshes the synced
 * nodes and lets the camera follow the watched unit. Key, pointer and joystick handlers do not
 * change the game themselves: they queue input records and ask the client to send them.
 */
#include "core/view/scene/InGameScene.h"

#include "core/elements/InteractiveMapComponents.h"
#include "core/elements/dialogs/DialogTracker.h"
#include "core/elements/traps/Trap.h"
#include "core/level/elements/ElementDictionaries.h"
#include "core/level/format/MapComponents.h"
#include "core/session/ZaroClientInterface.h"
#include "core/session/client/ZaroGameNotifier.h"
#include "core/session/input/InputManager.h"
#include "core/session/records/InputData.h"
#include "core/view/dialogs/DialogWindow.h"
#include "core/view/factories/MapElement2DFactory.h"
#include "core/view/factories/Trap2DFactory.h"
#include "core/view/nodes/NodeMediator.h"
#include "core/view/scene/BaseZaroGameNotifier.h"
#include "core/view/scene/MapScale.h"
#include "core/view/scene/ViewMapCheck.h"
#include "core/view/units/SteerableXDManager.h"

#include <cmath>
#include <stdexcept>

namespace Zaro {

namespace {

// The camera point must move this far on an axis before the map node follows.
constexpr float kCameraStep = 0.2f;
// Above everything on the map.
constexpr int kDialogWindowZOrder = 1500000;
constexpr float kOutOfBoundsMargin = 10000.0f;

// Checked here because the constructor binds the result as a reference, which cannot stand for a
// missing manager.
InputManager& InputsOf(ZaroClientInterface* client) {
    InputManager* inputs = client->GetInputManager();
    if (inputs == nullptr) {
        throw std::runtime_error("game client has no input manager");
    }
    return *inputs;
}

// The range is half open and the size is cut to whole units: with a size of 640.5, 639.9 is inside
// and 640 is not. A value that is no number fails the comparison and counts as outside.
bool IsWithin(float value, float size) {
    return 0.0f <= value && value < std::trunc(size);
}

} // namespace

// Members initialise in the order the class declares them, not the order written here, so m_map
// must be declared before m_grid, m_grid before m_zOrders, and m_inputs and m_clientId before
// m_pointerInput.
InGameScene::InGameScene(NodeMediator* root, ZaroClientInterface* client)
    : m_client(client), m_root(root), m_map(client->GetMapComponents()),
      m_traps(client->GetInteractiveMapComponents().traps), m_grid(m_map.gridMapComponents.gridMap),
      m_units(client->GetSteerableUnitManager()), m_players(client->GetPlayerInfoManager()),
      m_inputs(InputsOf(client)), m_clientId(client->GetClientID()),
      m_dialogTracker(client->GetDialogTracker()), m_pointerInput(m_inputs, m_clientId),
      m_zOrders(m_grid) {}

// The client keeps the notifier's address; it must not outlive the notifier.
InGameScene::~InGameScene() {
    // The notifier is null until Init has nearly finished, so a scene whose setup threw earlier
    // leaves the client's notifier alone.
    if (m_notifier != nullptr) {
        m_client->SetZaroGameNotifier(nullptr);
    }
}

// The conversion takes the map node's position and scale out of the point, so a MoveTo input
// carries map coordinates that can be compared with the unscaled content size.
Inputable::Answer InGameScene::InputAt(const GeometryLib::FPoint& screenPoint) {
    const GeometryLib::FPoint local = m_gridMapNode->ConvertToNodeSpace(screenPoint);
    const GeometryLib::FPoint size = m_gridMapNode->GetContentSize();
    if (IsWithin(local.x, size.x) && IsWithin(local.y, size.y)) {
        return Answer(local, static_cast<uint8_t>(InputID::MoveTo));
    }
    return Answer(screenPoint, kNotClaimed);
}

// The order matters: the map is loaded and checked before any node is made from it, the map node
// exists before anything is added to it, the spectator exists before the camera takes its first
// look, and the dialogue window exists before the input areas are listed.
void InGameScene::Init() {
    const GeometryLib::FPoint visible = m_root->GetVisibleSize();
    m_root->SetContentSize(visible.x, visible.y);
    m_root->ScheduleUpdate();
    LoadMapFile();
    CheckMapForView(m_map);
    CreateGridMap();
    SetupSteerable();
    PlaceMapElements();
    PlaceTraps();
    SetupCamera();
    SetupDialogTracker();
    SetupInputController();
    // The default notifier dereferences m_presentations, which SetupSteerable has already checked
    // for null.
    m_notifier = CreateZaroGameNotifier();
    m_client->SetZaroGameNotifier(m_notifier.get());
    DoOtherInit();
    // The scene is drawn once before its first update: that frame already shows the units
    // where they stand and the map around the followed one.
    UpdateSyncedNodes(0.0f);
    FollowWithCamera();
}

void InGameScene::LoadMapFile() {
    DoLoadMapFile();
    // DoLoadMapFile has to leave the stream in m_mapStream; without one the setup ends here with
    // an exception.
    if (m_mapStream == nullptr) {
        throw std::runtime_error("map file stream no loaded");
    }
    m_client->LoadMap(*m_mapStream);
}

void InGameScene::CreateGridMap() {
    m_gridMapNode = CreateGridMapNode();
    if (m_gridMapNode == nullptr) {
        throw std::runtime_error("grid map node is null");
    }
    // The factory learns the map node before PlaceTraps asks it for nodes. A missing factory is
    // tolerated here and refused there.
    if (m_trapFactory != nullptr) {
        m_trapFactory->SetGridMapMediator(m_gridMapNode);
    }
    const MapProperties& properties = m_grid.GetProperties();
    // The content size stays in unscaled map units and the scale comes on top, which is why
    // SetupCamera divides the visible size by the same scale.
    m_gridMapNode->SetContentSize(static_cast<float>(properties.width),
                                  static_cast<float>(properties.height));
    m_gridMapNode->SetAnchorPoint(0.0f, 0.0f);
    m_gridMapNode->SetScale(g_mapScale);
    m_root->AddChild(m_gridMapNode);
}

void InGameScene::SetupSteerable() {
    if (m_presentations == nullptr) {
        throw std::runtime_error("Steerable3DManager is null, cannot initialize steerables");
    }
    m_presentations->SetParent(m_gridMapNode);
    m_presentations->AddAll();
    // KeyDown reads the spectator's default position, so keys may arrive only once this has run.
    m_spectator = std::make_unique<SpectatorLooker>(m_units, m_clientId);
}

void InGameScene::PlaceMapElements() {
    if (m_elementFactory == nullptr) {
        throw std::runtime_error("map element 2D factory is null");
    }
    for (const std::unique_ptr<MapElement>& element : m_map.mapElements) {
        if (IsLogicalElementKind(element->mapElementID)) {
            ProcessLogicalMapElement(element.get());
            continue;
        }
        // Null means the kind is not in the tile dictionary; it still goes to the factory, which
        // makes free elements and throws for unknown kinds. A tile row with no sprite name gets no
        // node at all.
        const TileElementProperties* tile = FindTileElementProperties(element->mapElementID);
        if (tile != nullptr && tile->spriteFrameName.empty()) {
            continue;
        }
        m_gridMapNode->AddChild(m_elementFactory->Create(element.get()));
    }
}

void InGameScene::PlaceTraps() {
    if (m_trapFactory == nullptr) {
        throw std::runtime_error("trap factory is null");
    }
    m_trapPlacer = std::make_unique<Trap2DPlacer>(m_traps, m_gridMapNode, *m_trapFactory);
    m_trapPlacer->PlaceAll();
    // A second pass, so no trap is enabled here before all of them have their nodes; a refusal in
    // PlaceAll leaves this loop unreached.
    for (const std::unique_ptr<Trap>& trap : m_traps) {
        trap->Enable();
    }
}

void InGameScene::SetupCamera() {
    const GeometryLib::FPoint visible = m_root->GetVisibleSize();
    m_visibleOrigin = m_root->GetVisibleOrigin();
    // The camera works in map units: at a scale of 2, a screen 1000 wide shows 500 units of the
    // map.
    m_mapCamera = std::make_unique<MapCamera>(m_grid.GetProperties(), visible.x / g_mapScale,
                                              visible.y / g_mapScale);
    m_mapCamera->SetOutOfBoundsMargin(kOutOfBoundsMargin, kOutOfBoundsMargin);
    m_programmedCamera = std::make_unique<ProgrammedCamera>(m_map.cameraRegions, *m_mapCamera);
    m_programmedCamera->SetScale(g_mapScale);
    // The first look goes straight to the followed unit; the camera eases only from there.
    if (m_spectator != nullptr) {
        const GeometryLib::FPoint followed = m_spectator->GetPosition();
        if (std::isfinite(followed.x) && std::isfinite(followed.y)) {
            m_programmedCamera->LookAt(followed);
        }
    }
    m_mapCamera->TurnOnAsymptoticFollow();
}

void InGameScene::SetupDialogTracker() {
    m_dialogWindow = CreateDialogWindow();
    // Having no window is allowed; SetupInputController and KeyDown check for it too.
    if (m_dialogWindow == nullptr) {
        return;
    }
    NodeMediator& window = m_dialogWindow->GetMediator();
    window.SetAnchorPoint(0.0f, 0.0f);
    window.SetZOrder(kDialogWindowZOrder);
    // As a child of the map node the window shares the map's coordinates and scale, and its
    // z-order competes with the elements and units there.
    m_gridMapNode->AddChild(&window);
}

// The map claims every point inside its bounds, so if it were asked first the window would never
// get a press over the map, and the unit would walk instead.
void InGameScene::SetupInputController() {
    if (m_dialogWindow != nullptr) {
        m_pointerInput.AddInputRequestArea(m_dialogWindow);
    }
    m_pointerInput.AddInputRequestArea(this);
}

std::unique_ptr<ZaroGameNotifier> InGameScene::CreateZaroGameNotifier() {
    return std::make_unique<BaseZaroGameNotifier>(*m_presentations, m_exitCallback);
}

// The default notifier takes a copy of the callback when Init creates it, so a callback set later
// reaches the client but not that notifier.
void InGameScene::SetExitCallback(const std::function<void()>& callback) {
    m_client->SetExitCallback(callback);
    m_exitCallback = callback;
}

// A standard exception costs the rest of that frame, not the scene: if the client's update throws,
// nodes and camera stay put until the next call. Allow limits how often failures are logged and
// supplies the number held back since the last report.
void InGameScene::Update(float seconds) {
    try {
        Frame(seconds);
    } catch (const std::exception& error) {
        uint64_t suppressed = 0;
        if (m_frameErrors.Allow(suppressed)) {
            m_logger.Log(Zavediduver::Logger::ERROR,
                         std::string("A frame of the in-game scene failed: ") + error.what() +
                             (suppressed == 0 ? ""
                                              : " (" + std::to_string(suppressed) +
                                                    " more since the last report)"));
        }
    }
}

// The client goes first so that the nodes show this frame's state, and the camera last so that it
// looks at where the unit stands now.
void InGameScene::Frame(float seconds) {
    m_lastSeconds = seconds;
    m_client->Update(seconds);
    UpdateSyncedNodes(seconds);
    FollowWithCamera();
}

void InGameScene::FollowWithCamera() {
    if (m_spectator == nullptr || m_programmedCamera == nullptr) {
        return;
    }
    // A followed position that is no number (a bad snapshot) would leave the eased camera
    // at no number for good; the camera waits for the next good one.
    const GeometryLib::FPoint followed = m_spectator->GetPosition();
    if (!std::isfinite(followed.x) || !std::isfinite(followed.y)) {
        return;
    }
    // The programmed camera was built over m_mapCamera and steers it, so the resulting position is
    // read from the latter.
    m_programmedCamera->LookAt(followed);
    const GeometryLib::FPoint camera = m_mapCamera->GetPosition() + m_visibleOrigin;
    // The comparison is with the last point applied, not the last frame's, so slow drift adds up:
    // at 0.15 a frame the first step is ignored and the second, at 0.3, moves the map.
    const bool stayed = camera.x - kCameraStep < m_lastCameraPoint.x &&
                        m_lastCameraPoint.x < camera.x + kCameraStep &&
                        camera.y - kCameraStep < m_lastCameraPoint.y &&
                        m_lastCameraPoint.y < camera.y + kCameraStep;
    if (stayed) {
        return;
    }
    std::vector<const GeometryLib::Rect*> regions;
    PopulateVisibleCameraRegiosn(regions);
    UpdateCamera(camera, regions);
    m_lastCameraPoint = camera;
}

// Collects the current region, the areas of its transitions and the last transition used, without
// filtering repeats; the list stays empty when there is neither. The pointers refer to storage
// owned elsewhere and are used only for the update that follows. The transitions list needs an
// entry for each region, as both share one index.
void InGameScene::PopulateVisibleCameraRegiosn(
    std::vector<const GeometryLib::Rect*>& regions) const {
    const uint32_t current = m_programmedCamera->GetVisibleCurrentRegion();
    if (current != ProgrammedCamera::kNoRegion) {
        regions.push_back(&m_map.cameraRegions.regions[current]);
        for (const TransitionRegion& transition : m_map.cameraRegions.transitions[current]) {
            regions.push_back(&transition.area);
        }
    }
    if (const TransitionRegion* last = m_programmedCamera->GetLastTransitionRegion()) {
        regions.push_back(&last->area);
    }
}

void InGameScene::AskToSendInputs() {
    // A press that was consumed or left unclaimed queues nothing, and with an empty queue the
    // client's next request is left as it was.
    if (m_inputs.HasInputs(m_clientId)) {
        m_client->SetNextUpdateRequestID(CommandID::Input);
    }
}

// ContinueDialog is handled locally and never queued as such: it is dropped when no dialogue is
// playing, and otherwise pages the window. Only when the window answers StopDialog does the key go
// on, as StopDialog.
void InGameScene::KeyDown(InputID id) {
    if (id == InputID::ContinueDialog) {
        if (!m_dialogTracker.IsDialogPlaying()) {
            return;
        }
        // Without a window there is nothing to page: the key ends the dialogue.
        if (m_dialogWindow != nullptr &&
            m_dialogWindow->ContinueDialog() != static_cast<uint8_t>(InputID::StopDialog)) {
            return;
        }
        id = InputID::StopDialog;
    }
    m_inputs.AddInputData(m_clientId, InputData(id, m_spectator->GetDefaultPosition()));
    AskToSendInputs();
}

void InGameScene::MouseDown(const GeometryLib::FPoint& screenPoint) {
    m_pointerInput.InputAt(screenPoint);
    AskToSendInputs();
}

void InGameScene::JoystickMove(const GeometryLib::FPoint& vector) {
    // The record's point holds the stick's vector here, not a position.
    m_inputs.AddInputData(m_clientId, InputData(InputID::Joystick, vector));
    AskToSendInputs();
}

} // namespace Zaro
