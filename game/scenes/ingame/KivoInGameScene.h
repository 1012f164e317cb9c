#pragma once

#include "core/view/scene/InGameScene.h"
#include "game/characters/KivoSteerableXDManager.h"
#include "game/elements/factory/MapElementKivo2DFactory.h"
#include "game/elements/traps/KivoTrap2DFactory.h"
#include "game/scenes/ingame/PresentationWiring.h"
#include "ui/layout/Layoutable.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Scena {
class ClippingNode;
class DrawNode;
class Node;
class Scene;
} // namespace Scena

namespace Zaro {
class Character;
}

class LogicalMapElementKivo2DFactory;
class MediatedSprite;
class MultiplayerInGameBaseHUD;
class MultiplayerSecondaryScoreManager;

// The engine's in-game scene, under every play mode: the level file read from the assets'
// "maps/" folder, the map node with the darkening clipper that leaves only the camera's
// region lit, the element, trap and player presentations, the dialogue window, the tap
// cursor, and the fit of the camera to the screen (a Layoutable for its whole life). The
// scene node that owns it runs Update once per frame. Main thread only.
class KivoInGameScene : public Zaro::InGameScene, public Layoutable {
public:
    static constexpr int32_t kNoRegion = -1;
    static constexpr int kCursorZOrder = 1500000;
    // The in-map modes' HUDs in the engine scene, above the map and its clipper.
    static constexpr int kHUDZOrder = 5;

    // Nothing is owned: the root and the engine scene are the scene node's, the client
    // outlives this scene. `mapFileName` is a name in the assets' "maps/" folder.
    KivoInGameScene(Zaro::NodeMediator* root, Scena::Scene* engineScene,
                    Zaro::ZaroClientInterface* client, std::string mapFileName);
    ~KivoInGameScene() override;

    Answer InputAt(const GeometryLib::FPoint& screenPoint) override;
    void Init() override;
    void Layout() override;

    void SetCharacter(const Zaro::Character& character);
    void CreateMoveAckAnim(const GeometryLib::FPoint& screenPoint);
    void CreateMapClipper();
    void UpdateMapClipper(const GeometryLib::FPoint& point,
                          const std::vector<const GeometryLib::Rect*>& regions);
    void SetFullViewMapClipper(const GeometryLib::FPoint& point);

    MediatedSprite* GetMapNode() const { return m_mapNode; }
    Scena::ClippingNode* GetClipper() const { return m_clipper; }
    Scena::DrawNode* GetStencil() const { return m_stencil; }
    int32_t GetLastLitRegion() const { return m_lastLitRegion; }
    // How often the stencil was drawn for regions, for the clipper's tests.
    uint32_t GetRegionStencilDraws() const { return m_regionDraws; }
    KivoSteerableXDManager& GetPlayers() { return m_players; }
    const MapElementKivo2DFactory::SpeakerNodes& GetSpeakerNodes() const { return m_speakers; }
    // What the logical elements' HUD factory filled in: the race HUD, and the level mode's star
    // counters; null otherwise.
    MultiplayerInGameBaseHUD* GetPrimaryHUD() const { return m_primaryHUD; }
    MultiplayerSecondaryScoreManager* GetSecondaryScoreManager() const {
        return m_secondaryScoreManager;
    }

protected:
    void UpdateSyncedNodes(float seconds) override;
    void DoLoadMapFile() override;
    Zaro::NodeMediator* CreateGridMapNode() override;
    Zaro::DialogWindow* CreateDialogWindow() override;
    void UpdateCamera(const GeometryLib::FPoint& point,
                      const std::vector<const GeometryLib::Rect*>& regions) override;
    void ProcessLogicalMapElement(Zaro::MapElement* element) override;

    Scena::Scene* GetEngineScene() const { return m_engineScene; }

    // The online scene's slots, filled while the map is placed (a race map's HUD, a level-mode
    // map's star counters) or by the online scene itself; null elsewhere. Not owned: both are
    // nodes of the engine scene.
    MultiplayerInGameBaseHUD* m_primaryHUD = nullptr;
    MultiplayerSecondaryScoreManager* m_secondaryScoreManager = nullptr;

private:
    Scena::Scene* m_engineScene;
    KivoSteerableXDManager m_players;
    KivoPlayerSprites m_playerSprites{m_players};
    KivoTrap2DFactory m_traps;
    MapElementKivo2DFactory m_elements;
    MediatedSprite* m_mapNode = nullptr;
    Scena::DrawNode* m_stencil = nullptr;
    Scena::ClippingNode* m_clipper = nullptr;
    int32_t m_lastLitRegion = kNoRegion;
    bool m_clipperSettled = false;
    uint32_t m_regionDraws = 0;
    std::string m_mapFileName;
    std::string m_mapBytes;
    MapElementKivo2DFactory::SpeakerNodes m_speakers;
    // Made on the first logical element.
    std::unique_ptr<LogicalMapElementKivo2DFactory> m_logicalElements;
    std::unique_ptr<std::istringstream> m_stream;
    bool m_achievementsSet = false;
};
