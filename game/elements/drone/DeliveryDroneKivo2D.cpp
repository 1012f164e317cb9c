/*
 * Shows a scripted unit as a drone sprite. Each update first runs m_element2D, which sits on the
 * chain of mediators ending in PlayStateAnimation and so drives the arms. It then copies the
 * unit's motion from m_mirror into facing, running, position and draw order. Both paths act on
 * m_drone, the child that init creates.
 */
#include "game/elements/drone/DeliveryDroneKivo2D.h"

#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "game/elements/drone/DeliveryDrone.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <cmath>

DeliveryDroneVisualMediator::DeliveryDroneVisualMediator(Scena::Node* node, DeliveryDrone* drone,
                                                         const std::vector<Scena::Node*>* pickups)
    : MapElement2DVisualMediator(node, MapElementAnimations()), m_drone(drone), m_pickups(pickups) {
}

void DeliveryDroneVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    // Only the low byte picks the action, so 0x106 counts as 6.
    switch (to & 0xFF) {
    case 3:
    case 9:
        break;
    case 6:
        if (m_pickups != nullptr) {
            for (Scena::Node* prop : *m_pickups) {
                if (m_drone->IsInRange(prop->convertToWorldSpaceAR({0, 0}))) {
                    m_drone->runAction(m_drone->PickUp(prop));
                    // One prop at most is taken; list order decides, not distance.
                    break;
                }
            }
        }
        break;
    case 7:
        m_drone->runAction(m_drone->PutOnHead());
        break;
    case 8:
        if (m_node != nullptr && m_node->getParent() != nullptr) {
            Scena::Node* layer = m_node->getParent();
            // Worked out in the layer's space and then turned into a world point for the arm: at
            // (500, 200) facing left, the item goes to (380, 260).
            const Scena::Vec2 front =
                m_node->getPosition() +
                Scena::Vec2(m_drone->IsFacingRight() ? 120.0f : -120.0f, 60.0f);
            m_drone->runAction(m_drone->PutDown(layer->convertToWorldSpace(front), layer));
        }
        break;
    default:
        m_drone->runAction(m_drone->PlayNeuralArms());
        break;
    }
}

DeliveryDroneKivo2D* DeliveryDroneKivo2D::create(Zaro::SteerableIME* element,
                                                 Zaro::ZOrderManager& zOrders,
                                                 std::vector<Scena::Node*>& pickups) {
    return Scena::createConstructed<DeliveryDroneKivo2D>(element, zOrders, pickups);
}

DeliveryDroneKivo2D::DeliveryDroneKivo2D(Zaro::SteerableIME* element, Zaro::ZOrderManager& zOrders,
                                         std::vector<Scena::Node*>& pickups)
    : m_mirror(zOrders), m_zOrders(zOrders), m_element(element), m_pickups(pickups) {
    // Without an element or its secondary unit, the mirror is given no steerable to follow.
    if (element != nullptr && element->GetSecondaryUnit() != nullptr) {
        m_mirror.SetSteerable(&element->GetSecondaryUnit()->GetUnit().steerable);
    }
}

DeliveryDroneKivo2D::~DeliveryDroneKivo2D() = default;

bool DeliveryDroneKivo2D::init() {
    if (!Sprite::init()) {
        return false;
    }
    m_drone = DeliveryDrone::create();
    if (m_drone == nullptr) {
        return false;
    }
    m_drone->SetZOrderManager(&m_zOrders);
    addChild(m_drone);
    setContentSize(m_drone->getContentSize());
    m_drone->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    scheduleUpdate();
    // Each object is built on the one before it, and the members are declared in the same order,
    // so destruction starts with the last user and no object outlives what it points to.
    m_visual = std::make_unique<DeliveryDroneVisualMediator>(this, m_drone, &m_pickups);
    m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    // Its Init is not called: the sprite schedules itself and the first update settles the state.
    m_element2D = std::make_unique<Zaro::SteerableIME2D>(m_element, *m_mediator);
    return true;
}

void DeliveryDroneKivo2D::update(float seconds) {
    // Runs ahead of the check below, so the element is still updated on frames where the mirror
    // asks for nothing.
    m_element2D->Update();
    if (!m_mirror.ShouldUpdate()) {
        return;
    }
    m_mirror.Update(seconds);
    const GeometryLib::FPoint v = m_mirror.GetVelocity();
    // Between the two thresholds the drone keeps its facing, so a unit moving straight up or down
    // does not flip it.
    if (v.x >= kMotionThreshold && !m_drone->IsFacingRight()) {
        m_drone->FaceRight();
    } else if (v.x < -kMotionThreshold && m_drone->IsFacingRight()) {
        m_drone->FaceLeft();
    }
    const float speed = std::sqrt(v.x * v.x + v.y * v.y);
    // The flag lets Run start only once per trip, since Run stacks its loops. A speed exactly at
    // the threshold changes nothing.
    if (speed > kMotionThreshold && !m_running) {
        m_drone->Run();
        m_running = true;
    } else if (speed < kMotionThreshold && m_running) {
        m_drone->Stop();
        m_running = false;
    }
    setPosition(m_mirror.GetPosition().x, m_mirror.GetPosition().y);
    setLocalZOrder(m_mirror.GetZOrder() + kZAbovePlayers);
}
