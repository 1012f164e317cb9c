/*
 * Shows an exit pad as a looping tile and connects it to its core element. A missing first frame
 * ends init before any mediator exists. Otherwise the visual mediator, the node mediator and the
 * core presentation are built in that order, since each needs the one before, and update drives
 * the presentation from then on.
 */
#include "game/elements/pads/ElevatorPadKivo2D.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "game/elements/base/MapElementAnimations.h"
#include "game/elements/pads/ElevatorPadVisualMediator.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"
#include "ui/animation/AnimHelper.h"

ElevatorPadKivo2D* ElevatorPadKivo2D::create(Zaro::ElevatorPad* element,
                                             Zaro::NodeGridTracker& tracker,
                                             Zaro::ZOrderManager& zOrders,
                                             ElementPlayerSprites& players) {
    return Scena::createConstructed<ElevatorPadKivo2D>(element, tracker, zOrders, players);
}

ElevatorPadKivo2D::ElevatorPadKivo2D(Zaro::ElevatorPad* element, Zaro::NodeGridTracker& tracker,
                                     Zaro::ZOrderManager& zOrders, ElementPlayerSprites& players)
    : m_element(element), m_tracker(tracker), m_zOrders(zOrders), m_players(players) {}

ElevatorPadKivo2D::~ElevatorPadKivo2D() = default;

bool ElevatorPadKivo2D::init() {
    if (!initWithSpriteFrameName("Elevator_Tile_1.png")) {
        return false;
    }
    RunAnim();
    m_visual = std::make_unique<ElevatorPadVisualMediator>(this, CreateShowHideAnim(), m_players,
                                                           m_zOrders);
    m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    m_element2D =
        std::make_unique<Zaro::ElevatorPad2D>(m_element, *m_mediator, m_tracker, m_zOrders);
    m_element2D->Init();
    // The mediator keeps this address and reads the user from it when the car departs, so the
    // state has to stay in place as long as the pad is shown.
    m_visual->SetPadState(&m_element->GetElevatorPadState());
    return true;
}

// Starts on the frame init has already set, so the loop begins without a jump. It does not stop a
// loop that is already running; init calls it once.
void ElevatorPadKivo2D::RunAnim() {
    runAction(Scena::RepeatForever::create(AnimHelper::CreateAnimationFromFrameNames(
        {"Elevator_Tile_1.png", "Elevator_Tile_2.png", "Elevator_Tile_3.png"}, 0.25f)));
}

void ElevatorPadKivo2D::update(float) {
    m_element2D->Update();
}
