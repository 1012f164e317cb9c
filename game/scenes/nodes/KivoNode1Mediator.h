#pragma once

#include "core/view/nodes/VariadicNodeMediator.h"
#include "core/view/nodes/VisualNodeMediator.h"
#include "engine/nodes/Sprite.h"
#include "game/scenes/nodes/KivoNodeOperations.h"

// The core's handle on an engine sprite (the map node, the dialogue window's host, every
// element and trap sprite). Its visual calls go to a visual mediator that the presentation
// supplies and may replace; the visual mediator is not owned.
class KivoNode1Mediator final : public KivoNodeOperations<Zaro::SpriteMediator> {
public:
    KivoNode1Mediator(Scena::Sprite* sprite, Zaro::VisualNodeMediator* visual)
        : KivoNodeOperations(sprite), m_sprite(sprite), m_visual(visual) {}

    Scena::Sprite* GetSprite() const { return m_sprite; }
    void SetSprite(Scena::Sprite* sprite) {
        m_sprite = sprite;
        SetNode(sprite);
    }
    void SetVisualMediator(Zaro::VisualNodeMediator* visual) { m_visual = visual; }

    // A size set by the core is the sprite's own, so the frame must not stretch to it.
    void SetContentSize(float width, float height) override {
        m_sprite->setStretchEnabled(false);
        KivoNodeOperations::SetContentSize(width, height);
    }
    void SetFlippedY(bool flipped) override { m_sprite->setFlippedY(flipped); }

    void SetVisualState(unsigned int state) override { m_visual->SetVisualState(state); }
    void SetState(unsigned int state) override { m_visual->SetState(state); }
    void PlayStateAnimation(unsigned int from, unsigned int to) override {
        m_visual->PlayStateAnimation(from, to);
    }
    void PlayVisualStateAnimation(unsigned int from, unsigned int to) override {
        m_visual->PlayVisualStateAnimation(from, to);
    }

private:
    Scena::Sprite* m_sprite;
    Zaro::VisualNodeMediator* m_visual;
};
