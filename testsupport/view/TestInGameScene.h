#pragma once

#include "core/view/scene/InGameScene.h"
#include "testsupport/view/RecordingDialogWindow.h"
#include "testsupport/view/RecordingFactories.h"
#include "testsupport/view/RecordingNode.h"
#include "testsupport/view/RecordingSteerableXDManager.h"

#include <sstream>
#include <string>
#include <vector>

namespace Zaro::Testing {

// A play scene as the engine side builds one, with recording nodes in place of the engine: a
// root node of a chosen visible size, the map node, a dialogue window, the two factories and
// the unit presentations, built over the scene's tracker and z-order calculator and handed to
// the core scene before Init. The map node goes where the camera hook puts it, as the engine
// scene moves it, so a map point can be tapped on the screen at any time. A frame is the core
// scene's Update followed by the per-frame updates of the scheduled nodes, which is the order
// in which the engine runs them.
class TestInGameScene : public InGameScene {
public:
    struct CameraMove {
        GeometryLib::FPoint point;
        std::vector<GeometryLib::Rect> regions;
    };

    // The client is not owned and outlives the scene; `mapBytes` is the level file.
    TestInGameScene(ZaroClientInterface& client, const std::string& mapBytes,
                    GeometryLib::FPoint visibleSize = {400.0f, 300.0f});

    // Gives the nodes of doors, levers, pick-ups, checkpoints, elevator pads and interval
    // traps the element presentations the engine side gives them.
    void PresentElements();
    void RunFrame(float seconds);
    // A press on the screen where the map point is now.
    void TapMapPoint(const GeometryLib::FPoint& mapPoint);

    RecordingNodeMediator root;
    RecordingNodeMediator gridMap;
    RecordingDialogWindow dialogWindow;
    RecordingMapElement2DFactory elements;
    RecordingTrap2DFactory traps;
    RecordingSteerableXDManager units;
    std::vector<CameraMove> cameraMoves;
    // Off: DoLoadMapFile leaves the stream unset, or the scene has no dialogue window.
    bool setsMapStream = true;
    bool hasDialogWindow = true;
    int otherInits = 0;
    std::vector<MapElement*> logicalElements;

protected:
    void UpdateSyncedNodes(float seconds) override;
    void DoLoadMapFile() override;
    NodeMediator* CreateGridMapNode() override { return &gridMap; }
    DialogWindow* CreateDialogWindow() override;
    void DoOtherInit() override { ++otherInits; }
    void ProcessLogicalMapElement(MapElement* element) override {
        logicalElements.push_back(element);
    }
    void UpdateCamera(const GeometryLib::FPoint& cameraPoint,
                      const std::vector<const GeometryLib::Rect*>& visibleRegions) override;

private:
    std::istringstream m_mapStream;
};

} // namespace Zaro::Testing
