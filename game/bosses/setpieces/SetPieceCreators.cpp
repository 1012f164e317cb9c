#include "game/bosses/setpieces/SetPieceCreators.h"

#include "engine/nodes/Sprite.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/setpieces/P4AnimatedSprite.h"
#include "game/bosses/setpieces/P4Cage.h"
#include "game/bosses/setpieces/PeopleJar.h"
#include "game/elements/factory/MapElementKivo2DFactory.h"
#include "game/scenes/nodes/MediatedSprite.h"

namespace SetPieces {

const std::vector<P3ConveyorTypePos> kP3FactoryLayout{
    {12, {0, 0}}, {0, {1, 0}}, {0, {2, 0}}, {0, {3, 0}},  {4, {4, 0}},  {6, {4, 2}},
    {1, {3, 2}},  {1, {2, 2}}, {7, {1, 2}}, {15, {1, 1}}, {13, {2, 1}}, {13, {3, 1}},
};

const std::unordered_map<Zaro::MapElementID, P4Animals> g_elementIDToAnimalMap{
    {40023, P4Animals::Turtle},   {40024, P4Animals::Turtle},   {40047, P4Animals::Turtle},
    {40025, P4Animals::Rabbit},   {40026, P4Animals::Rabbit},   {40048, P4Animals::Rabbit},
    {40027, P4Animals::Chicken},  {40028, P4Animals::Chicken},  {40049, P4Animals::Chicken},
    {40029, P4Animals::Monkey},   {40030, P4Animals::Monkey},   {40050, P4Animals::Monkey},
    {40031, P4Animals::Fish},     {40032, P4Animals::Fish},     {40051, P4Animals::Fish},
    {40033, P4Animals::Hamsters}, {40034, P4Animals::Hamsters}, {40052, P4Animals::Hamsters},
};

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
    machine->Run();
    return ScaledContainerMediator(container);
}

Zaro::SpriteMediator* CreateCage(MapElementKivo2DFactory&, const Zaro::FreeElementProperties& row,
                                   Zaro::FreeMapElement*) {
    using Zavediduver::EasyRandom;
    const auto species = static_cast<P4Animals>(EasyRandom::RandInt(0, 5));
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
    if (kind == P4People::Girl) {
        person->setPositionY(size.height * 0.5f * 0.85f);
    } else if (kind == P4People::Grandma) {
        person->setPositionY(size.height * 0.5f * 0.35f);
    }
    factory.RegisterSpeaker(speaker, container);
    return ScaledContainerMediator(container);
}

Zaro::SpriteMediator* CreatePeopleJarViz(MapElementKivo2DFactory&, const Zaro::FreeElementProperties&,
                                   Zaro::FreeMapElement*) {
    PeopleJar* jar = PeopleJar::create();
    Scena::Sprite* viz = Scena::Sprite::createWithSpriteFrameName("viz_float.png");
    if (jar == nullptr || viz == nullptr) {
        return nullptr;
    }
    jar->SetJarContent(viz);
    return ScaledContainerMediator(WrapInContainer(jar));
}

const std::map<Zaro::MapElementID, FreeElementCreator>& SetPieceCreators() {
    static const std::map<Zaro::MapElementID, FreeElementCreator> table = [] {
        std::map<Zaro::MapElementID, FreeElementCreator> rows;
        rows[30042] = &CreateP3Factory;
        rows[30211] = &CreateWaterFountain;
        for (Zaro::MapElementID kind : {30163u, 30164u, 30167u, 30168u}) {
            rows[kind] = &CreateCage;
        }
        rows[30231] = &CreatePeopleJarViz;
        for (Zaro::MapElementID kind = 40023; kind <= 40034; ++kind) {
            rows[kind] = &CreateAnimal;
        }
        for (Zaro::MapElementID kind = 40035; kind <= 40046; ++kind) {
            rows[kind] = &CreatePerson;
        }
        return rows;
    }();
    return table;
}

void LendSetPieceCreators() {
    for (const auto& [kind, creator] : SetPieceCreators()) {
        LentFreeElementCreators()[kind] = creator;
    }
}

} // namespace SetPieces
