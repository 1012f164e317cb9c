/*
 * Builds the sprite of a map's tile or free element and returns its mediator. The two DoCreate
 * methods pick a creator by the row's kind; for an interactive kind it narrows the record to its
 * class, finds the core element by the record's number, makes the sprite and scales it. A wrong
 * record class throws, while a presentation that cannot be made is mostly logged and shown empty.
 * Two things pass between elements: the coffee cups gathered for the delivery drone, and the
 * speaker table that Dareva joins.
 */
#include "game/elements/factory/MapElementKivo2DFactory.h"

#include "core/elements/NumberedElementManager.h"
#include "core/elements/checkpoints/Checkpoint.h"
#include "core/elements/collectables/Collectable.h"
#include "core/elements/doors/AutomaticDoor.h"
#include "core/elements/doors/Door.h"
#include "core/elements/floors/ElevatorPad.h"
#include "core/elements/floors/Floor.h"
#include "core/elements/levers/Lever.h"
#include "core/elements/notes/MusicalNote.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/elements/states/IMEStates.h"
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/DoorElement.h"
#include "core/level/elements/ElementKinds.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/SwitchElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/view/elements/Element2DInstances.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Ref.h"
#include "foundation/utilities/EasyRandom.h"
#include "foundation/utilities/TextConversions.h"
#include "game/elements/base/MapElement2DVisualMediator.h"
#include "game/elements/checkpoints/CheckpointKivo2D.h"
#include "game/elements/collectables/CollectableVisualMediator.h"
#include "game/elements/conveyors/ConveyorAnimation.h"
#include "game/elements/conveyors/DynamicConveyor.h"
#include "game/elements/dareva/Dareva.h"
#include "game/elements/decor/BigWindow.h"
#include "game/elements/decor/CatKivo2D.h"
#include "game/elements/doors/AutomaticDoorKivo2D.h"
#include "game/elements/doors/DoorVisualMediator.h"
#include "game/elements/drone/DeliveryDroneKivo2D.h"
#include "game/elements/factory/ElementHooks.h"
#include "game/elements/factory/ElementPlayerSprites.h"
#include "game/elements/factory/MediatedAnimatedSprite.h"
#include "game/elements/factory/SimpleElementKivo2D.h"
#include "game/elements/factory/SimpleTiledIMEKivo2D.h"
#include "game/elements/levers/LeverKivo2D.h"
#include "game/elements/pads/ElevatorPadKivo2D.h"
#include "game/elements/tiles/RandomSpriteGetter.h"
#include "game/elements/traps/MusicalNoteKivo2D.h"
#include "game/elements/traps/MusicalNoteVisualMediator.h"
#include "game/scenes/nodes/MediatedSprite.h"

#include <new>
#include <stdexcept>

namespace {

constexpr float kAssetScale = 0.4f;

using DoorKivo2D = SimpleElementKivo2D<Zaro::Door, Zaro::DoorState>;
using CollectableKivo2D = SimpleElementKivo2D<Zaro::Collectable, Zaro::CollectableState>;
using SteerableIMEKivo2D =
    SimpleElementKivo2D<Zaro::SteerableIME, Zaro::SecondarySteerableUnitState>;

// The map reader gives every kind its record class; a record of another class means a reader
// and a dictionary that disagree, which stops the level build rather than reading past it.
template <typename R> R* Narrow(Zaro::MapElement* element) {
    // The cast gives null for a null element too, so that ends in the same error as a wrong class.
    auto* record = dynamic_cast<R*>(element);
    if (record == nullptr) {
        throw std::runtime_error("element record is of wrong class");
    }
    return record;
}

namespace Kind = Zaro::ElementKind;

// Both ends count, so a single kind is given as first equal to last.
bool Within(Zaro::MapElementID kind, Zaro::MapElementID first, Zaro::MapElementID last) {
    return kind >= first && kind <= last;
}

} // namespace

// The base class keeps the grid, z-orders, tracker and numbered elements. The player sprites are
// held by reference here and must outlive the factory.
MapElementKivo2DFactory::MapElementKivo2DFactory(Zaro::GridMap& grid,
                                                 Zaro::ZOrderCalculator& zOrders,
                                                 Zaro::NodeGridTracker& tracker,
                                                 Zaro::NumberedElementManager& elements,
                                                 ElementPlayerSprites& players)
    : MapElement2DFactory(grid, zOrders, tracker, elements), m_players(players) {}

MapElementKivo2DFactory::~MapElementKivo2DFactory() = default;

// Does nothing without a speaker table, so creators can call it unconditionally. A second node
// under the same name replaces the first.
void MapElementKivo2DFactory::RegisterSpeaker(const std::string& name, Scena::Node* node) {
    if (m_speakers != nullptr) {
        (*m_speakers)[name] = node;
    }
}

std::unique_ptr<MapElement2DVisualMediator>
MapElementKivo2DFactory::CreateMapElement2DVisualMediator() {
    return std::make_unique<MapElement2DVisualMediator>(nullptr, CreateShowHideAnim());
}

// Meant for the node whose mediator is returned, not for its children: a child scaled as well
// would come out at 0.4 * 0.4 = 0.16.
void MapElementKivo2DFactory::ScaleToAsset(Scena::Node* node) {
    node->setScale(kAssetScale);
}

// Tile kinds ask the lent table first, so a lent creator overrides a built-in one; free kinds go
// the other way round. A kind that matches nothing is drawn as a plain tile, not refused.
Zaro::SpriteMediator*
MapElementKivo2DFactory::DoCreateWholeTileElement(const Zaro::TileElementProperties& row,
                                                  Zaro::WholeTileMapElement* element) {
    const Zaro::MapElementID kind = row.mapElementID;
    const auto& lent = LentTileElementCreators();
    // An entry can hold an empty function, for instance after a bare operator[] on the table.
    // Calling it would throw, so it counts as not lent.
    if (const auto creator = lent.find(kind); creator != lent.end() && creator->second) {
        return creator->second(*this, row, element);
    }
    if (kind == Kind::MusicalNoteController ||
        Within(kind, Kind::MusicalNoteFirst, Kind::MusicalNoteLast)) {
        return CreateMusicalNote(row, element);
    }
    if (Within(kind, Kind::Checkpoint, Kind::RaceCheckpointLast)) {
        return CreateCheckpoint(row, element);
    }
    if (kind == Kind::ExitPad) {
        return CreateElevatorPad(row, element);
    }
    if (kind == Kind::NumberedConveyor) {
        return CreateConveyor(row, element);
    }
    return CreateNonInteractiveTileElement(row, element);
}

// Tries the built-in ranges before the lent table. A creator lent for a kind listed here is
// therefore passed over, except for the achievement plaques, whose own creator asks the lent
// table.
Zaro::SpriteMediator*
MapElementKivo2DFactory::DoCreateFreeElement(const Zaro::FreeElementProperties& row,
                                             Zaro::FreeMapElement* element) {
    using Creator = Zaro::SpriteMediator* (
        MapElementKivo2DFactory::*)(const Zaro::FreeElementProperties&, Zaro::FreeMapElement*);
    struct Row {
        Zaro::MapElementID first;
        Zaro::MapElementID last;
        Creator creator;
    };
    // The first matching row wins, so a new range must not cover kinds that a later row is meant
    // to take.
    static constexpr Row kRows[] = {
        {Kind::Lever, Kind::SelectiveMultiLever, &MapElementKivo2DFactory::CreateLeverKivo2D},
        {Kind::TopDoor, Kind::SideDoor, &MapElementKivo2DFactory::CreateDoorKivo2D},
        {Kind::MultiLever, Kind::MultiLever, &MapElementKivo2DFactory::CreateLeverKivo2D},
        {Kind::AutomaticBigDoorFirst, Kind::AutomaticBigDoorLast,
         &MapElementKivo2DFactory::CreateAutomaticDoorKivo2D},
        // The automatic top and side doors look like the plain ones.
        {Kind::AutomaticBigDoorLast + 1, Kind::AutomaticDoorLast,
         &MapElementKivo2DFactory::CreateDoorKivo2D},
        {Kind::BigWindowFirst, Kind::BigWindowLast, &MapElementKivo2DFactory::CreateBigWindow},
        {Kind::Chute, Kind::Chute, &MapElementKivo2DFactory::CreateP1Chute},
        {Kind::ChuteFlipped, Kind::ChuteFlipped, &MapElementKivo2DFactory::CreateP1Chute},
        {Kind::DeliveryDrone, Kind::DeliveryDrone, &MapElementKivo2DFactory::CreateDeliveryDrone},
        {Kind::Cat, Kind::Cat, &MapElementKivo2DFactory::CreateCat},
        {Kind::CatFlipped, Kind::CatFlipped, &MapElementKivo2DFactory::CreateCat},
        {Kind::Coin, Kind::Coin, &MapElementKivo2DFactory::CreateCoinKivo2D},
        {Kind::PlantFirst, Kind::PlantLast, &MapElementKivo2DFactory::CreatePlant},
        {Kind::Cake, Kind::Cake, &MapElementKivo2DFactory::CreateCake},
        // The pick-ups that end the floor show as the caps do.
        {Kind::MoneyExitPickUp, Kind::CapLast, &MapElementKivo2DFactory::CreateHatKivo2D},
        {Kind::Dareva, Kind::DarevaFlipped, &MapElementKivo2DFactory::CreateDareva},
        {Kind::AchievementPlaqueFirst, Kind::AchievementPlaqueLast,
         &MapElementKivo2DFactory::CreateAchievementPlaque},
    };
    const Zaro::MapElementID kind = row.mapElementID;
    for (const Row& candidate : kRows) {
        if (Within(kind, candidate.first, candidate.last)) {
            return (this->*candidate.creator)(row, element);
        }
    }
    const auto& lent = LentFreeElementCreators();
    if (const auto creator = lent.find(kind); creator != lent.end() && creator->second) {
        return creator->second(*this, row, element);
    }
    return CreateNonInteractiveMapElement(row, element);
}

// Keeps the level build going when a sprite fails: the log names the kind and frame, and the
// caller gets the mediator of a sprite without a frame. It is already scaled, and it is not tied
// to the core element, so that element's changes do not show on it.
Zaro::SpriteMediator*
MapElementKivo2DFactory::EmptyInPlaceOf(const Zaro::ElementKindProperties& row) {
    m_logger.Log(Zavediduver::Logger::ERROR,
                 "Element kind " + Zavediduver::ToString(row.mapElementID) +
                     " shown empty: its sprite could not be made from \"" + row.spriteFrameName +
                     "\"");
    MediatedAnimatedSprite* sprite =
        MediatedAnimatedSprite::create(CreateMapElement2DVisualMediator(), nullptr);
    ScaleToAsset(sprite);
    return sprite->GetMediator();
}

Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateNonInteractiveTileElement(const Zaro::TileElementProperties& row,
                                                         Zaro::WholeTileMapElement*) {
    // A copy, because row is const and the random getter can hand its choice back only through
    // this argument; its return value is not used.
    std::string frameName = row.spriteFrameName;
    RandomSpriteGetter::GetRandomSpriteIfExists(row.mapElementID, frameName, 0);
    MediatedAnimatedSprite* sprite = MediatedAnimatedSprite::create(
        CreateMapElement2DVisualMediator(),
        Scena::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
    ScaleToAsset(sprite);
    // These plain conveyors run the shared animation on the sprite itself. The numbered conveyor,
    // which has a speed and a direction in its record, goes through CreateConveyor instead.
    if (Within(row.mapElementID, Kind::ConveyorUp, Kind::ConveyorLeft)) {
        Scena::Action* conveyor = CreateConveyorAnimation();
        sprite->KeepAction(conveyor);
        sprite->runAction(conveyor);
    }
    return sprite->GetMediator();
}

// The scheme comes from the kind's offset from Kind::Checkpoint: offset 0 gives 1, offset 3 gives
// 4, and offset 5 gives 5 % 4 + 1 = 2. The race checkpoints start at scheme 1 only while their
// first kind lies a multiple of 4 after Kind::Checkpoint.
Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateCheckpoint(const Zaro::TileElementProperties& row,
                                          Zaro::WholeTileMapElement* element) {
    // The checkpoints and again the race checkpoints take the schemes 1 to 4.
    const int scheme = static_cast<int>((row.mapElementID - Kind::Checkpoint) % 4) + 1;
    auto* record = Narrow<Zaro::TileNumberedMapElement>(element);
    auto* checkpoint = m_elements.GetElement<Zaro::Checkpoint>(record->elementNumber);
    CheckpointKivo2D* sprite =
        CheckpointKivo2D::create(checkpoint, scheme, CreateShowHideAnim(), m_tracker, m_zOrders);
    if (sprite == nullptr) {
        return EmptyInPlaceOf(row);
    }
    ScaleToAsset(sprite);
    return sprite->GetMediator();
}

// The pad needs the player sprites besides its core element, because the departing elevator car
// carries a player's sprite away.
Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateElevatorPad(const Zaro::TileElementProperties& row,
                                           Zaro::WholeTileMapElement* element) {
    auto* record = Narrow<Zaro::TileNumberedMapElement>(element);
    auto* pad = m_elements.GetElement<Zaro::ElevatorPad>(record->elementNumber);
    ElevatorPadKivo2D* sprite = ElevatorPadKivo2D::create(pad, m_tracker, m_zOrders, m_players);
    if (sprite == nullptr) {
        return EmptyInPlaceOf(row);
    }
    ScaleToAsset(sprite);
    return sprite->GetMediator();
}

// Puts a DynamicConveyor inside a tile that has no frame of its own: the tile is bound to the core
// floor and supplies the mediator, the child supplies the picture, speed and direction.
Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateConveyor(const Zaro::TileElementProperties& row,
                                        Zaro::WholeTileMapElement* element) {
    auto* record = Narrow<Zaro::ConveyorElement>(element);
    auto* floor = m_elements.GetElement<Zaro::Floor>(record->elementNumber);
    auto* tile = Scena::createConstructed<SimpleTiledIMEKivo2D<Zaro::InteractiveMapElementState>>(
        std::string(), floor, CreateShowHideAnim(), m_tracker, m_zOrders);
    DynamicConveyor* conveyor = DynamicConveyor::create();
    if (tile == nullptr || conveyor == nullptr) {
        return EmptyInPlaceOf(row);
    }
    tile->addChild(conveyor);
    conveyor->SetSpeed(record->speed);
    // The tile takes its child's size and the child sits at the centre: a conveyor of 100 by 60
    // goes to (50, 30).
    const Scena::Size size = conveyor->getContentSize();
    conveyor->setPosition(size.width / 2, size.height / 2);
    tile->setStretchEnabled(false);
    tile->setContentSize(size);
    conveyor->SetDirection(record->direction);
    conveyor->Play();
    ScaleToAsset(tile);
    return tile->GetMediator();
}

// The tile is bound to the core note, the picture is its child, and the visual mediator links the
// two with the record. Controller and note tiles differ here only in the corner pieces.
Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateMusicalNote(const Zaro::TileElementProperties& row,
                                           Zaro::WholeTileMapElement* element) {
    auto* record = Narrow<Zaro::MusicalNoteElement>(element);
    auto* note = m_elements.GetElement<Zaro::MusicalNote>(record->elementNumber);
    MusicalNoteKivo2D* picture = MusicalNoteKivo2D::create();
    auto* tile = Scena::createConstructed<SimpleTiledIMEKivo2D<Zaro::MusicalNoteState>>(
        std::string(), note, CreateShowHideAnim(), m_tracker, m_zOrders);
    if (picture == nullptr || tile == nullptr) {
        return EmptyInPlaceOf(row);
    }
    // Only the controller tile shows its corner pieces.
    if (row.mapElementID != Kind::MusicalNoteController) {
        picture->HideCorners();
    }
    // The tile has no frame to take a size from, so it is fixed at 160 by 160, with the picture at
    // its centre, (80, 80); change the two together. Scaled by 0.4, the tile covers 64 by 64.
    tile->setStretchEnabled(false);
    tile->setContentSize(Scena::Size(160.0f, 160.0f));
    auto visual = std::make_unique<MusicalNoteVisualMediator>(nullptr, picture, record);
    // Taken before the move below, which leaves visual null; from then on the tile owns the
    // mediator.
    MusicalNoteVisualMediator* notes = visual.get();
    tile->ReplaceVisualMediator(std::move(visual));
    notes->SetNode(tile);
    tile->addChild(picture);
    picture->setPosition(80.0f, 80.0f);
    // Comes last, when the mediator has its node and the picture has its parent and place.
    notes->CreateAnimations();
    ScaleToAsset(tile);
    return tile->GetMediator();
}

// The fallback of the free kinds, also used for plaques without a lent creator. The coffee cups
// are remembered on the way, because CreateDeliveryDrone passes that list to the drone.
Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateNonInteractiveMapElement(const Zaro::FreeElementProperties& row,
                                                        Zaro::FreeMapElement*) {
    MediatedAnimatedSprite* sprite = MediatedAnimatedSprite::create(
        CreateMapElement2DVisualMediator(),
        Scena::SpriteFrameCache::getInstance().getSpriteFrameByName(row.spriteFrameName));
    ScaleToAsset(sprite);
    if (row.mapElementID == Kind::CoffeeCup || row.mapElementID == Kind::CoffeeCupFlipped) {
        m_pickups.push_back(sprite);
    }
    return sprite->GetMediator();
}

// One method serves several lever kinds, which differ here only in the row's frame name; the
// behaviour belongs to the core lever found by number.
Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateLeverKivo2D(const Zaro::FreeElementProperties& row,
                                           Zaro::FreeMapElement* element) {
    auto* record = Narrow<Zaro::SwitchElement>(element);
    auto* lever = m_elements.GetElement<Zaro::Lever>(record->elementNumber);
    LeverKivo2D* sprite = LeverKivo2D::create(lever, row.spriteFrameName);
    if (sprite == nullptr) {
        return EmptyInPlaceOf(row);
    }
    ScaleToAsset(sprite);
    return sprite->GetMediator();
}

// The sprite takes over the visual mediator at construction, while the mediator needs the sprite
// as its node; so it starts with null and gets the node afterwards. Automatic top and side doors
// come here too, so their numbers must resolve to a Zaro::Door.
Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateDoorKivo2D(const Zaro::FreeElementProperties& row,
                                          Zaro::FreeMapElement* element) {
    auto* record = Narrow<Zaro::FreeNumberedMapElement>(element);
    auto* door = m_elements.GetElement<Zaro::Door>(record->elementNumber);
    auto visual =
        std::make_unique<DoorVisualMediator>(nullptr, CreateShowHideAnim(), door->GetDoorElement());
    // Usable only once the sprite is known to exist: a failed creation can destroy the mediator
    // too, so the null test must stay ahead of SetNode.
    DoorVisualMediator* doorVisual = visual.get();
    auto* sprite =
        Scena::createConstructed<DoorKivo2D>(door, row.spriteFrameName, std::move(visual));
    if (sprite == nullptr) {
        return EmptyInPlaceOf(row);
    }
    // Again after the sprite has its size, which fixes the door's two places.
    doorVisual->SetNode(sprite);
    ScaleToAsset(sprite);
    return sprite->GetMediator();
}

// The type counts from 1: AutomaticBigDoorFirst gives 1, the kind two after it gives 3. It is
// passed on in place of the row's frame name.
Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateAutomaticDoorKivo2D(const Zaro::FreeElementProperties& row,
                                                   Zaro::FreeMapElement* element) {
    auto* record = Narrow<Zaro::FreeNumberedMapElement>(element);
    auto* door = m_elements.GetElement<Zaro::AutomaticDoor>(record->elementNumber);
    const int type = static_cast<int>(row.mapElementID - Kind::AutomaticBigDoorFirst) + 1;
    AutomaticDoorKivo2D* sprite = AutomaticDoorKivo2D::create(door, type, CreateShowHideAnim());
    if (sprite == nullptr) {
        return EmptyInPlaceOf(row);
    }
    ScaleToAsset(sprite);
    return sprite->GetMediator();
}

// Shared by the cake, coin and hat creators, which differ in the visual mediator they hand over.
// This method takes ownership of it and moves it into the sprite.
Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateCollectable(const Zaro::FreeElementProperties& row,
                                           Zaro::FreeMapElement* element,
                                           std::unique_ptr<CollectableVisualMediator> visual) {
    auto* record = Narrow<Zaro::FreeNumberedMapElement>(element);
    auto* collectable = m_elements.GetElement<Zaro::Collectable>(record->elementNumber);
    CollectableVisualMediator* collectableVisual = visual.get();
    auto* sprite = Scena::createConstructed<CollectableKivo2D>(collectable, row.spriteFrameName,
                                                               std::move(visual));
    if (sprite == nullptr) {
        return EmptyInPlaceOf(row);
    }
    // The mediator was built without a node and gets it only here, past the null test, since a
    // failed sprite may have taken the mediator with it.
    collectableVisual->SetNode(sprite);
    sprite->setAnchorPoint({1.0f, 1.0f});
    ScaleToAsset(sprite);
    sprite->setStretchEnabled(false);
    return sprite->GetMediator();
}

Zaro::SpriteMediator* MapElementKivo2DFactory::CreateCake(const Zaro::FreeElementProperties& row,
                                                          Zaro::FreeMapElement* element) {
    return CreateCollectable(
        row, element, std::make_unique<CollectableVisualMediator>(nullptr, "sound/items/bite.mp3"));
}

Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateCoinKivo2D(const Zaro::FreeElementProperties& row,
                                          Zaro::FreeMapElement* element) {
    // Only the check matters: CreateCollectable would accept any numbered record, so a coin kind
    // with another class has to be caught here.
    Narrow<Zaro::CoinElement>(element);
    return CreateCollectable(row, element, std::make_unique<CoinVisualMediator>(nullptr));
}

Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateHatKivo2D(const Zaro::FreeElementProperties& row,
                                         Zaro::FreeMapElement* element) {
    return CreateCollectable(row, element, std::make_unique<HatVisualMediator>(nullptr));
}

Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateBigWindow(const Zaro::FreeElementProperties& row,
                                         Zaro::FreeMapElement*) {
    // Windows are numbered from 1: BigWindowFirst gives 1, the next kind 2.
    BigWindow* window =
        BigWindow::create(static_cast<int>(row.mapElementID - Kind::BigWindowFirst) + 1);
    if (window == nullptr) {
        return EmptyInPlaceOf(row);
    }
    ScaleToAsset(window);
    // Client 0's sprite is looked up once, at build time. It must exist before the window is
    // built, or the lookup gives null.
    window->Track(m_players.GetCharacterNode(0));
    return window->GetMediator();
}

Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateDeliveryDrone(const Zaro::FreeElementProperties& row,
                                             Zaro::FreeMapElement* element) {
    auto* record = Narrow<Zaro::FreeNumberedMapElement>(element);
    auto* steerable = m_elements.GetElement<Zaro::SteerableIME>(record->elementNumber);
    // At this moment the list holds the cups built so far; a cup built later is not yet in it.
    DeliveryDroneKivo2D* sprite = DeliveryDroneKivo2D::create(steerable, m_zOrders, m_pickups);
    if (sprite == nullptr) {
        return EmptyInPlaceOf(row);
    }
    ScaleToAsset(sprite);
    return sprite->GetMediator();
}

// The cat sits in an empty container that takes its size, so a facing offset shifts the cat inside
// the element and not the element itself. A cat of 100 by 80 with an offset of (10, 0) ends at
// (60, 40).
Zaro::SpriteMediator* MapElementKivo2DFactory::CreateCat(const Zaro::FreeElementProperties& row,
                                                         Zaro::FreeMapElement*) {
    MediatedSprite* container = MediatedSprite::create();
    CatKivo2D* cat = CatKivo2D::create();
    if (container == nullptr || cat == nullptr) {
        return EmptyInPlaceOf(row);
    }
    if (row.mapElementID == Kind::CatFlipped) {
        cat->FaceRight();
    }
    // The cat gets the player lookup itself, where the big window gets one sprite, so the lookup
    // must live as long as the cat uses it.
    cat->Track(&m_players);
    container->addChild(cat);
    const Scena::Size size = cat->getContentSize();
    container->setStretchEnabled(false);
    container->setContentSize(size);
    // Any facing offset the cat took is kept on top of the centre.
    cat->setPosition(cat->getPosition() + Scena::Vec2(size.width / 2, size.height / 2));
    ScaleToAsset(container);
    return container->GetMediator();
}

Zaro::SpriteMediator* MapElementKivo2DFactory::CreatePlant(const Zaro::FreeElementProperties& row,
                                                           Zaro::FreeMapElement*) {
    static const std::string kTops[] = {"p2_plant_top_0.png", "p2_plant_top_1.png",
                                        "p2_plant_top_2.png"};
    MediatedSprite* plant = MediatedSprite::create(row.spriteFrameName);
    if (plant == nullptr) {
        return EmptyInPlaceOf(row);
    }
    // The bounds are the first and last index of kTops and must follow any change to that array.
    const std::string& top = kTops[Zavediduver::EasyRandom::RandInt(0, 2)];
    // A top that cannot be made is left out without a log entry, and the plant is still shown. The
    // top goes to the middle of the upper edge: (50, 60) on a plant sprite of 100 by 60.
    if (Scena::Sprite* sprite = Scena::Sprite::createWithSpriteFrameName(top)) {
        sprite->setPosition(plant->getContentSize().width * 0.5f, plant->getContentSize().height);
        plant->addChild(sprite);
    }
    ScaleToAsset(plant);
    return plant->GetMediator();
}

Zaro::SpriteMediator* MapElementKivo2DFactory::CreateP1Chute(const Zaro::FreeElementProperties& row,
                                                             Zaro::FreeMapElement*) {
    MediatedSprite* chute = MediatedSprite::create(row.spriteFrameName);
    if (chute == nullptr) {
        return EmptyInPlaceOf(row);
    }
    // Count and rest are drawn once per chute, so one chute keeps its rhythm while different
    // chutes tend to fall out of step.
    const auto shakes = static_cast<uint32_t>(Zavediduver::EasyRandom::RandInt(5, 10));
    const float rest = Zavediduver::EasyRandom::RandFloat(3.0f, 10.0f);
    // The two moves cancel out, so the chute is back in place after each 0.1 s shake and does not
    // drift as the loop repeats.
    auto* shake = Scena::Sequence::create({Scena::MoveBy::create(0.05f, Scena::Vec2(5, 0)),
                                           Scena::MoveBy::create(0.05f, Scena::Vec2(-5, 0))});
    // A round of 5 shakes and a 3 s rest lasts 5 * 0.1 + 3 = 3.5 s. The shakes come first, so a
    // new chute starts with them and not with the rest.
    chute->runAction(Scena::RepeatForever::create(Scena::Sequence::create(
        {Scena::Repeat::create(shake, shakes), Scena::DelayTime::create(rest)})));
    ScaleToAsset(chute);
    return chute->GetMediator();
}

// The record and its number are resolved before the null test, so a record of the wrong class
// throws even when the Dareva node could not be made.
Zaro::SpriteMediator* MapElementKivo2DFactory::CreateDareva(const Zaro::FreeElementProperties& row,
                                                            Zaro::FreeMapElement* element) {
    Dareva* dareva = Dareva::create();
    auto* record = Narrow<Zaro::FreeNumberedMapElement>(element);
    auto* steerable = m_elements.GetElement<Zaro::SteerableIME>(record->elementNumber);
    if (dareva == nullptr) {
        return EmptyInPlaceOf(row);
    }
    // This presentation wraps a ready node instead of loading a frame by name, so its set-up runs
    // through initWithSub(). The visual mediator is given the same inner node.
    auto* sprite = Scena::adoptInitialised(
        new (std::nothrow)
            SteerableIMEKivo2D(steerable, static_cast<Scena::Node*>(dareva),
                               std::make_unique<DarevaVisualMediator>(nullptr, dareva)),
        [](SteerableIMEKivo2D& presentation) { return presentation.initWithSub(); });
    if (sprite == nullptr) {
        return EmptyInPlaceOf(row);
    }
    ScaleToAsset(sprite);
    // Registers the outer presentation, not the inner node, and only past the null test, so no
    // null enters the table.
    RegisterSpeaker("DAREVA", sprite);
    return sprite->GetMediator();
}

// Plaque kinds have a row in DoCreateFreeElement, which returns before its own lent lookup, so the
// lookup is done here. The class check comes first and throws whether or not a creator was lent.
Zaro::SpriteMediator*
MapElementKivo2DFactory::CreateAchievementPlaque(const Zaro::FreeElementProperties& row,
                                                 Zaro::FreeMapElement* element) {
    if (dynamic_cast<Zaro::AchievementPlaqueElement*>(element) == nullptr) {
        throw std::runtime_error("not achievement plaque");
    }
    const auto& lent = LentFreeElementCreators();
    if (const auto creator = lent.find(row.mapElementID);
        creator != lent.end() && creator->second) {
        return creator->second(*this, row, element);
    }
    return CreateNonInteractiveMapElement(row, element);
}
