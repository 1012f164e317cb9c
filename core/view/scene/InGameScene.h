#pragma once

#include "core/session/records/InputID.h"
#include "core/view/camera/MapCamera.h"
#include "core/view/camera/ProgrammedCamera.h"
#include "core/view/camera/SpectatorLooker.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/factories/Trap2DPlacer.h"
#include "core/view/input/Inputable.h"
#include "core/view/input/PointerInputController.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Rect.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/WarningThrottle.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

namespace Zaro {

class DialogTracker;
class DialogWindow;
class GridMap;
class InputManager;
class MapElement;
class MapElement2DFactory;
class NodeMediator;
class PlayerInfoManager;
class SteerableUnitManager;
class SteerableXDManager;
class Trap;
class Trap2DFactory;
class ZaroClientInterface;
class ZaroGameNotifier;
struct MapComponents;

// The engine-free heart of every play scene. Over a scene's root node and a game client it
// builds the level's view (the map node, a node per map element and trap, the players, the
// dialogue window, the cameras), turns keys, pointers and the joystick into the client's
// inputs, and once per rendered frame runs the client, the synchronised nodes and the camera.
// It draws nothing: the engine-side scene implements the hooks and sets the two factories and
// the unit-presentation manager, built over this scene's tracker and z-order calculator, before
// Init. Main thread only.
class InGameScene : public Inputable {
public:
    // Neither is owned; both outlive the scene. Throws std::runtime_error when the client has
    // no input manager.
    InGameScene(NodeMediator* root, ZaroClientInterface* client);
    ~InGameScene() override;

    InGameScene(const InGameScene&) = delete;
    InGameScene& operator=(const InGameScene&) = delete;

    // A press inside the map is a walk to that map point (kind 1, in the map node's space);
    // anything else, the map's right and top edges included, is not claimed.
    Answer InputAt(const GeometryLib::FPoint& screenPoint) override;
    // Loads the map and builds its view. Throws std::runtime_error for a missing map stream,
    // factory or unit-presentation manager, and for a map the view cannot show.
    virtual void Init();
    // One frame: the client, the synchronised nodes, then the camera, whose hook runs only
    // when the camera point moved by 0.2 or more on either axis. Nothing thrown here ends the
    // game: it is logged and the next frame runs.
    virtual void Update(float seconds);
    // The client's exit callback; the game notifier made at Init gets a copy of it.
    virtual void SetExitCallback(const std::function<void()>& callback);

    // The input calls come after Init.
    void KeyDown(InputID id);
    void MouseDown(const GeometryLib::FPoint& screenPoint);
    void MouseUp(const GeometryLib::FPoint&) {}
    void MouseMove(const GeometryLib::FPoint&) {}
    void JoystickMove(const GeometryLib::FPoint& vector);

    // The current camera region with its transition regions, then the last transition region
    // passed through (which can come twice).
    void PopulateVisibleCameraRegiosn(std::vector<const GeometryLib::Rect*>& regions) const;

    // Not owned; set before Init.
    void SetTrap2DFactory(Trap2DFactory* factory) { m_trapFactory = factory; }
    void SetMapElement2DFactory(MapElement2DFactory* factory) { m_elementFactory = factory; }
    void SetSteerableXDManager(SteerableXDManager* manager) { m_presentations = manager; }

    NodeGridTracker& GetNodeGridTracker() { return m_tracker; }
    ZOrderCalculator& GetZOrderCalculator() { return m_zOrders; }
    ZaroClientInterface& GetClient() const { return *m_client; }
    MapComponents& GetMapComponents() const { return m_map; }
    GridMap& GetGridMap() const { return m_grid; }
    SteerableUnitManager& GetSteerableUnitManager() const { return m_units; }
    PlayerInfoManager& GetPlayerInfoManager() const { return m_players; }
    // Null before Init.
    NodeMediator* GetGridMapNode() const { return m_gridMapNode; }
    DialogWindow* GetDialogWindow() const { return m_dialogWindow; }
    MapCamera* GetMapCamera() const { return m_mapCamera.get(); }
    ProgrammedCamera* GetProgrammedCamera() const { return m_programmedCamera.get(); }
    SpectatorLooker* GetSpectatorLooker() const { return m_spectator.get(); }

protected:
    // The engine side's updates of the unit presentations and the positional sounds.
    virtual void UpdateSyncedNodes(float seconds) = 0;
    // Must leave the map stream set (SetMapStream) to the level's bytes.
    virtual void DoLoadMapFile() = 0;
    // The node that holds the whole map.
    virtual NodeMediator* CreateGridMapNode() = 0;
    // Null for a scene without a dialogue window.
    virtual DialogWindow* CreateDialogWindow() = 0;
    // Last step of Init: HUDs and the like.
    virtual void DoOtherInit() {}
    // Moves the map node to the camera point and clips the view to the regions.
    virtual void UpdateCamera(const GeometryLib::FPoint& cameraPoint,
                              const std::vector<const GeometryLib::Rect*>& visibleRegions) = 0;
    // By default a BaseZaroGameNotifier over the unit presentations and the exit callback.
    virtual std::unique_ptr<ZaroGameNotifier> CreateZaroGameNotifier();
    // A map element whose kind is logical; nothing by default.
    virtual void ProcessLogicalMapElement(MapElement*) {}

    // Not owned.
    void SetMapStream(std::istream* stream) { m_mapStream = stream; }

    void LoadMapFile();
    void CreateGridMap();
    void SetupSteerable();
    void PlaceMapElements();
    void PlaceTraps();
    void SetupCamera();
    void SetupDialogTracker();
    void SetupInputController();

    float GetLastFrameSeconds() const { return m_lastSeconds; }
    NodeMediator* GetRoot() const { return m_root; }

private:
    void Frame(float seconds);
    // Points the camera at the followed unit and moves the map node when the camera moved.
    void FollowWithCamera();
    void AskToSendInputs();

    std::istream* m_mapStream = nullptr;
    ZaroClientInterface* m_client;
    NodeMediator* m_root;
    MapComponents& m_map;
    std::vector<std::unique_ptr<Trap>>& m_traps;
    GridMap& m_grid;
    SteerableUnitManager& m_units;
    PlayerInfoManager& m_players;
    InputManager& m_inputs;
    uint32_t m_clientId;
    DialogTracker& m_dialogTracker;
    PointerInputController m_pointerInput;
    NodeGridTracker m_tracker;
    ZOrderCalculator m_zOrders;
    Trap2DFactory* m_trapFactory = nullptr;
    MapElement2DFactory* m_elementFactory = nullptr;
    SteerableXDManager* m_presentations = nullptr;
    std::unique_ptr<Trap2DPlacer> m_trapPlacer;
    std::unique_ptr<ZaroGameNotifier> m_notifier;
    std::unique_ptr<MapCamera> m_mapCamera;
    std::unique_ptr<ProgrammedCamera> m_programmedCamera;
    std::unique_ptr<SpectatorLooker> m_spectator;
    NodeMediator* m_gridMapNode = nullptr;
    DialogWindow* m_dialogWindow = nullptr;
    GeometryLib::FPoint m_lastCameraPoint;
    GeometryLib::FPoint m_visibleOrigin;
    float m_lastSeconds = 0.0f;
    std::function<void()> m_exitCallback;
    Zavediduver::Logger m_logger;
    Zavediduver::WarningThrottle m_frameErrors;
};

} // namespace Zaro
