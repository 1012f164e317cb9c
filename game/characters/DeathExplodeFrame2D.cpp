#include "game/characters/DeathExplodeFrame2D.h"

#include "engine/actions/InstantActions.h"
#include "game/characters/ExplodeHelper.h"
#include "game/characters/ResetableSprite.h"

#include <memory>

namespace {

void ThrowParts(ResetableSprite& sprite) {
    sprite.Reset();
    for (Scena::Sprite* part : sprite.GetParts()) {
        ExplodeHelper::RunExplodeNoBounce2D(part);
    }
}

} // namespace

Scena::ActionInstant* DeathExplodeFrame2D::CreateDeathAction() {
    // A copy of the action may still run after Vivav rebuilt his animations and this object
    // with them, so the call holds the body itself rather than this object.
    m_sprite->retain();
    std::shared_ptr<ResetableSprite> body(m_sprite, [](ResetableSprite* held) { held->release(); });
    return Scena::CallFunc::create([body] { ThrowParts(*body); });
}

void DeathExplodeFrame2D::RunAnim() { ThrowParts(*m_sprite); }
