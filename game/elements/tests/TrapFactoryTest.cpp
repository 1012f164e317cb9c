// The trap factory's kinds: which presentation each trap kind of the map format gets, the
// refusals of kinds without one and of traps of the wrong class, the boss floors' numbers,
// phases and flips, and the scale every trap node is drawn at.
#include "core/elements/traps/IntervalTrap.h"
#include "core/level/elements/BossElement.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/level/traps/ScheduledTrapElement.h"
#include "engine/nodes/Node.h"
#include "game/elements/tests/TrapTestFixture.h"
#include "game/elements/traps/BossTrapCreators.h"
#include "game/elements/traps/FPTDKivo2D.h"
#include "game/elements/traps/GenericSpawningTrapKivo2D.h"
#include "game/elements/traps/RatTrapKivo2D.h"
#include "game/elements/traps/RedGreenSignKivo2D.h"
#include "game/elements/traps/SimpleTrapKivo2D.h"
#include "testsupport/elements/ErrorText.h"
#include "testsupport/elements/TrapRecords.h"

#include <gmock/gmock.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace TrapTesting {
namespace {

using Zaro::Testing::Cycle;
using Zaro::Testing::MakeTrapRecord;

constexpr Cycle kCycle{0.0f, 1.0f, 1.0f};

// What a node is, in words.
std::string PresentationOf(Scena::Node* node) {
    if (dynamic_cast<FPTDVortexKivo2D*>(node) != nullptr) {
        return "vortex door";
    }
    if (dynamic_cast<FPTDBombableKivo2D*>(node) != nullptr) {
        return "bombable door";
    }
    if (dynamic_cast<FPTDIntervalKivo2D*>(node) != nullptr) {
        return "trap door";
    }
    if (dynamic_cast<FPTDScheduledKivo2D*>(node) != nullptr) {
        return "scheduled door";
    }
    if (dynamic_cast<FPTDMultiScheduledKivo2D*>(node) != nullptr) {
        return "multi-scheduled door";
    }
    if (dynamic_cast<IntervalSpikesKivo2D*>(node) != nullptr) {
        return "spikes";
    }
    if (dynamic_cast<ScheduledSpikesKivo2D*>(node) != nullptr) {
        return "scheduled spikes";
    }
    if (dynamic_cast<RatTrapKivo2D*>(node) != nullptr) {
        return "rat trap";
    }
    if (dynamic_cast<RedGreenSignKivo2D*>(node) != nullptr) {
        return "red/green sign";
    }
    if (dynamic_cast<FollowSpawningTrapKivo2D*>(node) != nullptr) {
        return "follow spawner";
    }
    if (dynamic_cast<TrapSpawningTrapKivo2D*>(node) != nullptr) {
        return "trap spawner";
    }
    if (dynamic_cast<MediatedSprite*>(node) != nullptr) {
        return "placeholder";
    }
    return "unknown node";
}

// Creators of the bosses' library that note what they were asked for.
class RecordingBossCreators final : public BossTrapCreators {
public:
    Zaro::NodeMediator* CreateBoss(int number, Zaro::Boss&, Zaro::NodeGridTracker&,
                                   Zaro::ZOrderManager&, KivoSteerableXDManager*) override {
        return Made("boss " + std::to_string(number));
    }
    Zaro::NodeMediator* CreateCannonBeam(int number, Zaro::IntervalTrap&, Zaro::ZOrderManager&,
                                         Zaro::NodeGridTracker&) override {
        return Made("cannon " + std::to_string(number));
    }
    Zaro::NodeMediator* CreateFollowHitTrap(Zaro::FollowHitTrap&, Zaro::ZOrderManager&, int phase,
                                            bool flipped, KivoSteerableXDManager*) override {
        return Made("arm phase " + std::to_string(phase) + (flipped ? " flipped" : ""));
    }
    Zaro::NodeMediator* CreateBomb(Zaro::Bomb&, Zaro::ZOrderManager&,
                                   Zaro::NodeGridTracker&) override {
        return Made("bomb");
    }

    std::string last;

private:
    Zaro::NodeMediator* Made(const std::string& what) {
        last = what;
        MediatedSprite* sprite = MediatedSprite::create();
        return sprite->GetMediator();
    }
};

class TrapFactory : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        Load(EveryTrapKindMap());
    }
    void TearDown() override {
        g_bossTrapCreators = nullptr;
        TrapTest::TearDown();
    }

    // The presentation the factory makes of a plain interval trap of this kind, or its
    // refusal.
    std::string OfPlainIntervalTrap(uint32_t kind) {
        auto record = MakeTrapRecord(kind, 1, {3, 3}, kCycle);
        Zaro::IntervalTrap trap(record.get(), nullptr);
        try {
            Zaro::NodeMediator* node = m_factory->Create(&trap);
            return PresentationOf(dynamic_cast<KivoNodeBase*>(node)->GetNode());
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }
};

// Each kind from 10000 to 10065: the kinds a map holds are made from the map's own traps,
// the others from a plain interval trap of the kind.
TEST_F(TrapFactory, EveryKindGetsItsPresentationOrItsRefusal) {
    std::map<uint32_t, std::string> expected;
    for (uint32_t kind = 10000; kind <= 10065; ++kind) {
        expected[kind] = "No such trap id";
    }
    for (uint32_t kind : {10003u, 10004u, 10005u, 10039u}) {
        expected[kind] = "trap door";
    }
    // A door kind the map format cannot hold yet still has its presentation.
    expected[10034] = "trap door";
    expected[10006] = "spikes";
    expected[10022] = "spikes";
    // Spikes whose kind has no first picture.
    expected[10007] = "no frame 0 for this trap";
    expected[10008] = "no frame 0 for this trap";
    expected[10009] = "rat trap";
    expected[10010] = "Not a rat trap type";
    expected[10011] = "Not a rat trap type";
    expected[10014] = "vortex door";
    expected[10015] = "red/green sign";
    expected[10016] = "scheduled door";
    expected[10017] = "scheduled spikes";
    expected[10024] = "follow spawner";
    expected[10025] = "trap spawner";
    expected[10029] = "bombable door";
    expected[10061] = "multi-scheduled door";
    for (uint32_t kind : {10023u, 10026u, 10027u, 10028u, 10030u, 10049u, 10050u, 10051u, 10052u,
                          10053u, 10054u, 10055u, 10056u, 10057u, 10058u, 10059u, 10060u}) {
        expected[kind] = "placeholder";
    }
    // The boss kinds refuse a plain interval trap of another class.
    const std::map<uint32_t, std::string> refusals = {{10023, "not a bomb"},
                                                      {10026, "not line trap element"},
                                                      {10027, "not follow hit trap"},
                                                      {10028, "not boss trap"},
                                                      {10016, "not scheduled trap type"},
                                                      {10017, "not scheduled trap type"},
                                                      {10024, "not follow trap type"},
                                                      {10025, "not tst type"},
                                                      {10061, "not scheduled trap type"}};

    for (const auto& [kind, presentation] : expected) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        Zaro::Trap* mapTrap = m_world->GetTraps().GetTrapByNumber(kind);
        if (mapTrap != nullptr) {
            EXPECT_EQ(PresentationOf(Place(kind)), presentation);
        } else {
            EXPECT_EQ(OfPlainIntervalTrap(kind), presentation);
        }
    }
    for (const auto& [kind, refusal] : refusals) {
        EXPECT_EQ(OfPlainIntervalTrap(kind), refusal) << "kind " << kind;
    }
}

// A trap of the wrong class for its kind: the door kinds and the vortex word it differently.
TEST_F(TrapFactory, ATrapOfTheWrongClassIsRefusedWithItsKindsText) {
    const struct {
        uint32_t kind;
        const char* refusal;
    } rows[] = {{10003, "not interval trap"},      {10029, "not interval trap"},
                {10014, "Not interval trap type"}, {10006, "Not interval trap type"},
                {10015, "Not interval trap type"}, {10009, "Not a rat trap type"}};
    // The rat trap of the map is no interval trap; the scheduled door no rat trap.
    for (const auto& row : rows) {
        Zaro::Trap& other = TrapNumber(row.kind == 10009 ? 10016 : 10009);
        const uint32_t own = other.GetTrapElement()->mapElementID;
        other.GetTrapElement()->mapElementID = row.kind;
        EXPECT_THAT(Zaro::Testing::ErrorText([&] { m_factory->Create(&other); }),
                    ::testing::StrEq(row.refusal))
            << "kind " << row.kind;
        other.GetTrapElement()->mapElementID = own;
    }
}

TEST_F(TrapFactory, BossKindsGiveTheirCreatorsTheirNumbersPhasesAndFlips) {
    RecordingBossCreators creators;
    g_bossTrapCreators = &creators;
    const std::map<uint32_t, std::string> rows = {{10023, "bomb"},
                                                  {10026, "cannon 1"},
                                                  {10058, "cannon 2"},
                                                  {10059, "cannon 3"},
                                                  {10060, "cannon 4"},
                                                  {10028, "boss 1"},
                                                  {10049, "boss 2"},
                                                  {10050, "boss 3"},
                                                  {10051, "boss 4"},
                                                  {10027, "arm phase 1"},
                                                  {10030, "arm phase 1 flipped"},
                                                  {10052, "arm phase 2"},
                                                  {10053, "arm phase 3"},
                                                  {10054, "arm phase 4"},
                                                  {10055, "arm phase 2 flipped"},
                                                  {10056, "arm phase 3 flipped"},
                                                  {10057, "arm phase 4 flipped"}};
    for (const auto& [kind, asked] : rows) {
        Place(kind);
        EXPECT_EQ(creators.last, asked) << "kind " << kind;
    }
}

// Every trap node is drawn at the asset scale, except the spawning traps' anchors.
TEST_F(TrapFactory, TrapNodesAreDrawnAtTheAssetScale) {
    for (Zaro::Trap* trap : m_world->GetTraps().GetAllTraps()) {
        const uint32_t kind = trap->GetTrapElement()->mapElementID;
        Scena::Node* node = Place(trap->GetTrapElement()->trapNumber);
        const float scale = kind == 10024 || kind == 10025 ? 1.0f : 0.4f;
        EXPECT_FLOAT_EQ(node->getScale(), scale) << "kind " << kind;
    }
}

} // namespace
} // namespace TrapTesting
