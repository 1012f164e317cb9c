/*
 * Turns achievement names into triggers over one player's record and returns those not yet
 * achieved. Create looks each name up in the id table, and Make maps the id to a trigger class
 * with its parameters. Unknown names are logged and skipped, so one bad name does not cost the
 * caller the rest. The result keeps the order of the names, and a name given twice yields two
 * triggers.
 */
#include "core/session/achievements/PassiveAchievementTriggerFactory.h"

#include "core/session/achievements/GameCompleteAch.h"
#include "core/session/achievements/LevelBeatenAch.h"
#include "core/session/achievements/LevelsBeatenAch.h"
#include "core/session/achievements/MedalCountAch.h"

namespace Zaro {

const std::unordered_map<std::string, PassiveAchID>& PassiveAchIDs() {
    // Built on first use, so it can be read during static initialisation, when the reference below
    // may not be bound yet.
    static const std::unordered_map<std::string, PassiveAchID> ids{
        {"BEAT_1_LEVEL", 0},         {"BEAT_10_LEVELS", 1},
        {"BEAT_50_LEVELS", 2},       {"BEAT_100_LEVELS", 3},
        {"DEATH_GOLD_1", 4},         {"DEATH_GOLD_10", 5},
        {"DEATH_GOLD_50", 6},        {"DEATH_GOLD_100", 7},
        {"TIMER_GOLD_1", 8},         {"TIMER_GOLD_10", 9},
        {"TIMER_GOLD_50", 10},       {"TIMER_GOLD_100", 11},
        {"DEFEAT_BOSS_1", 12},       {"DEFEAT_BOSS_2", 13},
        {"DEFEAT_BOSS_3", 14},       {"DEFEAT_BOSS_4", 15},
        {"TIME_ATTACK_GOLD_1", 16},  {"TIME_ATTACK_GOLD_10", 17},
        {"TIME_ATTACK_GOLD_50", 18}, {"TIME_ATTACK_GOLD_100", 19},
        {"BEAT_SINGLE_PLAYER", 20},  {"BEAT_GAME_WITH_ALL_MODES", 23},
        {"LIMITED_LIVES_2", 24},     {"LIMITED_LIVES_1", 25},
        {"LIMITED_LIVES_0", 26},
    };
    return ids;
}

const std::unordered_map<std::string, PassiveAchID>& g_passiveAchIDs = PassiveAchIDs();

// Only a reference is kept, and the triggers point to the same record, so it must outlive both.
PassiveAchievementTriggerFactory::PassiveAchievementTriggerFactory(const SinglePlayerData& record)
    : m_record(record) {}

std::vector<std::unique_ptr<AchievementTrigger>>
PassiveAchievementTriggerFactory::Create(const std::vector<std::string>& names) {
    // Cached results are keyed by the record's address and do not notice changes in its contents.
    // Without this, the checks below could answer from an earlier state.
    AchievementTrigger::InvalidateAllCache();
    std::vector<std::unique_ptr<AchievementTrigger>> triggers;
    for (const std::string& name : names) {
        const auto id = PassiveAchIDs().find(name);
        if (id == PassiveAchIDs().end()) {
            m_logger.Log(Zavediduver::Logger::WARN,
                         "No such passive achievement id for creation: " + name);
            continue;
        }
        std::unique_ptr<AchievementTrigger> trigger = Make(name, id->second);
        // The check also fills the caches: the first floor-count trigger scans the record, and the
        // next ones reuse its number.
        if (trigger && !trigger->AchievedCached()) {
            triggers.push_back(std::move(trigger));
        }
    }
    return triggers;
}

std::unique_ptr<AchievementTrigger> PassiveAchievementTriggerFactory::Make(const std::string& name,
                                                                           PassiveAchID id) const {
    using Type = GameCompleteAch::CompleteType;
    const auto beaten = [&](uint32_t required) {
        return std::make_unique<LevelsBeatenAch>(name, m_record, required);
    };
    // Always gold. The count is cached per keeper without the medal, so a second medal for the
    // same keeper would read the gold count.
    const auto gold = [&](ScoreKeeperID keeper, uint32_t required) {
        return std::make_unique<MedalCountAch>(name, m_record, keeper, LevelScoreMedal::Gold,
                                               required);
    };
    // The level is a zero-based index into the record's statuses, so 24 means the 25th floor.
    const auto boss = [&](uint32_t level) {
        return std::make_unique<LevelBeatenAch>(name, m_record, level);
    };
    const auto complete = [&](Type type) {
        return std::make_unique<GameCompleteAch>(name, m_record, type);
    };
    // The numbers must match the table above, since no enum ties the two together.
    switch (id) {
    case 0:
        return beaten(1);
    case 1:
        return beaten(10);
    case 2:
        return beaten(50);
    case 3:
        return beaten(100);
    case 4:
        return gold(ScoreKeeperID::DeathCount, 1);
    case 5:
        return gold(ScoreKeeperID::DeathCount, 10);
    case 6:
        return gold(ScoreKeeperID::DeathCount, 50);
    case 7:
        return gold(ScoreKeeperID::DeathCount, 100);
    case 8:
        return gold(ScoreKeeperID::Timer, 1);
    case 9:
        return gold(ScoreKeeperID::Timer, 10);
    case 10:
        return gold(ScoreKeeperID::Timer, 50);
    case 11:
        return gold(ScoreKeeperID::Timer, 100);
    case 12:
        return boss(24);
    case 13:
        return boss(49);
    case 14:
        return boss(74);
    case 15:
        return boss(99);
    case 16:
        return gold(ScoreKeeperID::TimeAttack, 1);
    case 17:
        return gold(ScoreKeeperID::TimeAttack, 10);
    case 18:
        return gold(ScoreKeeperID::TimeAttack, 50);
    case 19:
        return gold(ScoreKeeperID::TimeAttack, 100);
    case 20:
        return complete(Type::AllBeaten);
    case 23:
        return complete(Type::AllModes);
    // The names run one below the stored result: LIMITED_LIVES_2 has id 24 and needs a result of
    // 3, while LIMITED_LIVES_0 has id 26 and needs 1.
    case 24:
        return complete(Type::LivesResultThree);
    case 25:
        return complete(Type::LivesResultTwo);
    case 26:
        return complete(Type::LivesResultOne);
    default:
        // Ids without a case, such as 21 and 22, give null, which Create drops without logging.
        return nullptr;
    }
}

} // namespace Zaro
