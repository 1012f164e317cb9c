/*
 * Chooses one picture and caption for a plaque kind and hangs them in a small node tree. init
 * looks the kind up in a static table, asks the achievement manager about the group's entries from
 * last to first, and builds the nodes from the answer. The container holds the sprite and the
 * label, while the shadow hangs beside it, so ShowData and HideData scale picture and caption
 * without the shadow. Play animates the sprite alone. init must have succeeded before these are
 * called, since they use the child pointers unchecked.
 */
#include "game/scenes/achievements/AchievementFloater.h"

#include "core/session/achievements/Achievement.h"
#include "core/session/achievements/AchievementManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "foundation/utilities/EasyRandom.h"

using namespace Scena;

namespace {

using Groups =
    std::unordered_map<Zaro::MapElementID, std::pair<std::string, std::vector<AchFrameProp>>>;

// The table is a function-local static, built on the first call, so init can use it even before
// g_achToFrameMap has been bound. The order inside a group matters: init takes the last entry that
// is earned.
const Groups& BuildGroups() {
    static const Groups groups = {
        {1000002,
         {"Death Medals",
          {{"DEATH_GOLD_1", "ach_death_count_1.png", "Got 1 death gold"},
           {"DEATH_GOLD_10", "ach_death_count_10.png", "Got 10 death golds"},
           {"DEATH_GOLD_50", "ach_death_count_50.png", "Got 50 death golds"},
           {"DEATH_GOLD_100", "ach_death_count_100.png", "Got 100 death golds"}}}},
        {1000003,
         {"Timer Medals",
          {{"TIMER_GOLD_1", "ach_timer_1.png", "Got 1 timer gold"},
           {"TIMER_GOLD_10", "ach_timer_10.png", "Got 10 timer gold"},
           {"TIMER_GOLD_50", "ach_timer_50.png", "Got 50 timer gold"},
           {"TIMER_GOLD_100", "ach_timer_100.png", "Got 100 timer gold"}}}},
        {1000004,
         {"Limited Lives Medals",
          {{"LIMITED_LIVES_0", "ach_limited_lives_gold.png", "Beat with no death"},
           {"LIMITED_LIVES_1", "ach_limited_lives_silver.png", "Beat with 1 death"},
           {"LIMITED_LIVES_2", "ach_limited_bronze.png", "Beat with 2 death"}}}},
        {1000005,
         {"Total Deaths Medals",
          {{"DIE_100", "ach_died_100.png", "Die 100 times"},
           {"DIE_1337", "ach_died_1337.png", "Die 1337 times"}}}},
        {1000006,
         {"Floors Completed",
          {{"BEAT_1_LEVEL", "ach_beat_level_1.png", "Passed 1 floor"},
           {"BEAT_10_LEVELS", "ach_beat_level_10.png", "Passed 10 floors"},
           {"BEAT_50_LEVELS", "ach_beat_level_50.png", "Passed 50 floors"},
           {"BEAT_100_LEVELS", "ach_beat_level_100.png", "Passed 100 floors"}}}},
        {1000007,
         {"Bosses Beaten",
          {{"DEFEAT_BOSS_1", "ach_boss_1.png", "Defeated 1st PARTy room"},
           {"DEFEAT_BOSS_2", "ach_boss_2.png", "Defeated 2nd PARTy room"},
           {"DEFEAT_BOSS_3", "ach_boss_3.png", "Defeated 3rd PARTy room"},
           {"DEFEAT_BOSS_4", "ach_boss_4.png", "Defeated 4th PARTy room"}}}},
        {1000008, {"Sugar?", {{"GOT_CAKE", "ach_got_cake.png", "Got cake?"}}}},
        {1000009,
         {"Win Everything",
          {{"BEAT_GAME_WITH_ALL_MODES", "ach_beat_all_modes.png", "Defeated everything"}}}},
        {1000010,
         {"Time Attack Medals",
          {{"TIME_ATTACK_GOLD_1", "ach_time_attack_1.png", "Got 1 time attack gold"},
           {"TIME_ATTACK_GOLD_10", "ach_time_attack_10.png", "Got 10 time attack gold"},
           {"TIME_ATTACK_GOLD_50", "ach_time_attack_50.png", "Got 50 time attack gold"},
           {"TIME_ATTACK_GOLD_100", "ach_time_attack_100.png", "Got 100 time attack gold"}}}},
    };
    return groups;
}

} // namespace

// Bound during static initialisation to the same table, so other files' static initialisers must
// not count on it being ready.
const Groups& g_achToFrameMap = BuildGroups();

AchievementFloater* AchievementFloater::create(Zaro::MapElementID kind) {
    return createObject<AchievementFloater>(kind);
}

bool AchievementFloater::init(Zaro::MapElementID kind) {
    if (!Node::init()) {
        return false;
    }
    m_kind = kind;
    // These defaults stay when the kind is not in the table or there is no manager: the unknown
    // trophy with an empty caption. A known group with nothing earned keeps the picture but shows
    // the group's title.
    m_frame = "ach_unknown.png";
    std::string caption;
    const auto group = BuildGroups().find(kind);
    if (group != BuildGroups().end() && Zaro::g_achievementManager != nullptr) {
        caption = group->second.first;
        const std::vector<AchFrameProp>& entries = group->second.second;
        // Walks backwards and stops at the first earned entry. With DEATH_GOLD_1 and DEATH_GOLD_10
        // earned but not the two above, it passes 100 and 50 and settles on
        // ach_death_count_10.png.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            ThirdParty::Achievement info;
            info.name = entry->name;
            // An entry the manager cannot report on counts as not earned, and the walk goes on.
            if (Zaro::g_achievementManager->GetAchievementInfo(info) && info.achieved) {
                m_frame = entry->frame;
                caption = entry->caption;
                break;
            }
        }
    }
    m_container = Node::create();
    addChild(m_container);
    m_sprite = Sprite::createWithSpriteFrameName(m_frame);
    if (m_sprite == nullptr) {
        return false;
    }
    m_container->addChild(m_sprite);
    const Size size = m_sprite->getContentSize();
    // A 64 by 80 picture gives (32, 47). The container's middle goes there too, which puts its
    // lower left corner at (0, 7), so the sprite rests at (32, 54) in this node.
    m_basePosition = Vec2(size.width / 2, size.height / 2 + 7.0f);
    m_container->setContentSize(size);
    m_container->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_sprite->setPosition(m_basePosition);
    m_container->setPosition(m_basePosition);

    m_label = Label::createWithTTF(caption, "fonts/riffic.ttf", 32);
    m_label->setTextColor(Color4B{253, 208, 84, 255});
    m_label->enableOutline(Color4B{140, 76, 30, 255}, 3);
    m_container->addChild(m_label);
    // For that picture and a label 40 high, y is 47 + 40 + 20 = 107, which leaves a
    // middle-anchored label standing on the picture's top edge.
    m_label->setPosition(m_sprite->getPositionX(), m_sprite->getPositionY() + size.height / 2 +
                                                       m_label->getContentSize().height / 2);
    m_label->setVisible(false);

    m_shadow = DrawNode::create(2.0f);
    // A radius of 8 stretched 1.5 times sideways gives an ellipse 24 wide and 16 high.
    m_shadow->drawSolidCircle(Vec2(0.0f, 0.0f), 8.0f, 0.0f, 50, 1.5f, 1.0f,
                              Color4F{0.0f, 0.0f, 0.0f, 0.5f});
    addChild(m_shadow, -1);
    m_shadow->setPosition(m_basePosition.x, -10.0f);
    m_shadow->runAction(RepeatForever::create(
        Sequence::create({EaseIn::create(ScaleTo::create(1.0f, 0.9f), 2.0f),
                          EaseOut::create(ScaleTo::create(1.0f, 1.0f), 2.0f)})));
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// Runs two endless actions side by side on the sprite. They do not disturb each other because one
// changes the position and the other the scale. Call it once, as a second call would add another
// pair.
void AchievementFloater::Play() {
    m_sprite->runAction(RepeatForever::create(Sequence::create(
        {EaseInOut::create(MoveTo::create(1.0f, Vec2(m_basePosition.x, m_basePosition.y + 5.0f)),
                           1.5f),
         EaseInOut::create(MoveTo::create(1.0f, Vec2(m_basePosition.x, m_basePosition.y - 5.0f)),
                           1.5f)})));
    // Drawn once per call, so a trophy keeps its own rhythm of 3.5 to 4.5 seconds a turn and
    // neighbours drift out of step.
    const float pause = Zavediduver::EasyRandom::RandFloat(1.5f, 2.5f);
    // Scaling x from 1 to -1 passes through zero width, which looks like a flat picture turning
    // over.
    m_sprite->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(1.0f, -1.0f, 1.0f), ScaleTo::create(1.0f, 1.0f, 1.0f),
                          DelayTime::create(pause)})));
}

// The target scale is absolute, so repeated calls do not make the trophy grow further.
void AchievementFloater::ShowData() {
    m_container->runAction(ScaleTo::create(0.1f, 1.5f));
    m_label->setVisible(true);
}

void AchievementFloater::HideData() {
    m_container->runAction(ScaleTo::create(0.1f, 1.0f));
    m_label->setVisible(false);
}
