#pragma once

#include "engine/nodes/Sprite.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <memory>
#include <string>

// An engine sprite that owns the mediator through which the core drives it. Until a
// presentation gives it a visual mediator, its visual calls do nothing. An empty one (plain
// initialisation) is the map node.
class MediatedSprite : public Scena::Sprite {
public:
    static MediatedSprite* create();
    // Over the named frame of the sprite-frame cache; null when there is no such frame.
    static MediatedSprite* create(const std::string& frameName);

    bool init() override;
    bool initWithSpriteFrame(Scena::SpriteFrame* frame) override;

    // Null until the sprite is initialised.
    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }

private:
    void MakeMediator();

    std::unique_ptr<KivoNode1Mediator> m_mediator;
};
