/*
 * Builds the scene nodes for a boss and its cannons, arms and bombs, and returns just the mediator
 * of each. Each creator passes its node through Scaled, which turns a failed build into an
 * exception and applies the asset scale in one place. The nodes own their mediators, so a returned
 * pointer is good only while its node lives. Install publishes one shared instance through
 * g_bossTrapCreators.
 */
#include "game/bosses/boss/KivoBossTrapCreators.h"

#include "core/elements/traps/IntervalTrap.h"
#include "game/bosses/boss/BossKivo2D.h"
#include "game/bosses/boss/CannonBeamKivo2D.h"
#include "game/bosses/boss/FollowHitTrapKivo2D.h"
#include "game/bosses/boss/KivoBomb2D.h"
#include "game/characters/Character2D.h"
#include "game/characters/KivoSteerableXDManager.h"
#include "ui/layout/RLM.h"

#include <stdexcept>

namespace {

// Works for any node type with GetMediator and setScale. The null test comes first, so a failed
// create is never dereferenced.
template <typename Node> Zaro::NodeMediator* Scaled(Node* node) {
    if (node == nullptr || node->GetMediator() == nullptr) {
        throw std::runtime_error("trap sprite could not be made");
    }
    // Applied after init, so the nodes lay themselves out in unscaled units: at a scale of 0.5 a
    // bomb's 640-unit drop covers 320 units of its parent. A cannon's beam copies this scale when
    // it moves to the map.
    node->setScale(RLM::GetAssetScale());
    return node->GetMediator();
}

} // namespace

Zaro::NodeMediator* KivoBossTrapCreators::CreateBoss(int bossNumber, Zaro::Boss& boss,
                                                     Zaro::NodeGridTracker& tracker,
                                                     Zaro::ZOrderManager& zOrders,
                                                     KivoSteerableXDManager* players) {
    // create takes the manager by reference, so a missing manager needs the variant that accepts a
    // null locator.
    if (players == nullptr) {
        return Scaled(BossKivo2D::CreateWithLocator(bossNumber, &boss, tracker, zOrders, nullptr));
    }
    return Scaled(BossKivo2D::create(bossNumber, &boss, tracker, zOrders, *players));
}

Zaro::NodeMediator* KivoBossTrapCreators::CreateCannonBeam(int bossNumber, Zaro::IntervalTrap& trap,
                                                           Zaro::ZOrderManager& zOrders,
                                                           Zaro::NodeGridTracker& tracker) {
    // A trap whose record is not a line record gives a null node, and so also ends in the
    // exception.
    return Scaled(CannonBeamKivo2D::create(bossNumber, &trap, zOrders, tracker));
}

Zaro::NodeMediator* KivoBossTrapCreators::CreateFollowHitTrap(Zaro::FollowHitTrap& trap,
                                                              Zaro::ZOrderManager& zOrders,
                                                              int phase, bool offFlipped,
                                                              KivoSteerableXDManager* players) {
    FollowHitTrapKivo2D* arm = FollowHitTrapKivo2D::create(&trap, zOrders);
    // The setters need a built arm; a null one skips them and is left for Scaled to reject.
    if (arm != nullptr) {
        if (offFlipped) {
            arm->SetOffFlipped();
        }
        arm->SetPhase(phase);
        // players may be null: the arm then gets no locator and its grabs take nobody.
        arm->SetSteerableManager(players);
    }
    return Scaled(arm);
}

Zaro::NodeMediator* KivoBossTrapCreators::CreateBomb(Zaro::Bomb& bomb, Zaro::ZOrderManager& zOrders,
                                                     Zaro::NodeGridTracker& tracker) {
    return Scaled(KivoBomb2D::create(&bomb, zOrders, tracker));
}

void KivoBossTrapCreators::Install() {
    // Created on the first call and kept until the process exits, so the global pointer stays
    // valid; a repeated call stores the same address.
    static KivoBossTrapCreators creators;
    g_bossTrapCreators = &creators;
}
