/*
 * Turns a core trap into the engine node that shows it. DoCreate reads the trap's map element id
 * and hands the trap to one of the Create helpers, which casts it to the core class its sprite
 * needs, builds the sprite and returns the sprite's node mediator. As and Scaled turn a wrong
 * class or a failed sprite into an exception, so the code after them works without null checks.
 * Spawning traps are given the factory itself for their later traps, and boss kinds go to
 * g_bossTrapCreators, with an empty node while none is installed.
 */
#include "game/elements/traps/KivoTrap2DFactory.h"

#include "core/elements/boss/Boss.h"
#include "core/elements/traps/IntervalTrap.h"
#include "core/elements/traps/bombs/Bomb.h"
#include "core/elements/traps/bombs/RatTrap.h"
#include "core/elements/traps/scheduled/MultiScheduledTrap.h"
#include "core/elements/traps/scheduled/ScheduledTrap.h"
#include "core/elements/traps/spawning/FollowHitTrap.h"
#include "core/elements/traps/spawning/FollowSpawningTrap.h"
#include "core/elements/traps/spawning/TrapSpawningTrap.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/zorder/ZOffset.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "game/elements/factory/MapElementKivo2DFactory.h"
#include "game/elements/traps/BossTrapCreators.h"
#include "game/elements/traps/CreateAnimSprite.h"
#include "game/elements/traps/DelayedTrap2DVisualMediator.h"
#include "game/elements/traps/FPTDKivo2D.h"
#include "game/elements/traps/GenericSpawningTrapKivo2D.h"
#include "game/elements/traps/RatTrapKivo2D.h"
#include "game/elements/traps/RedGreenSignKivo2D.h"
#include "game/elements/traps/Scheduled1Trap2DVisualMediator.h"
#include "game/elements/traps/SimpleTrapKivo2D.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "ui/layout/RLM.h"

#include <stdexcept>

namespace {

// dynamic_cast gives null for a null trap as well as for one of another class, so both end in the
// exception and a caller may use the result unchecked.
template <typename T> T* As(Zaro::Trap* trap, const char* message) {
    auto* cast = dynamic_cast<T*>(trap);
    if (cast == nullptr) {
        throw std::runtime_error(message);
    }
    return cast;
}

// A sprite that the engine could not initialise (a missing base frame) has no node to give.
template <typename Sprite> Zaro::NodeMediator* Scaled(Sprite* sprite) {
    // The mediator is checked too, because it is what the callers hand on as the trap's node.
    // Callers that go on to use the sprite itself do so only after this call, which makes it their
    // null check as well.
    if (sprite == nullptr || sprite->GetMediator() == nullptr) {
        throw std::runtime_error("trap sprite could not be made");
    }
    sprite->setScale(RLM::GetAssetScale());
    return sprite->GetMediator();
}

// Grid row of the trap, from which the z-orders are worked out. It reads the trap element
// unchecked and relies on DoCreate having turned away a trap without one.
int RowOf(const Zaro::Trap* trap) {
    return trap->GetTrapElement()->gridPosition.y;
}

} // namespace

KivoTrap2DFactory::KivoTrap2DFactory(Zaro::TrapSpawner& spawner, Zaro::GridMap& grid,
                                     Zaro::NodeGridTracker& tracker,
                                     Zaro::ZOrderCalculator& zOrders,
                                     KivoSteerableXDManager* players)
    : Trap2DFactory(spawner, grid, tracker, zOrders), m_players(players) {}

// Shared by the trap doors and the vortex: Sprite is the presentation and Trap the core class its
// create takes. The cast is an argument of create, so a trap of the wrong class throws before any
// sprite is made.
template <typename Sprite, typename Trap>
Zaro::NodeMediator* KivoTrap2DFactory::CreateTrapDoor(Zaro::Trap* trap, const char* notOfClass) {
    return Scaled(Sprite::create(As<Trap>(trap, notOfClass), m_tracker, m_zOrders));
}

template <typename Sprite, typename Trap>
Zaro::NodeMediator* KivoTrap2DFactory::CreateSpawningTrap(Zaro::Trap* trap,
                                                          const char* notOfClass) {
    Trap* spawning = As<Trap>(trap, notOfClass);
    // The map node is no constructor argument, so it has to be set on the factory before the first
    // spawning trap is created. The sprite takes it by reference, hence the check before the
    // dereference.
    if (m_gridMap == nullptr) {
        throw std::runtime_error("grid map node is not set");
    }
    Sprite* sprite =
        Sprite::create(*m_gridMap, *this, m_spawner, spawning, m_tracker, m_zOrders, m_grid);
    // Checked here because the result does not pass through Scaled, which would also change the
    // anchor's scale.
    if (sprite == nullptr) {
        throw std::runtime_error("trap sprite could not be made");
    }
    return sprite->GetMediator();
}

// Builds the parts in the order they depend on each other: the animated sprite from the record's
// first frame, the animations made for that sprite, the visual mediator holding both, and last the
// grill sprite, which takes over the visual. The result may be null; callers pass it through
// Scaled before using it.
template <typename Sprite, typename Visual, typename Trap>
Sprite* KivoTrap2DFactory::CreateSpikeSprite(Trap* trap) {
    const Zaro::TrapElement* record = trap->GetTrapElement();
    MediatedSprite* anim = CreateAnimSprite(m_animations.GetFrame0(record));
    if (anim == nullptr) {
        throw std::runtime_error("trap sprite could not be made");
    }
    // Shifts only the animated spikes 25 units to the left; the grill sprite keeps its own
    // position.
    anim->setPositionX(-25.0f);
    const TrapAnimations set = m_animations.Create(record, anim);
    auto visual = std::make_unique<Visual>(anim, record, set, m_zOrders);
    return Sprite::create(std::move(visual), m_animations.GetFrameByName("spike_grill.png"), trap,
                          m_tracker, m_zOrders);
}

Zaro::NodeMediator* KivoTrap2DFactory::CreateSpikes(Zaro::Trap* trap) {
    auto* interval = As<Zaro::BaseIntervalTrap>(trap, "Not interval trap type");
    // Set before the sprite is built, so GetCurrentIntervalTrap already answers with this trap
    // during the building, and still does if the building throws. A failed cast above leaves the
    // former value.
    m_currentIntervalTrap = interval;
    auto* sprite = CreateSpikeSprite<IntervalSpikesKivo2D, DelayedTrap2DVisualMediator>(interval);
    Zaro::NodeMediator* node = Scaled(sprite);
    // The grill lies on the floor; the spikes stand in the row's element layer.
    KivoZOrderHelper::SetLocalZOrder(*sprite, m_zOrders.GetFloorZOrderFromGridY(RowOf(trap)));
    return node;
}

// Differs from CreateSpikes in the core class and visual, and in leaving m_currentIntervalTrap
// alone, since a ScheduledTrap is not stored there.
Zaro::NodeMediator* KivoTrap2DFactory::CreateScheduledSpikes(Zaro::Trap* trap) {
    auto* scheduled = As<Zaro::ScheduledTrap>(trap, "not scheduled trap type");
    auto* sprite =
        CreateSpikeSprite<ScheduledSpikesKivo2D, Scheduled1Trap2DVisualMediator>(scheduled);
    Zaro::NodeMediator* node = Scaled(sprite);
    sprite->GetElement2D().SetOnFloor(true);
    // Starts from the row's floor base order and adds the record's own zOrderOffset, which
    // CreateSpikes does not read.
    KivoZOrderHelper::SetLocalZOrder(
        *sprite, Zaro::AddZOrderOffset(m_zOrders.GetFloorBaseZOrderFromGridY(RowOf(trap)),
                                       trap->GetTrapElement()->zOrderOffset));
    return node;
}

Zaro::NodeMediator* KivoTrap2DFactory::CreateRatTrap(Zaro::Trap* trap) {
    auto* rat = dynamic_cast<Zaro::RatTrap*>(trap);
    if (rat == nullptr) {
        throw std::runtime_error("Not a rat trap type");
    }
    RatTrapKivo2D* sprite =
        RatTrapKivo2D::create(MapElementKivo2DFactory::CreateMapElement2DVisualMediator(), rat,
                              m_tracker, m_zOrders, m_grid);
    Zaro::NodeMediator* node = Scaled(sprite);
    // The z-order calculator gets the address of the modifier held by the sprite's 2D element, not
    // a value. This has to follow Scaled, which rules out a null sprite.
    m_zOrders.AddPlayerModifier(&sprite->GetElement2D().GetPlayerZMod());
    return node;
}

Zaro::NodeMediator* KivoTrap2DFactory::CreateRedGreenSign(Zaro::Trap* trap) {
    auto* interval = dynamic_cast<Zaro::IntervalTrap*>(trap);
    if (interval == nullptr) {
        throw std::runtime_error("Not interval trap type");
    }
    m_currentIntervalTrap = interval;
    RedGreenSignKivo2D* sign = RedGreenSignKivo2D::create(interval, m_tracker, m_zOrders);
    Zaro::NodeMediator* node = Scaled(sign);
    // Places the sign 200 above the order of its row's elements: a row order of 1000 would give
    // 1200.
    KivoZOrderHelper::SetLocalZOrder(*sign, m_zOrders.GetIMEZOrderFromGridY(RowOf(trap)) + 200);
    return node;
}

// Checks the trap's class for its kind first and only then asks the creators, so a mismatched trap
// throws whether or not they are installed. Nodes from the creators are returned as they come,
// without a call to Scaled.
Zaro::NodeMediator* KivoTrap2DFactory::CreateBossTrap(Zaro::Trap* trap, uint32_t kind) {
    BossTrapCreators* creators = g_bossTrapCreators;
    Zaro::NodeMediator* node = nullptr;
    switch (kind) {
    case Zaro::ElementKind::Bomb: {
        auto* bomb = As<Zaro::Bomb>(trap, "not a bomb");
        if (creators != nullptr) {
            node = creators->CreateBomb(*bomb, m_zOrders, m_tracker);
        }
        break;
    }
    case Zaro::ElementKind::CannonBeam:
    case Zaro::ElementKind::CannonBeam2:
    case Zaro::ElementKind::CannonBeam3:
    case Zaro::ElementKind::CannonBeam4: {
        auto* interval = As<Zaro::IntervalTrap>(trap, "not interval trap");
        // The creators receive only the interval trap, so its element is checked here to be a line
        // element. A null element fails the cast and throws as well.
        if (dynamic_cast<Zaro::LineIntervalTrapElement*>(interval->GetIntervalTrapElement()) ==
            nullptr) {
            throw std::runtime_error("not line trap element");
        }
        // CannonBeam belongs to boss 1; the others are counted from CannonBeam2, so CannonBeam3
        // gives 1 + 2 = 3. This holds only while CannonBeam2 to CannonBeam4 have consecutive
        // values.
        const int boss = kind == Zaro::ElementKind::CannonBeam
                             ? 1
                             : static_cast<int>(kind - Zaro::ElementKind::CannonBeam2) + 2;
        if (creators != nullptr) {
            node = creators->CreateCannonBeam(boss, *interval, m_zOrders, m_tracker);
        }
        break;
    }
    case Zaro::ElementKind::Boss:
    case Zaro::ElementKind::Boss2:
    case Zaro::ElementKind::Boss3:
    case Zaro::ElementKind::Boss4: {
        auto* boss = As<Zaro::Boss>(trap, "not boss trap");
        // Same numbering as for the beams: Boss is 1 and Boss4 gives 2 + 2 = 4, provided Boss2 to
        // Boss4 are consecutive.
        const int number = kind == Zaro::ElementKind::Boss
                               ? 1
                               : static_cast<int>(kind - Zaro::ElementKind::Boss2) + 2;
        if (creators != nullptr) {
            node = creators->CreateBoss(number, *boss, m_tracker, m_zOrders, m_players);
        }
        break;
    }
    default: {
        // Every kind without a case above is taken for an arm. With six consecutive values from
        // BossArm2 on, BossArm3Flipped lies 4 after it, and 4 % 3 + 2 = 3 gives the same phase as
        // BossArm3. BossArm and BossArmFlipped must lie below BossArm2 to get phase 1.
        auto* arm = As<Zaro::FollowHitTrap>(trap, "not follow hit trap");
        // The later bosses' arms come in order of the boss, unflipped then flipped.
        const int phase = kind >= Zaro::ElementKind::BossArm2
                              ? static_cast<int>((kind - Zaro::ElementKind::BossArm2) % 3) + 2
                              : 1;
        // The range test is enough because beams and bosses, whatever their values, have been
        // handled by their own cases.
        const bool flipped =
            kind == Zaro::ElementKind::BossArmFlipped || kind >= Zaro::ElementKind::BossArm2Flipped;
        if (creators != nullptr) {
            node = creators->CreateFollowHitTrap(*arm, m_zOrders, phase, flipped, m_players);
        }
        break;
    }
    }
    if (creators != nullptr) {
        return node;
    }
    // Until the bosses' presentations are installed, an empty node holds the trap's place.
    MediatedSprite* placeholder = MediatedSprite::create();
    // A null placeholder is only skipped here; Scaled below throws for it.
    if (placeholder != nullptr) {
        placeholder->setContentSize(Scena::Size(160.0f, 160.0f));
    }
    return Scaled(placeholder);
}

// Single entry to the helpers above. They read the trap element without checking it, so the test
// for null comes first.
Zaro::NodeMediator* KivoTrap2DFactory::DoCreate(Zaro::Trap* trap) {
    if (trap == nullptr || trap->GetTrapElement() == nullptr) {
        throw std::runtime_error("No such trap id");
    }
    const uint32_t kind = trap->GetTrapElement()->mapElementID;
    switch (kind) {
    // Five kinds share one presentation, and the cast is to BaseIntervalTrap, the base class, not
    // to IntervalTrap as for the vortex.
    case Zaro::ElementKind::TrapDoor:
    case Zaro::ElementKind::SlowingTrapDoor:
    case Zaro::ElementKind::StoppingTrapDoor:
    case Zaro::ElementKind::CountdownTrapDoor:
    case Zaro::ElementKind::FourPanelTrapDoor:
        return CreateTrapDoor<FPTDIntervalKivo2D, Zaro::BaseIntervalTrap>(trap,
                                                                          "not interval trap");
    case Zaro::ElementKind::Spikes:
    case Zaro::ElementKind::SpikesSecond:
    case Zaro::ElementKind::SpikesThird:
    case Zaro::ElementKind::IntervalSpikes:
        return CreateSpikes(trap);
    case Zaro::ElementKind::RatTrap:
    case Zaro::ElementKind::RatTrapSecond:
    case Zaro::ElementKind::RatTrapThird:
        return CreateRatTrap(trap);
    case Zaro::ElementKind::Vortex:
        return CreateTrapDoor<FPTDVortexKivo2D, Zaro::IntervalTrap>(trap, "Not interval trap type");
    case Zaro::ElementKind::RedGreenLight:
        return CreateRedGreenSign(trap);
    case Zaro::ElementKind::ScheduledTrapDoor:
        return CreateTrapDoor<FPTDScheduledKivo2D, Zaro::ScheduledTrap>(trap,
                                                                        "not scheduled trap type");
    case Zaro::ElementKind::ScheduledSpikes:
        return CreateScheduledSpikes(trap);
    case Zaro::ElementKind::FollowSpawningTrap:
        return CreateSpawningTrap<FollowSpawningTrapKivo2D, Zaro::FollowSpawningTrap>(
            trap, "not follow trap type");
    case Zaro::ElementKind::TrapSpawningTrap:
        return CreateSpawningTrap<TrapSpawningTrapKivo2D, Zaro::TrapSpawningTrap>(trap,
                                                                                  "not tst type");
    case Zaro::ElementKind::BombableTrapDoor:
        return CreateTrapDoor<FPTDBombableKivo2D, Zaro::BaseIntervalTrap>(trap,
                                                                          "not interval trap");
    case Zaro::ElementKind::MultiScheduledTrapDoor:
        return CreateTrapDoor<FPTDMultiScheduledKivo2D, Zaro::MultiScheduledTrap>(
            trap, "not scheduled trap type");
    // A kind added to this list also needs a case in CreateBossTrap unless it is an arm, since the
    // default there casts whatever is left to FollowHitTrap.
    case Zaro::ElementKind::Bomb:
    case Zaro::ElementKind::CannonBeam:
    case Zaro::ElementKind::BossArm:
    case Zaro::ElementKind::Boss:
    case Zaro::ElementKind::BossArmFlipped:
    case Zaro::ElementKind::Boss2:
    case Zaro::ElementKind::Boss3:
    case Zaro::ElementKind::Boss4:
    case Zaro::ElementKind::BossArm2:
    case Zaro::ElementKind::BossArm3:
    case Zaro::ElementKind::BossArm4:
    case Zaro::ElementKind::BossArm2Flipped:
    case Zaro::ElementKind::BossArm3Flipped:
    case Zaro::ElementKind::BossArm4Flipped:
    case Zaro::ElementKind::CannonBeam2:
    case Zaro::ElementKind::CannonBeam3:
    case Zaro::ElementKind::CannonBeam4:
        return CreateBossTrap(trap, kind);
    // A new kind has to be listed above before a level can use it; until then its creation throws
    // here.
    default:
        throw std::runtime_error("No such trap id");
    }
}
