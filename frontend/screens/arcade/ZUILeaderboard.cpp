/*
 * Shows a leaderboard page as two columns of labels under fixed headings, laid out around the
 * node's own centre. init works out the size, the two column positions and the top of the rows;
 * SetLeaderboardEntries places its rows from these and keeps their labels in m_rowLabels, which
 * Clear uses to take them away. Filling starts from the top each time, so a second page needs
 * Clear first.
 */
#include "frontend/screens/arcade/ZUILeaderboard.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "foundation/utilities/TextConversions.h"

namespace {

const char* const kHeadingFont = "fonts/riffic.ttf";
const char* const kRowFont = "fonts/boogaloo.ttf";
constexpr float kHeadingSize = 80.0f;
constexpr float kNameSize = 64.0f;
constexpr float kScoreSize = 60.0f;
constexpr float kInset = 5.0f;
constexpr Scena::Color4B kHeadingColour{51, 51, 51, 255};
constexpr float kPulseSeconds = 0.1f;

} // namespace

ZUILeaderboard* ZUILeaderboard::create(int rows, float width) {
    return Scena::createObject<ZUILeaderboard>(rows, width);
}

bool ZUILeaderboard::init(int rows, float width) {
    if (!Node::init()) {
        return false;
    }
    m_rowCount = rows;
    m_width = width;
    // The height in whole numbers, as the panel lays out by it.
    const int height = rows * static_cast<int>(kRowHeight) + static_cast<int>(kHeadingsHeight);
    setContentSize(Scena::Size(width, static_cast<float>(height)));
    m_playerHeading = Scena::Label::createWithTTF("Player", kHeadingFont, kHeadingSize);
    m_scoreHeading = Scena::Label::createWithTTF("Score", kHeadingFont, kHeadingSize);
    if (m_playerHeading == nullptr || m_scoreHeading == nullptr) {
        return false;
    }
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    const Scena::Size player = m_playerHeading->getBoundingBox().size;
    const Scena::Size score = m_scoreHeading->getBoundingBox().size;
    m_playerHeading->setTextColor(kHeadingColour);
    m_scoreHeading->setTextColor(kHeadingColour);
    addChild(m_playerHeading);
    addChild(m_scoreHeading);

    // Labels are placed by their centres, hence the half widths. At a width of 800 the name column
    // starts at -400 and the heading's left edge sits at -395.
    m_nameColumnX = -w / 2.0f;
    m_playerHeading->setPosition(m_nameColumnX + player.width / 2.0f + kInset,
                                 h / 2.0f - player.height / 2.0f - kInset);
    m_rowsTop = m_playerHeading->getPositionY() - player.height / 2.0f;
    m_scoreHeading->setPosition(m_nameColumnX + w - score.width / 2.0f - kInset,
                                h / 2.0f - score.height / 2.0f - kInset);
    // This is the left edge of the score heading, so the scores line up under its first letter. At
    // a width of 800, a heading 200 wide gives 400 - 200 - 5 = 195.
    m_scoreColumnX = m_nameColumnX + w - score.width - kInset;
    return true;
}

// The first three ranks have colours of their own; every other value, 0 included, gets the dark
// green.
Scena::Color4B ZUILeaderboard::ColourOfRank(uint32_t rank) {
    switch (rank) {
    case 1:
        return {252, 220, 35, 255};
    case 2:
        return {186, 187, 200, 255};
    case 3:
        return {249, 94, 16, 255};
    default:
        return {27, 76, 47, 255};
    }
}

void ZUILeaderboard::SetLeaderboardEntries(
    const std::vector<ThirdParty::LeaderboardEntry>& entries) {
    float y = m_rowsTop - kInset;
    for (const ThirdParty::LeaderboardEntry& entry : entries) {
        const std::string rank = Zavediduver::ToString(static_cast<int32_t>(entry.rank));
        Scena::Label* name =
            Scena::Label::createWithTTF(rank + ". " + entry.player, kRowFont, kNameSize);
        Scena::Label* score =
            Scena::Label::createWithTTF(Zavediduver::ToString(entry.score), kRowFont, kScoreSize);
        // Stops at the first row that cannot be made; the rows before it stay and are already
        // recorded for Clear.
        if (name == nullptr || score == nullptr) {
            return;
        }
        addChild(name);
        addChild(score);
        const Scena::Size nameSize = name->getBoundingBox().size;
        const Scena::Size scoreSize = score->getBoundingBox().size;
        name->setPosition(m_nameColumnX + nameSize.width / 2.0f + kInset,
                          y - nameSize.height / 2.0f);
        score->setPosition(m_scoreColumnX + scoreSize.width / 2.0f, y - scoreSize.height / 2.0f);
        const Scena::Color4B colour = ColourOfRank(entry.rank);
        name->setTextColor(colour);
        score->setTextColor(colour);
        // Rows are matched by player name, so two entries with the same name would both pulse. The
        // sizes were read before the pulse starts, which keeps it out of the row spacing.
        if (entry.player == m_highlightName) {
            for (Scena::Label* label : {name, score}) {
                label->runAction(Scena::RepeatForever::create(
                    Scena::Sequence::create({Scena::ScaleTo::create(kPulseSeconds, 0.6f),
                                             Scena::ScaleTo::create(kPulseSeconds, 0.5f)})));
            }
        }
        m_rowLabels.push_back(name);
        m_rowLabels.push_back(score);
        // The name's height sets the spacing, not kRowHeight. With names 60 high, the rows start
        // 5, 65 and 125 below m_rowsTop.
        y -= nameSize.height;
    }
}

// The headings are not in m_rowLabels and so remain. The vector is emptied as well, since its raw
// pointers must not be used after the removal.
void ZUILeaderboard::Clear() {
    for (Scena::Node* label : m_rowLabels) {
        label->removeFromParentAndCleanup(true);
    }
    m_rowLabels.clear();
}

// The rectangle is centred on its own origin, so it is positioned by its centre. It is not added
// as a child here; the caller does that, after checking for null.
Scena::DrawNode* ZUILeaderboard::CreateBackRect(const Scena::Size& size) {
    Scena::DrawNode* rect = Scena::DrawNode::create(2.0f);
    if (rect != nullptr) {
        rect->drawSolidRect(Scena::Vec2(-size.width / 2.0f, -size.height / 2.0f),
                            Scena::Vec2(size.width / 2.0f, size.height / 2.0f),
                            {26.0f / 255.0f, 26.0f / 255.0f, 26.0f / 255.0f, 1.0f});
    }
    return rect;
}
