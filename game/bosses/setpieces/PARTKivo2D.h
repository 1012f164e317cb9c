#pragma once

#include "core/view/elements/Element2DInstances.h"
#include "engine/nodes/Sprite.h"
#include "game/bosses/boss/PlayerSpriteLocator.h"
#include "game/elements/base/KivoVisualNodeMediator.h"
#include "game/elements/factory/SteerableElementKivo2DBase.h"

#include <memory>

class ElementPlayerSprites;
class KivoNode1Mediator;
class NewPARTKivo2D;

namespace Zaro {
class SteerableIME;
class ZOrderManager;
} // namespace Zaro

// Turns each scripted state of PART into a figure operation or a face. Owned by the PART
// sprite; main thread only.
class PARTVisualMediator final : public KivoVisualNodeMediator {
public:
    PARTVisualMediator(Scena::Node* node, NewPARTKivo2D* figure)
        : KivoVisualNodeMediator(node), m_figure(figure) {}

    // Only the low byte of the new state is read.
    void PlayStateAnimation(unsigned int from, unsigned int to) override;

private:
    NewPARTKivo2D* m_figure;
};

// PART on a story map: follows its scripted unit's position, z-order and direction of travel,
// runs while the unit moves, and plays what the map's scripts ask of it through its states.
// Main thread only.
class PARTKivo2D : public Scena::Sprite {
public:
    // A unit below this speed (map pixels per second) stands; exactly at it nothing changes.
    static constexpr float kMotionThreshold = 0.1f;

    // The element and the z-orders outlive the sprite. Null when the figure cannot be made.
    static PARTKivo2D* create(Zaro::SteerableIME* element, Zaro::ZOrderManager& zOrders);
    PARTKivo2D(Zaro::SteerableIME* element, Zaro::ZOrderManager& zOrders);
    ~PARTKivo2D() override;

    bool init() override;
    void update(float seconds) override;

    Zaro::SpriteMediator* GetMediator() const;
    NewPARTKivo2D* GetPART() const { return m_figure; }
    bool IsRunning() const { return m_running; }
    // The figure's eyes follow the player sprites nearest to them; the sprites outlive PART.
    void EyeTrack(ElementPlayerSprites& players);

private:
    SteerableElementKivo2DBase m_mirror;
    Zaro::SteerableIME* m_element;
    NewPARTKivo2D* m_figure = nullptr;
    bool m_running = false;
    std::unique_ptr<PlayerSpriteLocator> m_players;
    // Destroyed in reverse order: the node mediator first, then the visual, then the element.
    std::unique_ptr<Zaro::SteerableIME2D> m_element2D;
    std::unique_ptr<PARTVisualMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
};
