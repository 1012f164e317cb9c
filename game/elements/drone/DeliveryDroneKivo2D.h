#pragma once

#include "core/elements/secondary/SteerableIME.h"
#include "core/view/elements/Element2DInstances.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/base/MapElement2DVisualMediator.h"
#include "game/elements/factory/SteerableElementKivo2DBase.h"

#include <memory>
#include <vector>

class DeliveryDrone;
class KivoNode1Mediator;

// The drone's scripted moments, by the element's state number: 6 picks up the first prop of
// the level's pick-up list within reach, 7 puts the carried one on the drone's head, 8 sets it
// down in front, 3 and 9 do nothing, any other value brings the arms back to rest. Main thread
// only.
class DeliveryDroneVisualMediator : public MapElement2DVisualMediator {
public:
    // Nothing is owned; the list is read at each pick-up, so props made later count too.
    DeliveryDroneVisualMediator(Scena::Node* node, DeliveryDrone* drone,
                                const std::vector<Scena::Node*>* pickups);

    void PlayStateAnimation(unsigned int from, unsigned int to) override;

private:
    DeliveryDrone* m_drone;
    const std::vector<Scena::Node*>* m_pickups;
};

// The sprite of a delivery drone: it follows the scripted unit that carries it, turns to its
// direction of travel and runs while the unit moves. Main thread only.
class DeliveryDroneKivo2D : public Scena::Sprite {
public:
    // Speeds, in map units per second, at which the drone turns and runs.
    static constexpr float kMotionThreshold = 0.1f;
    // Above the players of the drone's row.
    static constexpr int kZAbovePlayers = 255;

    // Nothing is owned.
    static DeliveryDroneKivo2D* create(Zaro::SteerableIME* element, Zaro::ZOrderManager& zOrders,
                                       std::vector<Scena::Node*>& pickups);
    DeliveryDroneKivo2D(Zaro::SteerableIME* element, Zaro::ZOrderManager& zOrders,
                        std::vector<Scena::Node*>& pickups);
    ~DeliveryDroneKivo2D() override;
    bool init() override;

    void update(float seconds) override;

    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }
    DeliveryDrone* GetDrone() const { return m_drone; }
    bool IsRunning() const { return m_running; }

private:
    SteerableElementKivo2DBase m_mirror;
    DeliveryDrone* m_drone = nullptr;
    Zaro::ZOrderManager& m_zOrders;
    std::unique_ptr<DeliveryDroneVisualMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    Zaro::SteerableIME* m_element;
    std::vector<Scena::Node*>& m_pickups;
    std::unique_ptr<Zaro::SteerableIME2D> m_element2D;
    bool m_running = false;
};
