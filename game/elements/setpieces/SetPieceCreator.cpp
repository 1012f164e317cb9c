/*
 * Puts a set piece's node into a container sprite that the core can drive, scales that container
 * and returns its mediator. Null passes through each step, so a piece that could not be created
 * ends as a null mediator.
 */
#include "game/elements/setpieces/SetPieceCreator.h"

#include "game/elements/factory/MapElementKivo2DFactory.h"
#include "game/elements/setpieces/LobbyWaterFountain.h"
#include "game/scenes/nodes/MediatedSprite.h"

namespace SetPieces {

Scena::Sprite* WrapInContainer(Scena::Node* child) {
    if (child == nullptr) {
        return nullptr;
    }
    MediatedSprite* container = MediatedSprite::create();
    if (container == nullptr) {
        return nullptr;
    }
    const Scena::Size size = child->getContentSize();
    // Has to come before the size is set, so that the size only describes the container and does
    // not stretch a picture.
    container->setStretchEnabled(false);
    container->setContentSize(size);
    container->addChild(child);
    child->setPosition(size.width * 0.5f, size.height * 0.5f);
    return container;
}

Zaro::SpriteMediator* ScaledContainerMediator(Scena::Sprite* container) {
    // The cast also yields null for a null container, which covers both cases with one check.
    auto* mediated = dynamic_cast<MediatedSprite*>(container);
    if (mediated == nullptr) {
        return nullptr;
    }
    MapElementKivo2DFactory::ScaleToAsset(mediated);
    return mediated->GetMediator();
}

Zaro::SpriteMediator* CreateWaterFountain(MapElementKivo2DFactory&, const Zaro::FreeElementProperties&,
                                          Zaro::FreeMapElement*) {
    LobbyWaterFountain* fountain = LobbyWaterFountain::create();
    Scena::Sprite* container = WrapInContainer(fountain);
    if (container == nullptr) {
        return nullptr;
    }
    // The fountain is known to exist here, since a null one gives no container.
    fountain->Play();
    fountain->PlayWaterStreams();
    return ScaledContainerMediator(container);
}

} // namespace SetPieces
