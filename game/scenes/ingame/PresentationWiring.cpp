#include "game/scenes/ingame/PresentationWiring.h"

#include "core/elements/modes/AscendoMode.h"
#include "core/elements/modes/RaceMode.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/session/ZaroClientInterface.h"
#include "core/session/records/GameInstance.h"
#include "engine/scenes/Director.h"
#include "game/bosses/boss/BossKivo2D.h"
#include "game/bosses/boss/CannonBeamKivo2D.h"
#include "game/bosses/boss/FollowHitTrapKivo2D.h"
#include "game/bosses/boss/KivoBomb2D.h"
#include "game/bosses/setpieces/SetPieceCreators.h"
#include "game/characters/Character2D.h"
#include "game/characters/DustCreator.h"
#include "game/characters/KivoSteerableXDManager.h"
#include "game/elements/factory/ElementHooks.h"
#include "game/elements/traps/BossTrapCreators.h"
#include "game/scenes/online/AscendoModeHUD.h"
#include "game/scenes/online/RaceHUD.h"

namespace {

// The boss floors' trap nodes, from the bosses' library.
class BossPresentations final : public BossTrapCreators {
public:
    Zaro::NodeMediator* CreateBoss(int bossNumber, Zaro::Boss& boss, Zaro::NodeGridTracker& tracker,
                                   Zaro::ZOrderManager& zOrders,
                                   KivoSteerableXDManager* players) override {
        BossKivo2D* node =
            players != nullptr
                ? BossKivo2D::create(bossNumber, &boss, tracker, zOrders, *players)
                : BossKivo2D::CreateWithLocator(bossNumber, &boss, tracker, zOrders, nullptr);
        return node == nullptr ? nullptr : node->GetMediator();
    }
    Zaro::NodeMediator* CreateCannonBeam(int bossNumber, Zaro::IntervalTrap& trap,
                                         Zaro::ZOrderManager& zOrders,
                                         Zaro::NodeGridTracker& tracker) override {
        CannonBeamKivo2D* node = CannonBeamKivo2D::create(bossNumber, &trap, zOrders, tracker);
        return node == nullptr ? nullptr : node->GetMediator();
    }
    Zaro::NodeMediator* CreateFollowHitTrap(Zaro::FollowHitTrap& trap, Zaro::ZOrderManager& zOrders,
                                            int phase, bool offFlipped,
                                            KivoSteerableXDManager* players) override {
        FollowHitTrapKivo2D* node = FollowHitTrapKivo2D::create(&trap, zOrders);
        if (node == nullptr) {
            return nullptr;
        }
        if (offFlipped) {
            node->SetOffFlipped();
        }
        node->SetPhase(phase);
        node->SetSteerableManager(players);
        return node->GetMediator();
    }
    Zaro::NodeMediator* CreateBomb(Zaro::Bomb& bomb, Zaro::ZOrderManager& zOrders,
                                   Zaro::NodeGridTracker& tracker) override {
        KivoBomb2D* node = KivoBomb2D::create(&bomb, zOrders, tracker);
        return node == nullptr ? nullptr : node->GetMediator();
    }
};

Scena::Node* CreateAscendoHUD(Zaro::AscendoModeElement& element, Zaro::AscendoMode& mode,
                              MultiplayerSecondaryScoreManager** scoreSlot) {
    AscendoModeHUD* hud = AscendoModeHUD::create(&element, &mode.GetAscendoModeState());
    if (hud == nullptr) {
        return nullptr;
    }
    g_ascendoModeHUD = hud;
    if (scoreSlot != nullptr) {
        *scoreSlot = &hud->GetStarCounters();
    }
    return hud;
}

Scena::Node* CreateRaceHUD(Zaro::ZaroClientInterface& client, Zaro::RaceMode& race,
                           MultiplayerInGameBaseHUD** hudSlot) {
    const Zaro::GameInstance& instance = client.GetGameInstance();
    RaceHUD* hud = RaceHUD::create(client.GetPlayerInfoManager(), instance.instanceId,
                                   instance.properties.password, client.GetScoreInterpolator(),
                                   &race.GetRaceModeState());
    if (hud == nullptr) {
        return nullptr;
    }
    if (hudSlot != nullptr) {
        *hudSlot = hud;
    }
    return hud;
}

} // namespace

void LendPresentationCreators() {
    static BossPresentations bosses;
    g_bossTrapCreators = &bosses;
    SetPieces::LendSetPieceCreators();
    ElementDust() = DustMakers{&DustCreator::CreateDustDirectionalSmall,
                               &DustCreator::CreateDustDirectionalLarge};
    LogicalHuds() = LogicalHudCreators{&CreateAscendoHUD, &CreateRaceHUD};
}

Scena::Node* KivoPlayerSprites::GetCharacterNode(uint32_t clientId) {
    return m_players.GetCharacter2D(clientId);
}

Scena::Node* KivoPlayerSprites::GetClosestCharacterNode(const Scena::Vec2& worldPoint) {
    return m_players.GetClosestSteerable(worldPoint);
}

Zaro::SteerableXDManager& KivoPlayerSprites::GetSteerableXDManager() {
    return m_players;
}
