/*
 * Presents a level on screen: reads the map file, makes the map node and its darkening clipper,
 * and fits the camera to the window. The constructor lends the player, trap and element factories
 * to the base class, which gets the map stream, nodes and dialogue window through the overrides.
 * Init relies on the map node being there once the base Init returns. Map node and clipper are
 * siblings sharing one position and one scale, so UpdateCamera and Layout change both together.
 * m_lastLitRegion links the clipper methods: it decides whether the stencil needs drawing again.
 */
#include "game/scenes/ingame/KivoInGameScene.h"

#include "app/KivoActiveAchievementSaver.h"
#include "app/KivoCharacterSaver.h"
#include "app/PositionAudioEngine.h"
#include "app/PositionAudioEngineImpl.h"
#include "core/level/format/MapComponents.h"
#include "core/level/grid/GridMap.h"
#include "core/session/ZaroClientInterface.h"
#include "core/session/records/PlayerInfoManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "game/characters/Character2D.h"
#include "game/elements/factory/LogicalMapElementKivo2DFactory.h"
#include "game/scenes/achievements/AchievementHelper.h"
#include "game/scenes/dialogs/DialogWindowImpl.h"
#include "game/scenes/dialogs/KivoDialogWindow.h"
#include "game/scenes/ingame/ClickCursor.h"
#include "game/scenes/ingame/PlainFloor.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "ui/layout/RLM.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Layout divides the view by this and multiplies the node scale by it, so 1000 visible units show
// 800 map units.
constexpr float kMapScale = 1.25f;
// A level file larger than this is no level; it is refused before it is read whole.
constexpr std::size_t kMaxMapBytes = 64u * 1024u * 1024u;

// Throws instead of returning null. The destructor tests m_default itself, because an exception
// leaving a destructor would end the program.
PositionAudioEngineImpl& PositionAudio() {
    if (PositionAudioEngine::m_default == nullptr) {
        throw std::runtime_error("positionAudioEngine not instantiated!");
    }
    return PositionAudioEngineImpl::GetDefault();
}

} // namespace

// Member order matters: m_players is declared before the sprites, traps and elements, which take
// references or pointers to it or to each other. m_speakers is constructed after m_elements, so
// its address is lent in the body.
KivoInGameScene::KivoInGameScene(Zaro::NodeMediator* root, Scena::Scene* engineScene,
                                 Zaro::ZaroClientInterface* client, std::string mapFileName)
    : InGameScene(root, client), m_engineScene(engineScene),
      m_players(client->GetSteerableUnitManager(), client->GetPlayerInfoManager(),
                GetZOrderCalculator()),
      m_traps(client->GetTrapSpawner(), GetGridMap(), GetNodeGridTracker(), GetZOrderCalculator(),
              &m_players),
      m_elements(GetGridMap(), GetZOrderCalculator(), GetNodeGridTracker(),
                 client->GetNumberedElementManager(), m_playerSprites),
      m_mapFileName(std::move(mapFileName)) {
    LendPresentationCreators();
    SetTrap2DFactory(&m_traps);
    SetMapElement2DFactory(&m_elements);
    SetSteerableXDManager(&m_players);
    m_elements.SetSpeakerNodes(&m_speakers);
    SetCharacter(KivoCharacterSaver::MyCharacter);
    RLM::AddLayoutable(this);
}

// Achievements are saved and removed only if Init got as far as setting them up; a scene dropped
// earlier has nothing to undo.
KivoInGameScene::~KivoInGameScene() {
    ClickCursor::Release();
    RLM::RemoveLayoutable(this);
    if (m_achievementsSet) {
        KivoActiveAchievementSaver::Save();
        AchievementHelper::RemoveCommonInGameActiveAchievements(&GetClient());
    }
    // Positional sounds must not follow a map node that is about to go.
    if (PositionAudioEngine::m_default != nullptr &&
        PositionAudioEngineImpl::GetDefault().GetMapNode() == m_mapNode) {
        // Reached only while the audio engine still follows this scene's node, so a node set by
        // another scene stays in place.
        PositionAudioEngineImpl::GetDefault().SetMapNode(nullptr);
    }
}

// Writes into the player record of this client's own ID, not into a node. The constructor calls
// it, so the choice is recorded before Init runs.
void KivoInGameScene::SetCharacter(const Zaro::Character& character) {
    GetClient().GetPlayerInfoManager().GetPlayerInfo(GetClient().GetClientID()).character =
        character;
}

// The base Init comes first because the floor is added to the map node and Layout needs the
// cameras and grid.
void KivoInGameScene::Init() {
    InGameScene::Init();
    AddPlainFloor(*m_mapNode);
    AchievementHelper::SetupCommonInGameActiveAchievements(&GetClient());
    m_achievementsSet = true;
    Layout();
    // The own character may have no presentation yet; then nothing is highlighted.
    if (Character2D* own = m_players.GetCharacter2D(GetClient().GetClientID())) {
        own->Highlight();
    }
}

// Asks for one byte over the limit so that an oversized file can be told from one that just fits:
// 67,108,864 bytes pass, 67,108,865 are refused. An empty result counts as a failure too, so an
// empty level file also throws.
void KivoInGameScene::DoLoadMapFile() {
    const std::vector<uint8_t> data =
        Scena::FileUtils::getInstance().getDataFromFile("maps/" + m_mapFileName, kMaxMapBytes + 1);
    if (data.empty() || data.size() > kMaxMapBytes) {
        throw std::runtime_error("could not open map file");
    }
    m_mapBytes.assign(data.begin(), data.end());
    // The base receives a bare pointer, so the member must keep the stream alive while the map is
    // being read.
    m_stream = std::make_unique<std::istringstream>(m_mapBytes);
    SetMapStream(m_stream.get());
}

// The clipper is made along with the map node because Layout tests only m_mapNode before it uses
// both. Throws when there is no positional audio engine.
Zaro::NodeMediator* KivoInGameScene::CreateGridMapNode() {
    m_mapNode = MediatedSprite::create();
    CreateMapClipper();
    PositionAudio().SetMapNode(m_mapNode);
    return m_mapNode->GetMediator();
}

// The clipper is inverted: its half-black sheet shows only where the stencil is empty, so what the
// stencil covers stays lit. The sheet takes its size from the grid's properties, which must be
// loaded by now.
void KivoInGameScene::CreateMapClipper() {
    m_stencil = Scena::DrawNode::create(2.0f);
    m_clipper = Scena::ClippingNode::create(m_stencil);
    Scena::DrawNode* overlay = Scena::DrawNode::create(2.0f);
    const Zaro::MapProperties& map = GetGridMap().GetProperties();
    overlay->drawSolidRect(
        Scena::Vec2(0.0f, 0.0f),
        Scena::Vec2(static_cast<float>(map.width), static_cast<float>(map.height)),
        Scena::Color4F{0.0f, 0.0f, 0.0f, 0.5f});
    m_clipper->addChild(overlay);
    m_clipper->setInverted(true);
    m_clipper->setScale(kMapScale);
    // A child of the engine scene, not of the map node, so it inherits neither position nor scale
    // and must be given both.
    m_engineScene->addChild(m_clipper);
}

void KivoInGameScene::UpdateMapClipper(const GeometryLib::FPoint& point,
                                       const std::vector<const GeometryLib::Rect*>& regions) {
    m_clipper->setPosition(point.x, point.y);
    m_stencil->clear();
    for (const GeometryLib::Rect* region : regions) {
        const auto x = static_cast<float>(region->corner.x);
        const auto y = static_cast<float>(region->corner.y);
        const auto w = static_cast<float>(region->width);
        const auto h = static_cast<float>(region->height);
        // The corner is the upper left one with y pointing up, so the height is subtracted: corner
        // (100, 300), width 200 and height 50 give (100, 250) to (300, 300).
        m_stencil->drawSolidRect(Scena::Vec2(x, y - h), Scena::Vec2(x + w, y),
                                 Scena::Color4F{1.0f, 1.0f, 1.0f, 1.0f});
    }
    ++m_regionDraws;
    m_lastLitRegion = static_cast<int32_t>(GetProgrammedCamera()->GetVisibleCurrentRegion());
}

// The stencil lives in the clipper's own space, so the screen's corners are converted first. With
// the clipper at the origin and scale 1.25, a 1000 by 500 screen becomes 800 by 400.
void KivoInGameScene::SetFullViewMapClipper(const GeometryLib::FPoint&) {
    Scena::Director& director = Scena::Director::getInstance();
    const Scena::Size visible = director.getVisibleSize();
    const Scena::Vec2 origin = m_clipper->convertToNodeSpace(Scena::Vec2(0.0f, 0.0f));
    const Scena::Vec2 end =
        m_clipper->convertToNodeSpace(Scena::Vec2(visible.width, visible.height));
    m_stencil->clear();
    m_stencil->drawSolidRect(origin, end, Scena::Color4F{1.0f, 1.0f, 1.0f, 1.0f});
    // Coming back into the region lit before the full view must light it again.
    m_lastLitRegion = kNoRegion;
}

// Going from region 2 to 3 redraws the stencil once, and staying in 3 only moves the nodes. With
// no region the stencil is redrawn on each call, since the screen's corners shift in clipper
// space; the clipper must therefore be moved before that conversion.
void KivoInGameScene::UpdateCamera(const GeometryLib::FPoint& point,
                                   const std::vector<const GeometryLib::Rect*>& regions) {
    const auto region = static_cast<int32_t>(GetProgrammedCamera()->GetVisibleCurrentRegion());
    // The overlay is drawn in map space, so it moves with the map node on every move; only
    // its stencil waits for a new region.
    m_clipper->setPosition(point.x, point.y);
    if (region != kNoRegion && region != m_lastLitRegion) {
        UpdateMapClipper(point, regions);
        m_clipperSettled = false;
    } else if (region == kNoRegion) {
        // The whole screen, in the clipper's space of this moment.
        SetFullViewMapClipper(point);
        m_clipperSettled = true;
    } else {
        m_clipperSettled = true;
    }
    m_mapNode->setPosition(point.x, point.y);
}

// Needs the positional audio engine for as long as the scene is updated, as PositionAudio throws
// without it.
void KivoInGameScene::UpdateSyncedNodes(float seconds) {
    m_players.Update();
    PositionAudio().Update(seconds);
}

// Works out how much of the map the camera sees, in map units. If the screen ratio is below the
// design ratio, the design height is stretched: height 1000 with ratios 1.2 and 1.5 gives 1000 /
// 1.25 * (1.5 / 1.2) = 1000.
void KivoInGameScene::Layout() {
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    const Scena::Size& design = RLM::GetDesignResolution();
    const float scale = RLM::GetStandardScaleRatio(1.0f);
    const float width = std::max(design.width / kMapScale, visible.width / kMapScale);
    const float height =
        RLM::GetScreenRatio() < RLM::GetScreenDesignRatio()
            ? design.height / kMapScale * (RLM::GetScreenDesignRatio() / RLM::GetScreenRatio())
            : visible.height / kMapScale;
    if (Zaro::MapCamera* camera = GetMapCamera()) {
        camera->Reinit(GetGridMap().GetProperties(), width, height);
    }
    // The scene is registered for layout from its constructor on, before the map node exists,
    // hence the null checks here.
    if (m_mapNode != nullptr) {
        m_mapNode->setScale(scale * kMapScale);
        m_clipper->setScale(scale * kMapScale);
    }
    if (Zaro::ProgrammedCamera* camera = GetProgrammedCamera()) {
        camera->SetScale(scale * kMapScale);
    }
}

// The base class decides what the tap means; only a move order gets a cursor, and the answer is
// passed on unchanged.
Zaro::Inputable::Answer KivoInGameScene::InputAt(const GeometryLib::FPoint& screenPoint) {
    const Answer answer = InGameScene::InputAt(screenPoint);
    if (answer.second == static_cast<uint8_t>(Zaro::InputID::MoveTo)) {
        CreateMoveAckAnim(screenPoint);
    }
    return answer;
}

void KivoInGameScene::CreateMoveAckAnim(const GeometryLib::FPoint& screenPoint) {
    ClickCursor* cursor = ClickCursor::create();
    if (cursor == nullptr || m_mapNode == nullptr) {
        return;
    }
    // As a child of the map node the cursor stays on its spot of ground while the camera moves, so
    // the screen point is converted to map space below.
    m_mapNode->addChild(cursor);
    cursor->setScale(0.4f);
    KivoZOrderHelper::SetLocalZOrder(*cursor, static_cast<float>(kCursorZOrder));
    cursor->setPosition(m_mapNode->convertToNodeSpace(Scena::Vec2(screenPoint.x, screenPoint.y)));
}

// The base gets the inner window, not the host node around it. The window shares the speaker table
// lent to m_elements, so m_speakers must stay at its address.
Zaro::DialogWindow* KivoInGameScene::CreateDialogWindow() {
    KivoDialogWindow* host =
        KivoDialogWindow::create(GetMapComponents().dialogs, GetClient().GetDialogTracker());
    if (host == nullptr) {
        return nullptr;
    }
    host->GetDialgWindow()->SetTrackableNodes(&m_speakers);
    host->setScale(0.6f);
    return host->GetDialgWindow();
}

// The factory holds the addresses of the two HUD slots and can fill them while creating a node.
// Elements that yield no node add nothing to the scene.
void KivoInGameScene::ProcessLogicalMapElement(Zaro::MapElement* element) {
    if (m_logicalElements == nullptr) {
        m_logicalElements = std::make_unique<LogicalMapElementKivo2DFactory>(
            &GetClient(), &m_primaryHUD, &m_secondaryScoreManager);
    }
    if (Scena::Node* hud = m_logicalElements->CreateKivoOnly(element)) {
        m_engineScene->addChild(hud, kHUDZOrder);
    }
}
