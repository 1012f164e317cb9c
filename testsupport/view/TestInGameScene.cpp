/*
 * Runs the core play scene over recording nodes, with a test in the place of the engine. The
 * constructor hands the scene its factories, the hooks below supply the map stream, dialogue
 * window and camera, and RunFrame drives one frame through them all.
 */
#include "testsupport/view/TestInGameScene.h"

#include "core/elements/InteractiveMapComponents.h"
#include "core/elements/InteractiveMapElement.h"
#include "core/elements/traps/Trap.h"
#include "core/level/format/MapComponents.h"
#include "core/session/ZaroClientInterface.h"
#include "testsupport/view/ElementPresentations.h"

namespace Zaro::Testing {

// The factories and the unit manager are members, built after the base class and from its
// trackers, so they can be handed over only in the body.
TestInGameScene::TestInGameScene(ZaroClientInterface& client, const std::string& mapBytes,
                                 GeometryLib::FPoint visibleSize)
    : InGameScene(&root, &client),
      dialogWindow(client.GetMapComponents().dialogs, client.GetDialogTracker()),
      elements(GetGridMap(), GetZOrderCalculator(), GetNodeGridTracker(),
               client.GetNumberedElementManager()),
      traps(client.GetTrapSpawner(), GetGridMap(), GetNodeGridTracker(), GetZOrderCalculator()),
      units(client.GetSteerableUnitManager(), client.GetPlayerInfoManager(), GetZOrderCalculator()),
      m_mapStream(mapBytes) {
    root.visibleSize = visibleSize;
    SetTrap2DFactory(&traps);
    SetMapElement2DFactory(&elements);
    SetSteerableXDManager(&units);
}

void TestInGameScene::PresentElements() {
    ZaroClientInterface& client = GetClient();
    // The callback outlives this method. Capturing client by reference is fine for that, because
    // it refers to the caller's object and not to the local name.
    elements.onCreate = [this, &client](MapElement* record, RecordingSpriteMediator& node) {
        for (const auto& element : client.GetInteractiveMapComponents().interactiveElements) {
            // Records are matched by address; one that no interactive element uses leaves its node
            // without a presentation.
            if (element->GetMapElement() == record) {
                AttachElementPresentation(*element, node, GetNodeGridTracker(),
                                          GetZOrderCalculator());
                return;
            }
        }
    };
    traps.onCreate = [this](Trap* trap, RecordingSpriteMediator& node) {
        AttachElementPresentation(*trap, node, GetNodeGridTracker(), GetZOrderCalculator());
    };
}

void TestInGameScene::RunFrame(float seconds) {
    Update(seconds);
    for (RecordingSpriteMediator& node : elements.nodes) {
        node.RunUpdate();
    }
    for (RecordingSpriteMediator& node : traps.nodes) {
        node.RunUpdate();
    }
    // The member exists even when hasDialogWindow is off, so the scene's own pointer decides
    // whether there is a window to update.
    if (GetDialogWindow() != nullptr && dialogWindow.sprite.scheduled) {
        dialogWindow.Update();
    }
}

// Uses the map node's present position, so the same map point gives another screen point after
// UpdateCamera has moved the node.
void TestInGameScene::TapMapPoint(const GeometryLib::FPoint& mapPoint) {
    MouseDown(gridMap.ConvertToWorldSpace(mapPoint));
}

void TestInGameScene::UpdateSyncedNodes(float) {
    units.Update();
}

void TestInGameScene::DoLoadMapFile() {
    if (setsMapStream) {
        SetMapStream(&m_mapStream);
    }
}

DialogWindow* TestInGameScene::CreateDialogWindow() {
    if (!hasDialogWindow) {
        return nullptr;
    }
    dialogWindow.Init();
    return &dialogWindow;
}

void TestInGameScene::UpdateCamera(const GeometryLib::FPoint& cameraPoint,
                                   const std::vector<const GeometryLib::Rect*>& visibleRegions) {
    // The regions are copied by value, so a recorded move does not depend on the caller's
    // rectangles staying alive.
    CameraMove& move = cameraMoves.emplace_back();
    move.point = cameraPoint;
    for (const GeometryLib::Rect* region : visibleRegions) {
        move.regions.push_back(*region);
    }
    gridMap.SetPosition(cameraPoint.x, cameraPoint.y);
}

} // namespace Zaro::Testing
