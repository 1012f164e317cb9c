#include "game/elements/setpieces/SetPieceCreator.h"

#include "game/elements/setpieces/LobbyWaterFountain.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "ui/layout/RLM.h"

namespace SetPieces {

Scena::Sprite* WrapInContainer(Scena::Node* child) {
    MediatedSprite* container = MediatedSprite::create();
    if (container == nullptr || child == nullptr) {
        return nullptr;
    }
    const Scena::Size size = child->getContentSize();
    container->setStretchEnabled(false);
    container->setContentSize(size);
    container->addChild(child);
    child->setPosition(size.width * 0.5f, size.height * 0.5f);
    return container;
}

Zaro::SpriteMediator* ScaledContainerMediator(Scena::Sprite* container) {
    auto* mediated = dynamic_cast<MediatedSprite*>(container);
    if (mediated == nullptr) {
        return nullptr;
    }
    mediated->setScale(RLM::GetAssetScale());
    return mediated->GetMediator();
}

void EnterSpeaker(SetPieceContext& context, const std::string& name, Scena::Node* node) {
    if (context.speakers != nullptr) {
        (*context.speakers)[name] = node;
    }
}

Zaro::SpriteMediator* CreateWaterFountain(const Zaro::FreeElementProperties&, Zaro::FreeMapElement*,
                                          SetPieceContext&) {
    LobbyWaterFountain* fountain = LobbyWaterFountain::create();
    Scena::Sprite* container = WrapInContainer(fountain);
    if (container == nullptr) {
        return nullptr;
    }
    fountain->Play();
    fountain->PlayWaterStreams();
    return ScaledContainerMediator(container);
}

} // namespace SetPieces
