/*
 * Turns trap states into panel moves, sounds and an explosion. CreateAnimation builds one open and
 * one close action that address the panels directly, so the plain and bombable doors can run
 * copies on the trap sprite while the scheduled doors run theirs on the panel root. Entering state
 * 0 or 1 opens the door, without repeating the opening when 1 follows 0, and entering 2 or 3
 * closes it. The prepared actions are retained by the mediator and released in its destructor.
 * Showing and hiding is separate from this and works through the panel root's opacity.
 */
#include "game/elements/traps/FourPanelTrapDoorVisualMediator.h"

#include "app/AudioEngineEx.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/traps/PreparedActions.h"
#include "game/elements/traps/TrapAnimationFactoryImpl.h"
#include "game/elements/traps/TrapSounds.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "ui/animation/AnimHelper.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string kOpenSound = "sound/trapdoor/open.mp3";
const std::string kCloseSound = "sound/trapdoor/close.mp3";

// In the order of the frames in FourPanelTrapDoorKivo2DBase::CreatePanels, because CreateAnimation
// casts the panel index to this type.
enum Panel { TopLeft, TopRight, BottomLeft, BottomRight };

// Where a closed panel at `at` of size `size` goes when the door opens, by opening pattern.
Scena::Vec2 OpenTarget(int pattern, Panel panel, const Scena::Vec2& at, const Scena::Size& size) {
    const float w = size.width;
    const float h = size.height;
    using V = Scena::Vec2;
    switch (pattern) {
    // The upper panels go up and the lower ones down, each by its own height: with a height of 50,
    // (-25, 25) goes to (-25, 75), which is outside a clip that ends at 50.
    case 0: {
        const V up(at.x, at.y + h);
        const V down(at.x, at.y - h);
        return panel == TopLeft || panel == TopRight ? up : down;
    }
    // The left panels go left and the right ones right, by one width.
    case 1:
        return panel == TopLeft || panel == BottomLeft ? V(at.x - w, at.y) : V(at.x + w, at.y);
    // Each panel leaves through its own corner: with 50 by 50 panels, (-25, 25) goes to (-75, 75).
    case 2: {
        const float dx = panel == TopLeft || panel == BottomLeft ? -w : w;
        const float dy = panel == TopLeft || panel == TopRight ? h : -h;
        return V(at.x + dx, at.y + dy);
    }
    case 3:
    case 6: {
        // Listed in Panel order, as the panel is the index: top left and bottom right leave
        // diagonally, top right sideways and bottom left downwards.
        const V targets[] = {V(at.x - w, at.y + h), V(at.x + w, at.y), V(at.x, at.y - h),
                             V(at.x + w, at.y - h)};
        return targets[panel];
    }
    case 4:
    case 5: {
        const V targets[] = {V(at.x - w, at.y), V(at.x + w, at.y + h), V(at.x - w, at.y - h),
                             V(at.x, at.y - h)};
        return targets[panel];
    }
    default:
        return V(0.0f, 0.0f);
    }
}

std::vector<std::string> ExplosionFrames() {
    std::vector<std::string> names;
    for (int i = 1; i <= 19; ++i) {
        names.push_back("Explosion_Trap_" + std::to_string(i) + ".png");
    }
    return names;
}

void Retain(Scena::Action* action) {
    if (action != nullptr) {
        action->retain();
    }
}

// Null is accepted because actions may not have been built: m_damaged stays null unless
// CreateDamagedAnimation runs.
void Release(Scena::Action* action) {
    if (action != nullptr) {
        action->release();
    }
}

} // namespace

Scena::FiniteTimeAction* CreateTrapDoorExplosion() {
    return Scena::Sequence::create(
        {TrapSounds::Global("sound/boss/bomb/explosion.mp3"),
         TrapSounds::Global("sound/boss/bomb/fire_burst.mp3"),
         AnimHelper::CreateHorizontalScreenShake(), FramesOver(ExplosionFrames(), 1.2f),
         Scena::Hide::create()});
}

FourPanelTrapDoorVisualMediatorBase::FourPanelTrapDoorVisualMediatorBase(
    const TrapDoorParts& parts)
    : MapElement2DVisualMediator(parts.sprite, parts.animations), m_element(parts.element),
      m_panelRoot(parts.panelRoot), m_panels(parts.panels) {
    // SetVisualState and PlayVisualStateAnimation act on the root alone and rely on this to reach
    // the panels.
    m_panelRoot->setCascadeOpacityEnabled(true);
    // For other kinds m_damaged stays null, and PlayDamaged then does nothing.
    if (m_element->mapElementID == 10029) {
        CreateDamagedAnimation();
    }
    PreloadAudio();
}

FourPanelTrapDoorVisualMediatorBase::~FourPanelTrapDoorVisualMediatorBase() {
    Release(m_open);
    Release(m_close);
    Release(m_damaged);
}

void FourPanelTrapDoorVisualMediatorBase::PreloadAudio() {
    AudioEngineEx::Preload(kCloseSound);
    AudioEngineEx::Preload(kOpenSound);
}

void FourPanelTrapDoorVisualMediatorBase::CreateAnimation(float halfDuration) {
    // The move and the rest add up to the half-duration: 0.4 gives 0.15 and 0.25, while 0.1 gives
    // 0.1 and no rest.
    const float move = std::min(halfDuration, 0.15f);
    const float rest = std::max(halfDuration - move, 0.0f);
    std::vector<Scena::FiniteTimeAction*> opening;
    std::vector<Scena::FiniteTimeAction*> closing;
    for (int i = 0; i < 4; ++i) {
        Scena::Sprite* panel = m_panels[static_cast<std::size_t>(i)];
        // The current position is taken as the closed one, so this must run while the panels are
        // still in their closed layout.
        const Scena::Vec2 closed = panel->getPosition();
        const Scena::Vec2 open =
            OpenTarget(m_element->variant, static_cast<Panel>(i), closed, panel->getContentSize());
        // Each move is bound to its panel, so the finished action moves the panels whichever node
        // runs it.
        opening.push_back(Scena::TargetedAction::create(panel, Scena::MoveTo::create(move, open)));
        closing.push_back(
            Scena::TargetedAction::create(panel, Scena::MoveTo::create(move, closed)));
    }
    Release(m_open);
    Release(m_close);
    // Opening rests first and moves last, closing the other way round. With a half-duration of 0.4
    // the panels open from 0.25 to 0.4 and close from 0 to 0.15.
    m_open = Scena::Sequence::create({Scena::DelayTime::create(rest),
                                      TrapSounds::Positional(m_node, kOpenSound),
                                      Scena::Spawn::create(opening)});
    // A door open for half a second or less shuts too quickly to be heard.
    Scena::FiniteTimeAction* closeSound = m_element->activeDuration > 0.5f
                                              ? static_cast<Scena::FiniteTimeAction*>(
                                                    TrapSounds::Positional(m_node, kCloseSound))
                                              : Scena::DelayTime::create(0.0f);
    // The sound step follows the move, so the door is heard as it shuts; a delay of zero fills
    // that step for a silent door.
    m_close = Scena::Sequence::create(
        {Scena::Spawn::create(closing), closeSound, Scena::DelayTime::create(rest)});
    // Held for later replays; the destructor, or another call of this method, releases them.
    Retain(m_open);
    Retain(m_close);
}

void FourPanelTrapDoorVisualMediatorBase::CreateDamagedAnimation() {
    Release(m_damaged);
    m_damaged = CreateTrapDoorExplosion();
    Retain(m_damaged);
}

// The base class is called first for its own part; the panels need the same change made on their
// root. State 0 shows them, 1 hides them and other values leave the opacity alone.
void FourPanelTrapDoorVisualMediatorBase::SetVisualState(unsigned int state) {
    MapElement2DVisualMediator::SetVisualState(state);
    switch (state & 0xFFu) {
    case 0:
        m_panelRoot->setOpacity(255);
        break;
    case 1:
        m_panelRoot->setOpacity(0);
        break;
    default:
        break;
    }
}

void FourPanelTrapDoorVisualMediatorBase::PlayVisualStateAnimation(unsigned int from,
                                                                   unsigned int to) {
    MapElement2DVisualMediator::PlayVisualStateAnimation(from, to);
    switch (to & 0xFFu) {
    case 0:
        // The root gets a copy, which leaves the shared animation itself free for other nodes.
        RunCopy(m_panelRoot, GetAnimations().showAnim);
        break;
    case 1:
        RunCopy(m_panelRoot, GetAnimations().hideAnim);
        break;
    default:
        break;
    }
}

void FourPanelTrapDoorVisualMediatorBase::PlayDamaged() {
    Scena::Node* parent = m_node == nullptr ? nullptr : m_node->getParent();
    // Without a prepared explosion, or a parent to put it in, there is nothing to play.
    if (m_damaged == nullptr || parent == nullptr) {
        return;
    }
    Scena::Sprite* explosion = Scena::Sprite::createWithSpriteFrameName("Explosion_Trap_1.png");
    if (explosion == nullptr) {
        explosion = Scena::Sprite::create();
    }
    // A sibling of the trap sprite, hence the position below is in the parent's coordinates.
    parent->addChild(explosion);
    explosion->setScale(0.4f);
    const Scena::Vec2& at = m_node->getPosition();
    const float halfHeight = m_node->getBoundingBox().size.height / 2.0f;
    // Just above the trap's top edge and slightly to the left: a trap at (100, 200) with a height
    // of 40 puts it at (95, 225).
    explosion->setPosition(Scena::Vec2(at.x - 5.0f, at.y + halfHeight + 5.0f));
    // Shares the panels' draw order, not that of the pit.
    KivoZOrderHelper::SetLocalZOrder(*explosion, KivoZOrderHelper::GetLocalZOrder(*m_panelRoot));
    RunCopy(explosion, m_damaged);
}

// A normal cycle enters 0 and then 1, and only the first of these opens the door. Entering 1
// straight from 3 opens it there instead, so a skipped starting state still shows an open door.
void FPTDVisualMediator::PlayStateAnimation(unsigned int from, unsigned int to) {
    const unsigned int previous = from & 0xFFu;
    switch (to & 0xFFu) {
    case 0:
        // Coming back from active, the panels have already been told to open.
        if (previous != 1) {
            RunCopy(m_node, m_open);
        }
        break;
    case 1:
        if (previous != 0) {
            RunCopy(m_node, m_open);
        }
        break;
    case 2:
        RunCopy(m_node, m_close);
        break;
    case 3:
        if (m_node != nullptr) {
            // An opening still under way would otherwise pull the same panels against the closing
            // moves.
            m_node->stopAllActions();
        }
        RunCopy(m_node, m_close);
        break;
    case 4:
        // The explosion plays on a sprite of its own and leaves the panels' actions alone.
        PlayDamaged();
        break;
    default:
        break;
    }
}

FPTDBombableVisualMediator::FPTDBombableVisualMediator(const TrapDoorParts& parts)
    : FPTDVisualMediator(parts) {
    // This class turns kPreparedBySprite off, so the sprite's init does not do these steps. They
    // come before any state is played, because PlayStateAnimation copies the actions made here.
    CreateAnimation(m_element->transitionDuration * 0.5f);
    if (m_element->initiallyOn != 0) {
        RunCopy(m_node, m_open);
    }
    // Tint and scale both take 0.25 + 0.25 s, so side by side they repeat together every half
    // second.
    auto* tint = Scena::Sequence::create(
        {Scena::TintTo::create(0.25f, 255, 0, 0), Scena::TintTo::create(0.25f, 255, 255, 0)});
    auto* scale =
        Scena::Sequence::create({Scena::ScaleTo::create(0.25f, 0.9f), Scena::ScaleTo::create(0.25f, 0.95f)});
    m_outlinePulse = Scena::RepeatForever::create(Scena::Spawn::create({tint, scale}));
    // Kept as a pattern for the mediator's whole life, since each new outline runs a copy of it.
    m_outlinePulse->retain();
}

FPTDBombableVisualMediator::~FPTDBombableVisualMediator() {
    m_outlinePulse->release();
}

// Clearing the pointer makes a second call harmless and keeps GetOutline from returning a removed
// sprite.
void FPTDBombableVisualMediator::RemoveOutline() {
    if (m_outline != nullptr) {
        m_outline->removeFromParent();
        m_outline = nullptr;
    }
}

void FPTDBombableVisualMediator::PlayStateAnimation(unsigned int from, unsigned int to) {
    FPTDVisualMediator::PlayStateAnimation(from, to);
    // One outline at a time, also when active is asked for twice.
    RemoveOutline();
    // Only the active state has an outline; entering another one, damaged included, has just
    // removed it.
    if ((to & 0xFFu) == 1) {
        m_outline = Scena::Sprite::createWithSpriteFrameName("musical_outline.png");
        // If the frame is missing the door simply has no outline.
        if (m_outline != nullptr) {
            m_panelRoot->addChild(m_outline);
            RunCopy(m_outline, m_outlinePulse);
        }
    }
}

void FPTDScheduledVisualMediator::PlayStateAnimation(unsigned int from, unsigned int to) {
    const auto restart = [this](Scena::Action* action) {
        // Stopping by tag spares the show and hide animations, which run on this same node. The
        // old move has to go first, or two copies would drive the same panels.
        m_panelRoot->stopAllActionsByTag(kActionTag);
        RunTaggedCopy(m_panelRoot, action, kActionTag);
    };
    switch (to & 0xFFu) {
    case 0:
        restart(m_open);
        break;
    case 1:
        // From 0 the opening is already running or done, and a restart would play its rest and
        // sound again.
        if ((from & 0xFFu) != 0) {
            restart(m_open);
        }
        break;
    case 2:
    case 3:
        // Both states restart the closing; its moves end at fixed positions, so panels that are
        // already shut stay where they are.
        restart(m_close);
        break;
    case 4:
        PlayDamaged();
        break;
    default:
        break;
    }
}
