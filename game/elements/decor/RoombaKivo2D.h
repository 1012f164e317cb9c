#pragma once

#include "core/view/nodes/VariadicNodeMediator.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/factory/SteerableElementKivo2DBase.h"

#include <memory>

class KivoNode1Mediator;
class TrackableSprite;

// A small driving robot that carries a rider (the cat or an animal) along a scripted unit's
// path: the picture turns with the unit's heading while the rider keeps its pose. It has no
// states of its own. Main thread only.
class RoombaKivo2D : public Scena::Sprite {
public:
    // The manager is not owned. Null when the picture is missing.
    static RoombaKivo2D* create(Zaro::ZOrderManager& zOrders);
    explicit RoombaKivo2D(Zaro::ZOrderManager& zOrders);
    ~RoombaKivo2D() override;
    bool init() override;

    // The rider, placed by the caller, becomes a child; the unit is not owned.
    void InitSteerable(TrackableSprite* rider, const Zaro::Steerable* unit);
    // Null before initialisation.
    Zaro::SpriteMediator* GetMediator() const;
    Scena::Sprite* GetPicture() const { return m_picture; }

    void update(float seconds) override;

private:
    SteerableElementKivo2DBase m_mirror;
    Scena::Sprite* m_picture = nullptr;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
};
