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

template <typename T> T* As(Zaro::Trap* trap, const char* message) {
    auto* cast = dynamic_cast<T*>(trap);
    if (cast == nullptr) {
        throw std::runtime_error(message);
    }
    return cast;
}

// A sprite that the engine could not initialise (a missing base frame) has no node to give.
template <typename Sprite> Zaro::NodeMediator* Scaled(Sprite* sprite) {
    if (sprite == nullptr || sprite->GetMediator() == nullptr) {
        throw std::runtime_error("trap sprite could not be made");
    }
    sprite->setScale(RLM::GetAssetScale());
    return sprite->GetMediator();
}

int RowOf(const Zaro::Trap* trap) {
    return trap->GetTrapElement()->gridPosition.y;
}

} // namespace

KivoTrap2DFactory::KivoTrap2DFactory(Zaro::TrapSpawner& spawner, Zaro::GridMap& grid,
                                     Zaro::NodeGridTracker& tracker,
                                     Zaro::ZOrderCalculator& zOrders,
                                     KivoSteerableXDManager* players)
    : Trap2DFactory(spawner, grid, tracker, zOrders), m_players(players) {}

template <typename Sprite, typename Trap>
Zaro::NodeMediator* KivoTrap2DFactory::CreateTrapDoor(Zaro::Trap* trap, const char* notOfClass) {
    return Scaled(Sprite::create(As<Trap>(trap, notOfClass), m_tracker, m_zOrders));
}

template <typename Sprite, typename Trap>
Zaro::NodeMediator* KivoTrap2DFactory::CreateSpawningTrap(Zaro::Trap* trap,
                                                          const char* notOfClass) {
    Trap* spawning = As<Trap>(trap, notOfClass);
    if (m_gridMap == nullptr) {
        throw std::runtime_error("grid map node is not set");
    }
    Sprite* sprite =
        Sprite::create(*m_gridMap, *this, m_spawner, spawning, m_tracker, m_zOrders, m_grid);
    if (sprite == nullptr) {
        throw std::runtime_error("trap sprite could not be made");
    }
    return sprite->GetMediator();
}

template <typename Sprite, typename Visual, typename Trap>
Sprite* KivoTrap2DFactory::CreateSpikeSprite(Trap* trap) {
    const Zaro::TrapElement* record = trap->GetTrapElement();
    MediatedSprite* anim = CreateAnimSprite(m_animations.GetFrame0(record));
    if (anim == nullptr) {
        throw std::runtime_error("trap sprite could not be made");
    }
    anim->setPositionX(-25.0f);
    const TrapAnimations set = m_animations.Create(record, anim);
    auto visual = std::make_unique<Visual>(anim, record, set, m_zOrders);
    return Sprite::create(std::move(visual), m_animations.GetFrameByName("spike_grill.png"), trap,
                          m_tracker, m_zOrders);
}

Zaro::NodeMediator* KivoTrap2DFactory::CreateSpikes(Zaro::Trap* trap) {
    auto* interval = As<Zaro::BaseIntervalTrap>(trap, "Not interval trap type");
    m_currentIntervalTrap = interval;
    auto* sprite = CreateSpikeSprite<IntervalSpikesKivo2D, DelayedTrap2DVisualMediator>(interval);
    Zaro::NodeMediator* node = Scaled(sprite);
    // The grill lies on the floor; the spikes stand in the row's element layer.
    KivoZOrderHelper::SetLocalZOrder(*sprite, m_zOrders.GetFloorZOrderFromGridY(RowOf(trap)));
    return node;
}

Zaro::NodeMediator* KivoTrap2DFactory::CreateScheduledSpikes(Zaro::Trap* trap) {
    auto* scheduled = As<Zaro::ScheduledTrap>(trap, "not scheduled trap type");
    auto* sprite =
        CreateSpikeSprite<ScheduledSpikesKivo2D, Scheduled1Trap2DVisualMediator>(scheduled);
    Zaro::NodeMediator* node = Scaled(sprite);
    sprite->GetElement2D().SetOnFloor(true);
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
    KivoZOrderHelper::SetLocalZOrder(*sign, m_zOrders.GetIMEZOrderFromGridY(RowOf(trap)) + 200);
    return node;
}

Zaro::NodeMediator* KivoTrap2DFactory::CreateBossTrap(Zaro::Trap* trap, uint32_t kind) {
    BossTrapCreators* creators = g_bossTrapCreators;
    Zaro::NodeMediator* node = nullptr;
    switch (kind) {
    case 10023: {
        auto* bomb = As<Zaro::Bomb>(trap, "not a bomb");
        if (creators != nullptr) {
            node = creators->CreateBomb(*bomb, m_zOrders, m_tracker);
        }
        break;
    }
    case 10026:
    case 10058:
    case 10059:
    case 10060: {
        auto* interval = As<Zaro::IntervalTrap>(trap, "not interval trap");
        if (dynamic_cast<Zaro::LineIntervalTrapElement*>(interval->GetIntervalTrapElement()) ==
            nullptr) {
            throw std::runtime_error("not line trap element");
        }
        const int boss = kind == 10026 ? 1 : static_cast<int>(kind) - 10056;
        if (creators != nullptr) {
            node = creators->CreateCannonBeam(boss, *interval, m_zOrders, m_tracker);
        }
        break;
    }
    case 10028:
    case 10049:
    case 10050:
    case 10051: {
        auto* boss = As<Zaro::Boss>(trap, "not boss trap");
        const int number = kind == 10028 ? 1 : static_cast<int>(kind) - 10047;
        if (creators != nullptr) {
            node = creators->CreateBoss(number, *boss, m_tracker, m_zOrders, m_players);
        }
        break;
    }
    default: {
        auto* arm = As<Zaro::FollowHitTrap>(trap, "not follow hit trap");
        const int phase = kind >= 10052 ? static_cast<int>((kind - 10052) % 3) + 2 : 1;
        const bool flipped = kind == 10030 || kind >= 10055;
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
    if (placeholder != nullptr) {
        placeholder->setContentSize(Scena::Size(160.0f, 160.0f));
    }
    return Scaled(placeholder);
}

Zaro::NodeMediator* KivoTrap2DFactory::DoCreate(Zaro::Trap* trap) {
    if (trap == nullptr || trap->GetTrapElement() == nullptr) {
        throw std::runtime_error("No such trap id");
    }
    const uint32_t kind = trap->GetTrapElement()->mapElementID;
    switch (kind) {
    case 10003:
    case 10004:
    case 10005:
    case 10034:
    case 10039:
        return CreateTrapDoor<FPTDIntervalKivo2D, Zaro::BaseIntervalTrap>(trap, "not interval trap");
    case 10006:
    case 10007:
    case 10008:
    case 10022:
        return CreateSpikes(trap);
    case 10009:
    case 10010:
    case 10011:
        return CreateRatTrap(trap);
    case 10014:
        return CreateTrapDoor<FPTDVortexKivo2D, Zaro::IntervalTrap>(trap, "Not interval trap type");
    case 10015:
        return CreateRedGreenSign(trap);
    case 10016:
        return CreateTrapDoor<FPTDScheduledKivo2D, Zaro::ScheduledTrap>(trap,
                                                                       "not scheduled trap type");
    case 10017:
        return CreateScheduledSpikes(trap);
    case 10024:
        return CreateSpawningTrap<FollowSpawningTrapKivo2D, Zaro::FollowSpawningTrap>(
            trap, "not follow trap type");
    case 10025:
        return CreateSpawningTrap<TrapSpawningTrapKivo2D, Zaro::TrapSpawningTrap>(trap,
                                                                                "not tst type");
    case 10029:
        return CreateTrapDoor<FPTDBombableKivo2D, Zaro::BaseIntervalTrap>(trap,
                                                                         "not interval trap");
    case 10061:
        return CreateTrapDoor<FPTDMultiScheduledKivo2D, Zaro::MultiScheduledTrap>(
            trap, "not scheduled trap type");
    case 10023:
    case 10026:
    case 10027:
    case 10028:
    case 10030:
    case 10049:
    case 10050:
    case 10051:
    case 10052:
    case 10053:
    case 10054:
    case 10055:
    case 10056:
    case 10057:
    case 10058:
    case 10059:
    case 10060:
        return CreateBossTrap(trap, kind);
    default:
        throw std::runtime_error("No such trap id");
    }
}
