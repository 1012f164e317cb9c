// The set-piece creators as the map element factory calls them: which node each kind gets,
// at which scale and place in its container, the speakers they enter, and the cages' random
// species and counts.
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "game/bosses/setpieces/P3MachineSystem.h"
#include "game/bosses/setpieces/P4AnimatedSprite.h"
#include "game/bosses/setpieces/P4Cage.h"
#include "game/bosses/setpieces/PeopleJar.h"
#include "game/bosses/setpieces/SetPieceCreators.h"
#include "game/elements/setpieces/LobbyWaterFountain.h"
#include "game/elements/tests/SetPieceTestFixture.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"
#include "core/elements/secondary/SecondarySteerableUnit.h"
#include "core/elements/secondary/SteerableIME.h"
#include "core/level/elements/CombinedElement.h"
#include "game/elements/decor/CatKivo2D.h"
#include "game/elements/decor/RoombaKivo2D.h"
#include <memory>

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using SetPieceTesting::SetPieceTest;

// Looks set pieces up by kind, lets their creators build them and checks what comes out. Create
// runs one creator with the shared record and puts the container on the map, while Child, Rider
// and FrameOf find what stands inside it. Creators also enter speakers in a map that lasts for the
// whole test, so what an earlier piece entered is still there when a later one is made.
class SetPieceCreatorsTest : public SetPieceTest {
protected:
    void SetUp() override {
        SetPieceTest::SetUp();
        // Record and element share the number 3; the creators are given only the record.
        m_record->elementNumber = 3;
        m_elements.Add(&m_element, 3);
    }

    // The container the creator of `kind` returns, on the map.
    Scena::Sprite* Create(Zaro::MapElementID kind) {
        const auto& table = SetPieces::SetPieceCreators();
        const auto row = table.find(kind);
        // An ASSERT cannot be used in a function that returns a value, so the failure is reported
        // here and the early return below keeps the missing row from being used.
        EXPECT_NE(row, table.end()) << kind;
        if (row == table.end()) {
            return nullptr;
        }
        Zaro::FreeElementProperties properties;
        properties.mapElementID = kind;
        Zaro::SpriteMediator* mediator = row->second(m_factory, properties, m_record.get());
        EXPECT_NE(mediator, nullptr) << kind;
        // This unchecked cast relies on every creator in the table returning a mediator of this
        // type.
        Scena::Sprite* container = static_cast<KivoNode1Mediator*>(mediator)->GetSprite();
        m_map->addChild(container);
        return container;
    }

    // A roomba's rider: the cat or an animal.
    static TrackableSprite* Rider(const Scena::Sprite* roomba) {
        for (Scena::Node* child : roomba->getChildren()) {
            // The first child of this type is taken and other children are passed over; a roomba
            // without a rider gives null.
            if (auto* rider = dynamic_cast<TrackableSprite*>(child)) {
                return rider;
            }
        }
        return nullptr;
    }

    std::unique_ptr<Zaro::CircleNumberedElement> m_record = std::make_unique<Zaro::CircleNumberedElement>();
    Zaro::SecondarySteerableUnit m_unit;
    // The element keeps to the record and unit declared above it, so they must be built before it
    // and destroyed after it.
    Zaro::SteerableIME m_element{m_record.get(), &m_unit};

    // Gives null unless there is exactly one child, so an empty container and one with an extra
    // node both fail the callers' null checks.
    static Scena::Node* Child(const Scena::Sprite* container) {
        return container->getChildrenCount() == 1 ? container->getChildren()[0] : nullptr;
    }

    static std::string FrameOf(const Scena::Node* node) {
        // A dynamic cast of null is null, so the result of Child can be passed straight in; a
        // missing child then reads as an empty name and fails the comparison.
        const auto* sprite = dynamic_cast<const Scena::Sprite*>(node);
        return sprite != nullptr && sprite->getSpriteFrame() != nullptr ? sprite->getSpriteFrame()->getName()
                                                                         : "";
    }
};

TEST_F(SetPieceCreatorsTest, EachKindGetsItsSetPieceInAContainerAtTheAssetScale) {
    struct Row {
        Zaro::MapElementID kind;
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing and
        // convert to it.
        bool (*is)(const Scena::Node*);
    };
    auto machine = [](const Scena::Node* n) { return dynamic_cast<const P3MachineSystem*>(n) != nullptr; };
    auto fountain = [](const Scena::Node* n) { return dynamic_cast<const LobbyWaterFountain*>(n) != nullptr; };
    auto cage = [](const Scena::Node* n) { return dynamic_cast<const P4Cage*>(n) != nullptr; };
    auto jar = [](const Scena::Node* n) { return dynamic_cast<const PeopleJar*>(n) != nullptr; };
    auto figure = [](const Scena::Node* n) { return dynamic_cast<const P4AnimatedSprite*>(n) != nullptr; };
    const Row rows[] = {
        {30042, "the factory machine", machine}, {30211, "the fountain", fountain},
        {30163, "a big cage", cage},             {30164, "a small cage", cage},
        {30167, "a big cage", cage},             {30168, "a small cage", cage},
        {30231, "the jar", jar},                 {40023, "a turtle", figure},
        {40034, "hamsters", figure},             {40035, "a man", figure},
        {40046, "a teen", figure},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + row.what);
        Scena::Sprite* container = Create(row.kind);
        ASSERT_NE(container, nullptr);
        EXPECT_FLOAT_EQ(container->getScale(), 0.4f);
        const Scena::Node* child = Child(container);
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(row.is(child));
        // The container takes the child's unscaled size; the 0.4 sits on the container alone.
        EXPECT_EQ(container->getContentSize(), child->getContentSize());
    }
    // Animals and persons by kind.
    EXPECT_EQ(FrameOf(Child(Create(40027))), "Chicken_1.png");
    EXPECT_EQ(FrameOf(Child(Create(40031))), "Fish_1.png");
    EXPECT_EQ(FrameOf(Child(Create(40037))), "Woman_1.png");
    // The unchecked cast leans on the loop above, which has already tested the child of kind 30231
    // to be a jar.
    const PeopleJar* viz = static_cast<const PeopleJar*>(Child(Create(30231)));
    EXPECT_EQ(FrameOf(viz->GetContent()), "viz_float.png");
    // The table is asked directly because Create would report a kind without a row as a failure.
    EXPECT_EQ(SetPieces::SetPieceCreators().count(40053), 0u) << "plain decor";
}

TEST_F(SetPieceCreatorsTest, OnlyGirlsAndGrandmasAreLiftedInTheirContainers) {
    struct Row {
        Zaro::MapElementID kind;
        const char* speaker;
        float lift; // of half the person's height
    };
    const Row rows[] = {
        {40035, "MAN", 0.0f},     {40038, "WOMAN", 0.0f},   {40039, "GIRL", 0.85f},
        {40040, "GIRL", 0.85f},   {40041, "BABY", 0.0f},    {40043, "GRANDMA", 0.35f},
        {40044, "GRANDMA", 0.35f}, {40045, "TEEN", 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speaker + std::string(" ") + std::to_string(row.kind));
        Scena::Sprite* container = Create(row.kind);
        const Scena::Node* person = Child(container);
        ASSERT_NE(person, nullptr);
        EXPECT_FLOAT_EQ(person->getPositionX(), 0.0f);
        // With a person 100 high, a girl stands at 100 * 0.5 * 0.85 = 42.5, a grandma at 17.5 and
        // a man at 0.
        EXPECT_FLOAT_EQ(person->getPositionY(), person->getContentSize().height * 0.5f * row.lift);
        // The speaker is the container, not the person inside it.
        EXPECT_EQ(m_speakers.at(row.speaker), container);
    }
    // Two persons of one name: the one created last speaks.
    Scena::Sprite* second = Create(40036);
    // The loop has already entered the container of kind 40035 as "MAN", so this holds only if a
    // later creator replaces the entry. An insert that keeps existing keys would fail here.
    EXPECT_EQ(m_speakers.at("MAN"), second);
}

TEST_F(SetPieceCreatorsTest, ACageHoldsOneSpeciesInTheCountsOfItsSize) {
    std::set<std::string> species;
    // The species are drawn at random, so 12 rounds of four cages give 48 draws to see some
    // variety in.
    for (int round = 0; round < 12; ++round) {
        for (Zaro::MapElementID kind : {30163u, 30164u, 30167u, 30168u}) {
            const bool big = kind == 30163 || kind == 30167;
            const auto* cage = static_cast<const P4Cage*>(Child(Create(kind)));
            ASSERT_NE(cage, nullptr);
            EXPECT_EQ(cage->GetType(), big ? P4Cage::Big : P4Cage::Small);
            std::set<std::string> frames;
            int count = 0;
            for (const Scena::Node* child : cage->getChildren()) {
                // A cage may have children that are not animals, and those must not count towards
                // its number.
                if (const auto* animal = dynamic_cast<const P4AnimatedSprite*>(child)) {
                    frames.insert(animal->GetFrame());
                    ++count;
                    // The small cage's monkey is the small one, whose only loop is the second.
                    if (!big && animal->GetFrame() == "Monkey_Tail_1.png") {
                        EXPECT_EQ(animal->GetLoopAnimation0(), nullptr);
                    }
                }
            }
            // The set folds equal frames together, so size 1 means a single species, and a cage
            // without animals fails with size 0.
            EXPECT_EQ(frames.size(), 1u);
            EXPECT_GE(count, big ? 4 : 1);
            // The two ranges do not overlap: a big cage holds 4 to 7 animals, a small one 1 to 3.
            EXPECT_LE(count, big ? 7 : 3);
            species.insert(frames.begin(), frames.end());
        }
    }
    // Four different species over all the cages are enough to rule out a fixed one; the test does
    // not ask for every species to turn up.
    EXPECT_GE(species.size(), 4u) << "the species are not drawn";
}

TEST_F(SetPieceCreatorsTest, RoombasCarryTheCatOrAnAnimalAndTheMonkeySitsLower) {
    struct Row {
        Zaro::MapElementID kind;
        bool cat;
        const char* speaker;
    };
    const Row rows[] = {{30130, true, nullptr}, {30132, true, "Oomba"}, {40057, true, "Oomba"},
                        {40047, false, nullptr}, {40050, false, nullptr}, {40052, false, nullptr}};
    float turtleFeet = 0.0f;
    float monkeyFeet = 0.0f;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind));
        // Without this, the "Oomba" entered by kind 30132 would still be counted for the animal
        // roombas that come after it.
        m_speakers.clear();
        Scena::Sprite* roomba = Create(row.kind);
        // The creator returns the roomba itself here, not a container around it, so the rider is
        // looked for among its own children.
        ASSERT_NE(dynamic_cast<RoombaKivo2D*>(roomba), nullptr);
        EXPECT_FLOAT_EQ(roomba->getScale(), 0.4f);
        TrackableSprite* rider = Rider(roomba);
        ASSERT_NE(rider, nullptr);
        const Scena::Vec2 centre(roomba->getContentSize().width * 0.5f, roomba->getContentSize().height * 0.5f);
        if (row.cat) {
            EXPECT_NE(dynamic_cast<CatKivo2D*>(rider), nullptr);
            EXPECT_EQ(rider->getPosition(), centre + Scena::Vec2(10.0f, 20.0f));
        } else {
            // Measures the rider's lower edge from the roomba's centre, which lets animals of
            // different heights be compared. A rider at y 100, 60 high, on a roomba with its
            // centre at 50 gives 100 - 30 - 50 = 20.
            const float feet = rider->getPositionY() - rider->getContentSize().height * 0.5f - centre.y;
            // Only the turtle and the monkey are measured; kind 40052 is checked for its rider and
            // for entering no speaker.
            if (row.kind == 40047) {
                turtleFeet = feet;
            } else if (row.kind == 40050) {
                monkeyFeet = feet;
            }
        }
        EXPECT_EQ(m_speakers.count("Oomba"), row.speaker != nullptr ? 1u : 0u);
    }
    // The 45 are units of the roomba's own space, before its scale of 0.4.
    EXPECT_FLOAT_EQ(turtleFeet - monkeyFeet, 45.0f);
}

TEST_F(SetPieceCreatorsTest, APieceWhosePicturesAreMissingStandsAsAnEmptySprite) {
    // The cache is one instance shared by the whole process, so emptying it before the loop takes
    // the pictures from every creator at once.
    Scena::SpriteFrameCache::getInstance().removeSpriteFrames();
    // Walks the whole table, so a kind added later is covered without a change here.
    for (const auto& [kind, creator] : SetPieces::SetPieceCreators()) {
        SCOPED_TRACE(std::to_string(kind));
        Zaro::FreeElementProperties properties;
        properties.mapElementID = kind;
        Zaro::SpriteMediator* mediator = creator(m_factory, properties, m_record.get());
        ASSERT_NE(mediator, nullptr);
        const Scena::Sprite* sprite = static_cast<KivoNode1Mediator*>(mediator)->GetSprite();
        // This holds for PART's kind 40002 as well, although its complete figure stands at 0.45.
        EXPECT_FLOAT_EQ(sprite->getScale(), 0.4f);
        // No children means that a piece is either complete or empty, not half built.
        EXPECT_EQ(sprite->getChildrenCount(), 0u);
    }
}

} // namespace
