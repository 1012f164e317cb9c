#pragma once

#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>
#include <vector>

class KivoNode1Mediator;
class KivoVisualNodeMediator;

namespace Scena {
class Action;
}

// The sprite of a plain map element (a floor tile, decor, a prop): it owns the element's
// visual mediator and the node mediator over both, and keeps alive the actions it loops. A
// frame that the cache does not hold gives a sprite without a picture, not a failure. Main
// thread only.
class MediatedAnimatedSprite : public Scena::Sprite {
public:
    // Takes the mediator; a null frame (or a name the cache lacks) shows nothing.
    static MediatedAnimatedSprite* create(std::unique_ptr<KivoVisualNodeMediator> visual,
                                          Scena::SpriteFrame* frame);
    static MediatedAnimatedSprite* create(const std::string& frameName,
                                          std::unique_ptr<KivoVisualNodeMediator> visual);
    MediatedAnimatedSprite();
    ~MediatedAnimatedSprite() override;
    using Sprite::init;
    bool init(std::unique_ptr<KivoVisualNodeMediator> visual, Scena::SpriteFrame* frame);

    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }
    KivoVisualNodeMediator* GetVisualMediator() const { return m_visual.get(); }
    // Retained until the sprite goes.
    void KeepAction(Scena::Action* action);
    const std::vector<Scena::Action*>& GetKeptActions() const { return m_kept; }

private:
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    std::unique_ptr<KivoVisualNodeMediator> m_visual;
    std::vector<Scena::Action*> m_kept;
};
