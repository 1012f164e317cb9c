/*
 * Moves a sprite after a steerable unit. InitSteerable hands the unit to m_mirror, and each update
 * copies the mirror's position, rotation and z-order to the sprite.
 */
#include "game/elements/decor/RoombaKivo2D.h"

#include "core/view/nodes/NullVisualNodeMediator.h"
#include "engine/base/Ref.h"
#include "game/elements/decor/CatKivo2D.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

RoombaKivo2D* RoombaKivo2D::create(Zaro::ZOrderManager& zOrders) {
    return Scena::createConstructed<RoombaKivo2D>(zOrders);
}

RoombaKivo2D::RoombaKivo2D(Zaro::ZOrderManager& zOrders) : m_mirror(zOrders) {}

// The unique_ptr needs the complete mediator type, which only this side includes.
RoombaKivo2D::~RoombaKivo2D() = default;

bool RoombaKivo2D::init() {
    if (!Sprite::init()) {
        return false;
    }
    m_picture = Scena::Sprite::createWithSpriteFrameName("roomba.png");
    if (m_picture == nullptr) {
        return false;
    }
    addChild(m_picture);
    setContentSize(m_picture->getContentSize());
    m_picture->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    scheduleUpdate();
    m_mediator =
        std::make_unique<KivoNode1Mediator>(this, &Zaro::NullVisualNodeMediator::Instance());
    return true;
}

// A null rider is allowed and gives a robot that drives alone.
void RoombaKivo2D::InitSteerable(TrackableSprite* rider, const Zaro::Steerable* unit) {
    if (rider != nullptr) {
        addChild(rider);
    }
    m_mirror.SetSteerable(unit);
}

Zaro::SpriteMediator* RoombaKivo2D::GetMediator() const {
    return m_mediator.get();
}

void RoombaKivo2D::update(float seconds) {
    // When the mirror has nothing to do, the sprite keeps its last place, heading and order.
    if (!m_mirror.ShouldUpdate()) {
        return;
    }
    m_mirror.Update(seconds);
    setPosition(m_mirror.GetPosition().x, m_mirror.GetPosition().y);
    // Only the picture turns. Rotating the whole node would turn the rider with it, as the rider
    // is also its child.
    m_picture->setRotation(m_mirror.GetRotation());
    setLocalZOrder(m_mirror.GetZOrder());
}
