/*
 * Makes the animated set pieces that stand on story maps and registers a creator for each map
 * element id. A creator builds its piece, sets it up and returns the mediator through which the
 * core handles it, or null when a part cannot be made. NeverEmpty wraps each creator so that null
 * becomes an empty sprite. SetPieceCreators gathers the wrapped creators in one table, and
 * LendSetPieceCreators copies that table into the shared one, so it has to run before the shared
 * table is consulted for these ids.
 */
#include "game/bosses/setpieces/SetPieceCreators.h"

#include "core/elements/NumberedElementManager.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/nodes/Sprite.h"
#include "game/bosses/setpieces/NewPARTKivo2D.h"
#include "game/bosses/setpieces/PARTKivo2D.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/setpieces/P4AnimatedSprite.h"
#include "game/bosses/setpieces/P4Cage.h"
#include "game/bosses/setpieces/P4TransformMachineSystem.h"
#include "game/bosses/setpieces/PeopleJar.h"
#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "game/elements/decor/CatKivo2D.h"
#include "game/elements/decor/RoombaKivo2D.h"
#include "game/elements/factory/MapElementKivo2DFactory.h"
#include "game/scenes/nodes/MediatedSprite.h"

#include <stdexcept>

namespace SetPieces {

// Each entry pairs a conveyor type with its cell. The cells span 0 to 4 across and 0 to 2 up,
// inside the {6, 3} grid that CreateP3Factory passes, and no cell is listed twice.
const std::vector<P3ConveyorTypePos> kP3FactoryLayout{
    {12, {0, 0}}, {0, {1, 0}}, {0, {2, 0}}, {0, {3, 0}},  {4, {4, 0}},  {6, {4, 2}},
    {1, {3, 2}},  {1, {2, 2}}, {7, {1, 2}}, {15, {1, 1}}, {13, {2, 1}}, {13, {3, 1}},
};

// Serves two creators: 40023 to 40034 are animals on their own, 40047 to 40052 animals riding a
// roomba. Both look up with at(), which throws for an unknown id, so an id added to either range
// in SetPieceCreators needs a row here too.
const std::unordered_map<Zaro::MapElementID, P4Animals> g_elementIDToAnimalMap{
    {40023, P4Animals::Turtle},   {40024, P4Animals::Turtle},   {40047, P4Animals::Turtle},
    {40025, P4Animals::Rabbit},   {40026, P4Animals::Rabbit},   {40048, P4Animals::Rabbit},
    {40027, P4Animals::Chicken},  {40028, P4Animals::Chicken},  {40049, P4Animals::Chicken},
    {40029, P4Animals::Monkey},   {40030, P4Animals::Monkey},   {40050, P4Animals::Monkey},
    {40031, P4Animals::Fish},     {40032, P4Animals::Fish},     {40051, P4Animals::Fish},
    {40033, P4Animals::Hamsters}, {40034, P4Animals::Hamsters}, {40052, P4Animals::Hamsters},
};

// The string is the name under which the person is registered as a speaker. Two ids share each
// name, so both register under the same one. CreatePerson reads this with at(), so each id it is
// registered for must have a row.
const std::unordered_map<Zaro::MapElementID, std::pair<P4People, std::string>> g_elementIDToPeopleMap{
    {40035, {P4People::Man, "MAN"}},         {40036, {P4People::Man, "MAN"}},
    {40037, {P4People::Woman, "WOMAN"}},     {40038, {P4People::Woman, "WOMAN"}},
    {40039, {P4People::Girl, "GIRL"}},       {40040, {P4People::Girl, "GIRL"}},
    {40041, {P4People::Baby, "BABY"}},       {40042, {P4People::Baby, "BABY"}},
    {40043, {P4People::Grandma, "GRANDMA"}}, {40044, {P4People::Grandma, "GRANDMA"}},
    {40045, {P4People::Teen, "TEEN"}},       {40046, {P4People::Teen, "TEEN"}},
};

Zaro::SpriteMediator* CreateP3Factory(MapElementKivo2DFactory&, const Zaro::FreeElementProperties&,
                                   Zaro::FreeMapElement*) {
    P3MachineSystem* machine = P3MachineSystem::create(160.0f, {6, 3}, kP3FactoryLayout);
    Scena::Sprite* container = WrapInContainer(machine);
    if (container == nullptr) {
        return nullptr;
    }
    // Started only once the container exists; a failed wrap ends in null and, through NeverEmpty,
    // in an empty sprite.
    machine->Run();
    return ScaledContainerMediator(container);
}

Zaro::SpriteMediator* CreateP4Machine(MapElementKivo2DFactory&, const Zaro::FreeElementProperties& row,
                                      Zaro::FreeMapElement*) {
    P4TransformMachineSystem* machine = P4TransformMachineSystem::create();
    Scena::Sprite* container = WrapInContainer(machine);
    if (container == nullptr) {
        return nullptr;
    }
    machine->SetLeftGlass(3);
    machine->SetRightGlass(3);
    machine->SetSpawnRate(2.5f);
    // Shifts the machine from wherever wrapping left it: 70 to the right for 30047 and 70 to the
    // left for 30043, the other id that uses this creator. Moving this line above the wrap could
    // lose the shift if wrapping sets the position.
    machine->setPosition(machine->getPosition() + Scena::Vec2(row.mapElementID == 30047 ? 70.0f : -70.0f, 0.0f));
    machine->Run();
    return ScaledContainerMediator(container);
}

Zaro::SpriteMediator* CreateCage(MapElementKivo2DFactory&, const Zaro::FreeElementProperties& row,
                                   Zaro::FreeMapElement*) {
    using Zavediduver::EasyRandom;
    // Drawn once, so a cage never mixes species. The cast relies on P4Animals having a value for
    // each number drawn, so the bounds must follow any change to that enum.
    const auto species = static_cast<P4Animals>(EasyRandom::RandInt(0, 5));
    // The other two ids registered for cages, 30164 and 30168, give the small one. Size also
    // decides how many animals are drawn and the flag passed to GetAnimal.
    const bool big = row.mapElementID == 30163 || row.mapElementID == 30167;
    P4Cage* cage = P4Cage::create(big ? P4Cage::Big : P4Cage::Small);
    if (cage == nullptr) {
        return nullptr;
    }
    const int count = big ? EasyRandom::RandInt(4, 7) : EasyRandom::RandInt(1, 3);
    std::vector<P4AnimatedSprite*> animals;
    for (int i = 0; i < count; ++i) {
        animals.push_back(P4Assets::GetAnimal(species, !big));
    }
    cage->SetAnimals(animals);
    return ScaledContainerMediator(WrapInContainer(cage));
}

Zaro::SpriteMediator* CreateAnimal(MapElementKivo2DFactory&, const Zaro::FreeElementProperties& row,
                                   Zaro::FreeMapElement*) {
    P4AnimatedSprite* animal = P4Assets::GetAnimal(g_elementIDToAnimalMap.at(row.mapElementID), false);
    Scena::Sprite* container = WrapInContainer(animal);
    if (container == nullptr) {
        return nullptr;
    }
    animal->PlayLoopAnimationGeneric();
    return ScaledContainerMediator(container);
}

Zaro::SpriteMediator* CreatePerson(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                                   Zaro::FreeMapElement*) {
    // These are references into the constant map, not copies, and stay valid because the map is
    // never changed.
    const auto& [kind, speaker] = g_elementIDToPeopleMap.at(row.mapElementID);
    P4AnimatedSprite* person = P4Assets::GetPerson(kind);
    MediatedSprite* container = MediatedSprite::create();
    if (person == nullptr || container == nullptr) {
        return nullptr;
    }
    const Scena::Size size = person->getContentSize();
    container->setStretchEnabled(false);
    container->setContentSize(size);
    container->addChild(person);
    person->PlayLoopAnimationGeneric();
    // These two stand lower than half their height. For a picture 200 high, the girl's y is 85 and
    // the grandma's 35, where the half-height is 100. The other kinds keep the position they came
    // with.
    if (kind == P4People::Girl) {
        person->setPositionY(size.height * 0.5f * 0.85f);
    } else if (kind == P4People::Grandma) {
        person->setPositionY(size.height * 0.5f * 0.35f);
    }
    // The container, not the person inside it, is the speaker. Registration follows the null
    // checks, so a person who could not be made never becomes one.
    factory.RegisterSpeaker(speaker, container);
    return ScaledContainerMediator(container);
}

Zaro::SpriteMediator* CreatePeopleJarViz(MapElementKivo2DFactory&, const Zaro::FreeElementProperties&,
                                   Zaro::FreeMapElement*) {
    PeopleJar* jar = PeopleJar::create();
    Scena::Sprite* viz = Scena::Sprite::createWithSpriteFrameName("viz_float.png");
    // Both parts are checked before they are joined, so the jar is never shown without its figure.
    if (jar == nullptr || viz == nullptr) {
        return nullptr;
    }
    jar->SetJarContent(viz);
    return ScaledContainerMediator(WrapInContainer(jar));
}

namespace {

// The steerable element a numbered record names.
Zaro::SteerableIME* SteerableElementOf(MapElementKivo2DFactory& factory, Zaro::FreeMapElement* element) {
    // The cast gives null both for a null record and for one of another class, so either case
    // throws. NeverEmpty does not catch this: only a null result is replaced by an empty sprite,
    // while a wrong record stops the creation.
    auto* record = dynamic_cast<Zaro::FreeNumberedMapElement*>(element);
    if (record == nullptr) {
        throw std::runtime_error("element record is of wrong class");
    }
    return factory.GetNumberedElementManager().GetElement<Zaro::SteerableIME>(record->elementNumber);
}

// Its scripted unit; null when it has none.
const Zaro::Steerable* ScriptedUnitOf(MapElementKivo2DFactory& factory, Zaro::FreeMapElement* element) {
    const Zaro::SteerableIME* steerable = SteerableElementOf(factory, element);
    // The result points into the element's own unit, so the element must outlive whatever follows
    // it.
    return steerable->GetSecondaryUnit() != nullptr ? &steerable->GetSecondaryUnit()->GetUnit().steerable : nullptr;
}

Scena::Vec2 CentreOf(const Scena::Node* node) {
    return {node->getContentSize().width * 0.5f, node->getContentSize().height * 0.5f};
}

} // namespace

Zaro::SpriteMediator* CreateCatRoomba(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                                      Zaro::FreeMapElement* element) {
    const Zaro::Steerable* unit = ScriptedUnitOf(factory, element);
    RoombaKivo2D* roomba = RoombaKivo2D::create(factory.GetZOrderCalculator());
    CatKivo2D* cat = CatKivo2D::create();
    if (roomba == nullptr || cat == nullptr) {
        return nullptr;
    }
    // Relative to the roomba's centre, 10 to the right and 20 up, since the cat rides on it.
    cat->setPosition(CentreOf(roomba) + Scena::Vec2(10.0f, 20.0f));
    cat->Track(&factory.GetPlayerSprites());
    MapElementKivo2DFactory::ScaleToAsset(roomba);
    // Hands over the rider together with the unit to follow; nothing here adds the cat to the
    // roomba separately. The unit may be null.
    roomba->InitSteerable(cat, unit);
    // The cat roomba 30130 is the one that stays without a speaker name.
    if (row.mapElementID == 30132 || row.mapElementID == 40057) {
        factory.RegisterSpeaker("Oomba", roomba);
    }
    return roomba->GetMediator();
}

Zaro::SpriteMediator* CreateAnimalRoomba(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                                         Zaro::FreeMapElement* element) {
    const Zaro::Steerable* unit = ScriptedUnitOf(factory, element);
    RoombaKivo2D* roomba = RoombaKivo2D::create(factory.GetZOrderCalculator());
    P4AnimatedSprite* animal = P4Assets::GetAnimal(g_elementIDToAnimalMap.at(row.mapElementID), false);
    if (roomba == nullptr || animal == nullptr) {
        return nullptr;
    }
    // The monkey, 40050, sits deeper than the others. For an animal 100 high, the offset from the
    // roomba's centre is 50 - 60 = -10 for the monkey and 50 - 15 = 35 for the rest.
    const float lift = row.mapElementID == 40050 ? -60.0f : -15.0f;
    animal->setPosition(CentreOf(roomba) + Scena::Vec2(0.0f, animal->getContentSize().height * 0.5f + lift));
    animal->PlayLoopAnimationGeneric();
    MapElementKivo2DFactory::ScaleToAsset(roomba);
    roomba->InitSteerable(animal, unit);
    return roomba->GetMediator();
}

Zaro::SpriteMediator* CreatePART2D(MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties&,
                                   Zaro::FreeMapElement* element) {
    Zaro::SteerableIME* steerable = SteerableElementOf(factory, element);
    PARTKivo2D* part = PARTKivo2D::create(steerable, factory.GetZOrderCalculator());
    if (part == nullptr) {
        return nullptr;
    }
    // PART has a fixed scale of its own and does not go through ScaleToAsset as the roombas do.
    part->setScale(0.45f);
    // Needs the figure, which exists here because create returned a sprite whose init succeeded.
    part->EyeTrack(factory.GetPlayerSprites());
    factory.RegisterSpeaker("PART", part);
    return part->GetMediator();
}

namespace {

using Creator = Zaro::SpriteMediator* (*)(MapElementKivo2DFactory&, const Zaro::FreeElementProperties&,
                                          Zaro::FreeMapElement*);

// The core places whatever a creator returns, so a piece that cannot be made (a picture
// missing from the sheets) stands as an empty sprite instead of no node at all.
FreeElementCreator NeverEmpty(Creator creator) {
    // The function pointer is captured by value, so the wrapper stays usable after NeverEmpty
    // returns.
    return [creator](MapElementKivo2DFactory& factory, const Zaro::FreeElementProperties& row,
                     Zaro::FreeMapElement* element) -> Zaro::SpriteMediator* {
        if (Zaro::SpriteMediator* made = creator(factory, row, element)) {
            return made;
        }
        MediatedSprite* empty = MediatedSprite::create();
        MapElementKivo2DFactory::ScaleToAsset(empty);
        return empty->GetMediator();
    };
}

} // namespace

const std::map<Zaro::MapElementID, FreeElementCreator>& SetPieceCreators() {
    // Built by the lambda on the first call and kept for the rest of the run, so the returned
    // reference stays valid and later calls cost nothing more.
    static const std::map<Zaro::MapElementID, FreeElementCreator> table = [] {
        std::map<Zaro::MapElementID, FreeElementCreator> rows;
        rows[30042] = NeverEmpty(&CreateP3Factory);
        rows[30211] = NeverEmpty(&CreateWaterFountain);
        rows[30043] = NeverEmpty(&CreateP4Machine);
        rows[30047] = NeverEmpty(&CreateP4Machine);
        for (Zaro::MapElementID kind : {30163u, 30164u, 30167u, 30168u}) {
            rows[kind] = NeverEmpty(&CreateCage);
        }
        rows[30231] = NeverEmpty(&CreatePeopleJarViz);
        rows[40002] = NeverEmpty(&CreatePART2D);
        for (Zaro::MapElementID kind : {30130u, 30132u, 40057u}) {
            rows[kind] = NeverEmpty(&CreateCatRoomba);
        }
        // The bounds in these three loops are inclusive and the ranges do not overlap. An overlap
        // would go unnoticed, as the later assignment would replace the earlier creator.
        for (Zaro::MapElementID kind = 40047; kind <= 40052; ++kind) {
            rows[kind] = NeverEmpty(&CreateAnimalRoomba);
        }
        for (Zaro::MapElementID kind = 40023; kind <= 40034; ++kind) {
            rows[kind] = NeverEmpty(&CreateAnimal);
        }
        for (Zaro::MapElementID kind = 40035; kind <= 40046; ++kind) {
            rows[kind] = NeverEmpty(&CreatePerson);
        }
        return rows;
    }();
    return table;
}

void LendSetPieceCreators() {
    for (const auto& [kind, creator] : SetPieceCreators()) {
        // Assigning by id replaces a creator already lent for the same id and leaves other ids
        // alone. A second call writes the same entries again.
        LentFreeElementCreators()[kind] = creator;
    }
}

} // namespace SetPieces
