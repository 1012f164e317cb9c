#pragma once

#include "core/view/elements/Checkpoint2D.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/base/MapElementAnimations.h"

#include <memory>

class CheckpointVisualMediator;
class KivoNode1Mediator;
class LitCheckpoint;

// The sprite of a checkpoint tile: the lit post as its child, the post's mediator, the node
// mediator and the core presentation. Main thread only.
class CheckpointKivo2D : public Scena::Sprite {
public:
    // Schemes 1 to 4. The element, tracker and z-order manager are not owned.
    static CheckpointKivo2D* create(Zaro::Checkpoint* element, int colorScheme,
                                    const MapElementAnimations& animations,
                                    Zaro::NodeGridTracker& tracker, Zaro::ZOrderManager& zOrders);
    CheckpointKivo2D(Zaro::Checkpoint* element, int colorScheme,
                     const MapElementAnimations& animations, Zaro::NodeGridTracker& tracker,
                     Zaro::ZOrderManager& zOrders);
    ~CheckpointKivo2D() override;
    bool init() override;

    void update(float seconds) override;

    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }
    LitCheckpoint* GetLitCheckpoint() const { return m_lit; }

private:
    LitCheckpoint* m_lit = nullptr;
    Zaro::Checkpoint* m_element;
    int m_colorScheme;
    std::unique_ptr<CheckpointVisualMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    std::unique_ptr<Zaro::Checkpoint2D> m_element2D;
    MapElementAnimations m_animations;
    Zaro::NodeGridTracker& m_tracker;
    Zaro::ZOrderManager& m_zOrders;
};
