/*
 * Builds the result screen inside a monitor-shaped menu and plays its entrance. `init` adds the
 * hands and face; then either `InitSinglePlayerMedals` fills a content layer with one column for
 * each score, or `InitSinglePlayerGameOver` writes its texts on the screen. Each column paints its
 * panel into the layer and keeps its nodes in a list, and `PlayMotion` uses those lists to hide
 * the nodes and pop them in one after another. The content has to be built before the slide down
 * ends, since that is when the motion starts.
 */
#include "frontend/medals/ZUIMedalResult.h"

#include "core/session/progression/LevelStatus.h"
#include "core/session/scores/MedalHelper.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "frontend/medals/Kivo2DMedalHelper.h"
#include "frontend/medals/MenuGeometry.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/widgets/FrameSprite.h"

#include <array>

using Zaro::ScoreKeeperID;

namespace {

const char* const kFont = "fonts/riffic.ttf";

// Lower-left corners of the pictures in the menu's space; `init` adds half a picture's size to get
// its centre.
const Scena::Vec2 kLeftHandCorner{0.0f, 346.578f};
const Scena::Vec2 kRightHandCorner{1284.33f, 0.0f};
const Scena::Vec2 kFaceCorner{293.113f, 853.93f};
const Scena::Vec2 kContentInScreen{40.0f, 75.0f};
const Scena::Vec2 kLayoutOffset{-30.0f, 50.0f};

constexpr Scena::Color4B kPanelColor{185, 120, 74, 255};
constexpr float kPanelBorder = 5.0f;
constexpr Scena::Color4B kShadowColor{140, 76, 30, 255};
const Scena::Size kShadowOffset{5.0f, -5.0f};
constexpr Scena::Color4B kRibbonTextColor{33, 33, 38, 255};
constexpr Scena::Color4B kNextMedalColor{40, 40, 40, 255};
constexpr Scena::Color4B kGameOverScreen{92, 209, 168, 255};

// The column panels' corners in the content layer, in drawing order.
enum Panel { TimerRun, TimerBest, DeathRun, DeathBest, LimitedLives, TimeAttack };
using Corners = std::array<Scena::Vec2, 4>;
// Rows are indexed by `Panel` and must keep its order. In each row the corners run lower left,
// upper left, upper right, lower right, and the helpers below pick them by index.
const std::array<Corners, 6> kPanels = {{
    {{{67.48f, 212.36f}, {0.0f, 602.36f}, {408.85f, 652.97f}, {438.62f, 211.37f}}},
    {{{95.43f, 25.26f}, {67.36f, 193.67f}, {440.67f, 193.67f}, {454.7f, 8.42f}}},
    {{{477.32f, 216.33f}, {439.61f, 640.07f}, {931.82f, 651.98f}, {919.91f, 226.26f}}},
    {{{501.14f, 9.92f}, {476.32f, 190.53f}, {920.9f, 197.48f}, {915.94f, 12.9f}}},
    {{{982.43f, 349.31f}, {982.43f, 657.93f}, {1390.29f, 628.16f}, {1356.55f, 351.29f}}},
    {{{983.42f, 0.0f}, {981.44f, 323.51f}, {1353.57f, 332.44f}, {1315.86f, 21.83f}}},
}};

// The ribbon's place over a panel: above the middle of its top edge, lowered by `drop`.
Scena::Vec2 RibbonPlace(Panel panel, float drop) {
    const Corners& c = kPanels[panel];
    // The height comes from the top edge's left corner alone, even where the edge slopes. TimerRun
    // with a drop of 15 gives x = 0 + 408.85 / 2 = 204.43 and y = 602.36 - 15 = 587.36.
    return {c[1].x + (c[2].x - c[1].x) / 2.0f, c[1].y - drop};
}

// The width a text may take inside a panel: the mean of its top and bottom edges (the panels
// lean), less a margin each side.
float TextRoom(Panel panel) {
    constexpr float kMargin = 16.0f;
    const Corners& c = kPanels[panel];
    // For TimerRun the top edge is 408.85 wide and the bottom one 371.14; their mean is about 390,
    // which leaves 358 for text.
    return ((c[2].x - c[1].x) + (c[3].x - c[0].x)) / 2.0f - 2.0f * kMargin;
}

// Takes no account of scale, so it suits the labels and ribbons left at scale 1; scaled medals
// need `HalfBox`.
float HalfHeight(const Scena::Node& node) {
    return node.getContentSize().height / 2.0f;
}

// Returns null when the label can't be made; the column builders check for that before they place
// anything.
Scena::Label* Text(const std::string& text, float size, float kerning, bool shadow) {
    Scena::Label* label = Scena::Label::createWithTTF(text, kFont, size);
    if (label == nullptr) {
        return nullptr;
    }
    label->setAdditionalKerning(kerning);
    if (shadow) {
        label->enableShadow(kShadowColor, kShadowOffset, 0);
    }
    return label;
}

// A motion of its own for each node: a copy per node, as actions run on one target each.
void Run(Scena::Node* node, Scena::FiniteTimeAction* action) {
    // Takes null nodes, so a menu lacking one of its buttons can still play the motion.
    if (node != nullptr && action != nullptr) {
        node->runAction(action);
    }
}

// A `side` of -1 swings out to the left and 1 to the right, both downwards. The second move is the
// exact reverse of the first, so the node ends where it started after 0.4 s.
Scena::FiniteTimeAction* HandBump(float side) {
    return Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::MoveBy::create(0.2f, Scena::Vec2(75.0f * side, -150.0f)),
                                3.0f),
         Scena::EaseIn::create(Scena::MoveBy::create(0.2f, Scena::Vec2(-75.0f * side, 150.0f)),
                               3.0f)});
}

// Down and up by 120, then turns of 5, -10 and 5 degrees: everything sums to zero, so position and
// rotation are as before. The wobble runs from 0.4 to 0.6 s, while the content is already popping
// in.
Scena::FiniteTimeAction* MonitorBump() {
    constexpr float kWobbleSeconds = 0.0667f;
    return Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::MoveBy::create(0.2f, Scena::Vec2(0.0f, -120.0f)), 2.0f),
         Scena::EaseIn::create(Scena::MoveBy::create(0.2f, Scena::Vec2(0.0f, 120.0f)), 2.0f),
         Scena::RotateBy::create(kWobbleSeconds, 5.0f),
         Scena::RotateBy::create(kWobbleSeconds, -10.0f),
         Scena::RotateBy::create(kWobbleSeconds, 5.0f)});
}

} // namespace

ZUIMedalResult* ZUIMedalResult::create() {
    return Scena::createObject<ZUIMedalResult>();
}

bool ZUIMedalResult::init() {
    // The base comes first, because the size worked out below reads `m_topButton`, which is not
    // created here.
    if (!ZUIMonitorMenu::init()) {
        return false;
    }
    m_leftHand = CreateFrameSprite("medal_screen_part_hand_left.png");
    m_rightHand = CreateFrameSprite("medal_screen_part_hand_right.png");
    m_face = CreateFrameSprite("medal_screen_part_face.png");
    if (m_leftHand == nullptr || m_rightHand == nullptr || m_face == nullptr) {
        return false;
    }
    // The negative order puts the face behind the hands and the other children added at order 0.
    addChild(m_face, -1);
    addChild(m_leftHand);
    addChild(m_rightHand);
    m_leftHand->setPosition(HalfSize(*m_leftHand) + kLeftHandCorner);
    m_rightHand->setPosition(HalfSize(*m_rightHand) + kRightHandCorner);
    m_face->setPosition(HalfSize(*m_face) + kFaceCorner);

    // From the left hand's left edge to the top button's right edge, and from the right
    // hand's bottom edge to the face's top edge.
    const float width = m_topButton->getPositionX() + m_topButton->getContentSize().width / 2.0f -
                        m_leftHand->getPositionX() + m_leftHand->getContentSize().width / 2.0f;
    // Top edge minus bottom edge, each a centre plus or minus half a size. The right hand's bottom
    // is at 0 and the face's at 853.93, so a face 300 high makes this 1153.93.
    const float height = m_face->getPositionY() + m_face->getContentSize().height / 2.0f -
                         m_rightHand->getPositionY() + m_rightHand->getContentSize().height / 2.0f;
    // `OffScreenPosition` reads this size through the bounding box to know how far up the menu
    // must go.
    setContentSize({width, height});
    return true;
}

// The one resting place, shared by `Layout`, the end of the slide down and the offset in
// `OffScreenPosition`.
Scena::Vec2 ZUIMedalResult::OnScreenPosition() {
    return VisibleCentre(kLayoutOffset);
}

void ZUIMedalResult::Layout() {
    setPosition(OnScreenPosition());
}

Scena::Vec2 ZUIMedalResult::OffScreenPosition() const {
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    const Scena::Rect box = getBoundingBox();
    // Above the resting place by the visible height, half the menu and a margin of 100. With 1080
    // visible and a menu 1200 high that is 1080 + 600 + 100 = 1780.
    return OnScreenPosition() + Scena::Vec2(0.0f, visible.height + box.size.height / 2.0f + 100.0f);
}

void ZUIMedalResult::SetOffScreen() {
    setPosition(OffScreenPosition());
}

// Hands back the action without running it. `MoveTo` starts from wherever the menu stands, so
// `SetOffScreen` belongs before it for the menu to come in from above.
Scena::FiniteTimeAction* ZUIMedalResult::PlaySlideDown() {
    return Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::MoveTo::create(0.5f, OnScreenPosition()), 1.5f),
         Scena::CallFunc::create([this] { PlayMotion(); })});
}

Scena::FiniteTimeAction* ZUIMedalResult::PlaySlideUp() {
    // The last step takes the menu out of its parent, which may destroy it; don't touch the menu
    // afterwards unless you hold a reference.
    return Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::MoveTo::create(0.5f, OffScreenPosition()), 1.5f),
         Scena::RemoveSelf::create(true)});
}

// The steps are lambdas run by one sequence on the menu. The first both bumps the parts and hides
// the content, so the later steps can bring it back in stages.
void ZUIMedalResult::PlayMotion() {
    auto bump = [this] {
        Run(m_leftHand, HandBump(-1.0f));
        Run(m_rightHand, HandBump(1.0f));
        Run(m_face, HandBump(1.0f));
        // The left-bottom button stays where it is.
        for (Scena::Node* node :
             {static_cast<Scena::Node*>(m_monitor), static_cast<Scena::Node*>(m_smallPanel),
              static_cast<Scena::Node*>(m_topButton), static_cast<Scena::Node*>(m_middleButton),
              static_cast<Scena::Node*>(m_leftTopButton),
              static_cast<Scena::Node*>(m_bottomButton)}) {
            Run(node, MonitorBump());
        }
        // The layer is null in the game-over form, which has no columns.
        if (m_contentLayer != nullptr) {
            m_contentLayer->setVisible(false);
        }
        m_title->setVisible(false);
        // The column nodes are hidden one by one as well as with their layer; otherwise they would
        // all appear together with the panels when the layer is shown again.
        for (const auto* list :
             {&m_deathNodes, &m_timerNodes, &m_limitedLivesNodes, &m_timeAttackNodes}) {
            HideScreenNodes(*list);
        }
    };
    auto contentPop = [this] {
        if (m_contentLayer == nullptr) {
            return;
        }
        m_contentLayer->setVisible(true);
        // The scale is read before it is set to zero, as the pop has to end at it. The same holds
        // for the title and the column nodes.
        const float scale = m_contentLayer->getScale();
        m_contentLayer->setScale(0.0f);
        m_contentLayer->runAction(Scena::Sequence::create(
            {Scena::ScaleTo::create(0.06f, 1.2f * scale), Scena::ScaleTo::create(0.04f, scale)}));
    };
    auto columnPop = [this] {
        // The four lists start together; the stagger is within a list, not between columns.
        for (const auto* list :
             {&m_deathNodes, &m_timerNodes, &m_limitedLivesNodes, &m_timeAttackNodes}) {
            PlayScaleAnim(*list);
        }
    };
    auto titlePop = [this] {
        m_title->setVisible(true);
        const float scale = m_title->getScale();
        m_title->setScale(0.0f);
        m_title->runAction(Scena::ScaleTo::create(0.06f, scale));
    };
    // Counted from the start: bump at 0, panels at 0.4 s, column nodes at 0.5 s, title at 0.9 s.
    // The first delay matches the 0.4 s of the hands' movement.
    runAction(Scena::Sequence::create(
        {Scena::CallFunc::create(bump), Scena::DelayTime::create(0.4f),
         Scena::CallFunc::create(contentPop), Scena::DelayTime::create(0.1f),
         Scena::CallFunc::create(columnPop), Scena::DelayTime::create(0.4f),
         Scena::CallFunc::create(titlePop)}));
}

void ZUIMedalResult::PlayScaleAnim(const std::vector<Scena::Node*>& nodes) {
    constexpr float kStagger = 0.08f;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Scena::Node* node = nodes[i];
        const float scale = node->getScale();
        node->setVisible(true);
        node->setScale(0.0f);
        // Node `i` waits i * 0.08 s, then overshoots and settles in 0.15 s. In a column of six the
        // last one starts at 0.4 s and is done at 0.55 s. A medal at scale 0.8 goes from 0 to 0.96
        // and back to 0.8.
        node->runAction(Scena::Sequence::create({Scena::DelayTime::create(float(i) * kStagger),
                                                 Scena::ScaleTo::create(0.09f, 1.2f * scale),
                                                 Scena::ScaleTo::create(0.06f, scale)}));
    }
}

void ZUIMedalResult::HideScreenNodes(const std::vector<Scena::Node*>& nodes) {
    for (Scena::Node* node : nodes) {
        // Visibility alone changes; the scale must survive, because `PlayScaleAnim` reads it as
        // its target.
        node->setVisible(false);
    }
}

void ZUIMedalResult::InitSinglePlayerMedals(uint32_t floor, const Zaro::LevelStatus& previous,
                                            const std::vector<Zaro::FinalLevelScore>& scores) {
    // Created before any column, since the Create methods return at once without it.
    m_contentLayer = Scena::DrawNode::create();
    if (m_contentLayer == nullptr) {
        return;
    }
    m_screen->addChild(m_contentLayer);
    m_contentLayer->setPosition(kContentInScreen);
    // Stays hidden until `PlayMotion` shows it, so nothing is seen on the screen during the slide
    // down.
    m_contentLayer->setVisible(false);
    // Panels are built for the scores present, in whatever order they come, as each has its own
    // fixed place. Pass a kind at most once: its node list is assigned afresh each time.
    for (const Zaro::FinalLevelScore& score : scores) {
        switch (score.kind) {
        case ScoreKeeperID::DeathCount:
            CreateDeathMedal(floor, previous, score);
            break;
        case ScoreKeeperID::Timer:
            CreateTimerMedal(floor, previous, score);
            break;
        case ScoreKeeperID::TimeAttack:
            CreateTimeAttackMedal();
            break;
        case ScoreKeeperID::LimitedLives:
            CreateLimitedLivesMedal(score);
            break;
        // Other kinds of score have no panel and are passed over.
        default:
            break;
        }
    }
}

void ZUIMedalResult::FillPanel(int panel) {
    const Corners& corners = kPanels[std::size_t(panel)];
    const Scena::Color4F color = ToColor4F(kPanelColor);
    // Painted into the layer itself and not added as a node, so a panel appears with the layer and
    // takes no part in the column pop. The border has the fill's colour and simply widens the
    // shape.
    m_contentLayer->drawPolygon({corners.begin(), corners.end()}, color, kPanelBorder, color);
}

void ZUIMedalResult::AddToContent(Scena::Node* node) {
    m_contentLayer->addChild(node);
}

Scena::Sprite* ZUIMedalResult::CreateRibbon(const std::string& text, float size) {
    Scena::Sprite* ribbon = CreateFrameSprite("medal_screen_ribbon.png");
    Scena::Label* label = Text(text, size, 5.0f, false);
    // Without its label the ribbon is still returned, blank; the result is null when the picture
    // itself is missing.
    if (ribbon == nullptr || label == nullptr) {
        return ribbon;
    }
    label->setTextColor(kRibbonTextColor);
    // As a child, the text turns and pops with the ribbon and needs no entry in the node lists.
    ribbon->addChild(label);
    label->setPosition(HalfSize(*ribbon) + Scena::Vec2(0.0f, 25.0f));
    return ribbon;
}

std::vector<Scena::Node*> ZUIMedalResult::CreateRunColumn(const RunColumn& column,
                                                          Scena::Sprite* medal,
                                                          const std::string& text,
                                                          Scena::Label* next) {
    FillPanel(column.panel);
    Scena::Sprite* ribbon = CreateRibbon(column.ribbon, 60.0f);
    Scena::Label* result = Text(text, column.resultSize, 5.0f, true);
    // If any part is missing none is added, and the empty list leaves `PlayMotion` nothing to
    // animate. The panel has been painted by then.
    if (ribbon == nullptr || medal == nullptr || result == nullptr || next == nullptr) {
        return {};
    }
    ribbon->setRotation(column.ribbonRotation);
    // Scaled before the placing below, which measures the medal with `HalfBox`.
    medal->setScale(0.8f);
    next->setTextColor(kNextMedalColor);
    // The shipped face is wider than the one the texts were written for: a next-medal text
    // that would run past its panel breaks its line at a word.
    const float room = TextRoom(Panel(column.panel));
    // Must come before the positions: wrapping makes the label taller, and its place is worked out
    // from its height. In TimerRun, with room for 358, a text 420 wide is broken and one 350 wide
    // is left alone.
    if (next->getContentSize().width > room) {
        next->setDimensions(room, 0.0f);
    }
    // This order is both the drawing order, with the medal over the ribbon, and the order in which
    // the nodes pop in.
    const std::vector<Scena::Node*> nodes = {ribbon, medal, result, next};
    for (Scena::Node* node : nodes) {
        AddToContent(node);
    }
    ribbon->setPosition(RibbonPlace(Panel(column.panel), column.ribbonDrop));
    // The medal overlaps the ribbon by 50; the texts follow under it.
    medal->setPosition(ribbon->getPositionX() + column.medalShift,
                       ribbon->getPositionY() - (HalfHeight(*ribbon) + HalfBox(*medal).y - 50.0f));
    // Stacked downwards from centre to centre. A picture 400 high at scale 0.8 has a half box of
    // 160; with a result 90 high the distance is 45 + 160 + 25 = 230.
    result->setPosition(medal->getPositionX(),
                        medal->getPositionY() - (HalfHeight(*result) + HalfBox(*medal).y + 25.0f));
    next->setPosition(result->getPositionX(),
                      result->getPositionY() -
                          (HalfHeight(*result) + HalfHeight(*next) + column.nextGap));
    return nodes;
}

std::vector<Scena::Node*> ZUIMedalResult::CreateBestColumn(const BestColumn& column,
                                                           Scena::Sprite* medal,
                                                           const std::string& text) {
    FillPanel(column.panel);
    Scena::Label* label = Text(text, column.textSize, 5.0f, true);
    if (medal == nullptr || label == nullptr) {
        return {};
    }
    medal->setScale(0.5f);
    AddToContent(medal);
    AddToContent(label);
    // The panel's lower-left corner plus the inset is where the medal's own lower-left corner
    // goes; half the scaled box then leads to its centre.
    medal->setPosition(kPanels[std::size_t(column.panel)][0] + column.medalInset + HalfBox(*medal));
    // To the right of the medal at the same height. The half widths are added so that `gap` is the
    // clear space between picture and text, however long the text is.
    label->setPosition(
        medal->getPosition() +
        Scena::Vec2(HalfBox(*medal).x + label->getContentSize().width / 2.0f + column.gap, 0.0f));
    return {medal, label};
}

void ZUIMedalResult::CreateDeathMedal(uint32_t floor, const Zaro::LevelStatus& previous,
                                      const Zaro::FinalLevelScore& score) {
    if (m_contentLayer == nullptr) {
        return;
    }
    static const RunColumn kDeaths{DeathRun, "DEATHS", 0.0f, 25.0f, 0.0f, 90.0f, -10.0f};
    // This run's medal comes ready with the score, while the one for the best is worked out from
    // floor and record.
    m_deathNodes =
        CreateRunColumn(kDeaths, Kivo2DMedalHelper::GetDeathCountTrophy(score.medal), score.text,
                        Kivo2DMedalHelper::GetBetterDeathLabel(floor, score.medal));
    // Has to follow the assignment above, which would otherwise throw away the nodes this call
    // appends.
    CreatePrevDeathMedal(floor, previous);
}

void ZUIMedalResult::CreatePrevDeathMedal(uint32_t floor, const Zaro::LevelStatus& previous) {
    if (m_contentLayer == nullptr) {
        return;
    }
    static const BestColumn kDeaths{DeathBest, {80.0f, 30.0f}, 90.0f, 100.0f};
    // Appended to the run's nodes, so the best record pops in after them: after four nodes, at
    // 0.32 and 0.40 s.
    for (Scena::Node* node : CreateBestColumn(
             kDeaths, Kivo2DMedalHelper::GetDeathCountTrophy(floor, previous.bestDeathCount),
             Zaro::MedalHelper::GetDeathCountString(previous.bestDeathCount))) {
        m_deathNodes.push_back(node);
    }
}

void ZUIMedalResult::CreateTimerMedal(uint32_t floor, const Zaro::LevelStatus& previous,
                                      const Zaro::FinalLevelScore& score) {
    if (m_contentLayer == nullptr) {
        return;
    }
    static const RunColumn kTime{TimerRun, "TIME", -10.0f, 15.0f, 30.0f, 50.0f, 20.0f};
    // Built like the death column: assign this run's nodes first, then append those of the best
    // time.
    m_timerNodes =
        CreateRunColumn(kTime, Kivo2DMedalHelper::GetTimerTrophy(score.medal), score.text,
                        Kivo2DMedalHelper::GetBetterTimerLabel(floor, score.medal));
    CreatePrevTimerMedal(floor, previous);
}

void ZUIMedalResult::CreatePrevTimerMedal(uint32_t floor, const Zaro::LevelStatus& previous) {
    if (m_contentLayer == nullptr) {
        return;
    }
    static const BestColumn kTime{TimerBest, {20.0f, 30.0f}, 50.0f, 30.0f};
    // An empty list from `CreateBestColumn` simply adds nothing, and this run's nodes keep their
    // animation.
    for (Scena::Node* node :
         CreateBestColumn(kTime, Kivo2DMedalHelper::GetTimerTrophy(floor, previous.bestTime),
                          Zaro::MedalHelper::GetTimerString(previous.bestTime))) {
        m_timerNodes.push_back(node);
    }
}

void ZUIMedalResult::CreateLimitedLivesMedal(const Zaro::FinalLevelScore& score) {
    if (m_contentLayer == nullptr) {
        return;
    }
    // This panel has no best record beneath it, so the score alone is enough to fill it.
    FillPanel(LimitedLives);
    Scena::Sprite* ribbon = CreateRibbon("LIVES", 60.0f);
    Scena::Sprite* angel = CreateFrameSprite("mode_limited_lives_angel.png");
    Scena::Label* label = Text(score.text, 90.0f, 0.0f, true);
    if (ribbon == nullptr || angel == nullptr || label == nullptr) {
        return;
    }
    ribbon->setRotation(5.0f);
    AddToContent(ribbon);
    AddToContent(angel);
    AddToContent(label);
    ribbon->setPosition(RibbonPlace(LimitedLives, 40.0f));
    // The picture's lower-left corner lands at 982.43 + 20 = 1002.43 and 349.31 + 40 = 389.31.
    angel->setPosition(kPanels[LimitedLives][0] + Scena::Vec2(20.0f, 40.0f) + HalfSize(*angel));
    label->setPosition(
        angel->getPosition() +
        Scena::Vec2(label->getContentSize().width / 2.0f + HalfBox(*angel).x + 20.0f, 0.0f));
    m_limitedLivesNodes = {ribbon, angel, label};
}

void ZUIMedalResult::CreateTimeAttackMedal() {
    if (m_contentLayer == nullptr) {
        return;
    }
    // Takes no score: a time-attack entry in the list is enough for the ribbon and three gold
    // medals.
    FillPanel(TimeAttack);
    Scena::Sprite* ribbon = CreateRibbon("TIME ATTACK", 40.0f);
    if (ribbon == nullptr) {
        return;
    }
    AddToContent(ribbon);
    ribbon->setPosition(RibbonPlace(TimeAttack, 55.0f));
    // Stored before the medals are made, so that the ribbon is still hidden and popped if the loop
    // stops early.
    m_timeAttackNodes = {ribbon};
    Scena::Sprite* before = nullptr;
    // Each pair is a scale and a rise over the medal before it; the first rise is not used. The
    // second medal stands 50 higher and the third comes back to the first's height.
    const std::array<std::pair<float, Scena::Vec2>, 3> medals = {
        {{0.48f, {0.0f, 0.0f}}, {0.8f, {0.0f, 50.0f}}, {0.4f, {0.0f, -50.0f}}}};
    for (const auto& [scale, rise] : medals) {
        Scena::Sprite* medal = CreateFrameSprite("medal_time_attack_gold.png");
        if (medal == nullptr) {
            return;
        }
        medal->setScale(scale);
        AddToContent(medal);
        if (before == nullptr) {
            medal->setPosition(kPanels[TimeAttack][0] + Scena::Vec2(40.0f, 30.0f) +
                               HalfBox(*medal));
        } else {
            // Neighbours touch without a gap. With a picture 200 wide the half boxes are 48, 80
            // and 40, so the centres lie 128 and then 120 apart.
            medal->setPosition(before->getPosition() +
                               Scena::Vec2(HalfBox(*before).x + HalfBox(*medal).x, rise.y));
        }
        m_timeAttackNodes.push_back(medal);
        before = medal;
    }
}

void ZUIMedalResult::InitSinglePlayerGameOver() {
    // A null layer makes `PlayMotion` skip the content pop. The two texts belong to the screen and
    // to no list, so they stay visible through the whole motion.
    m_contentLayer = nullptr;
    DrawScreen(kGameOverScreen);
    Scena::Label* gameOver = Scena::Label::createWithTTF("GAME OVER", kFont, 200.0f);
    Scena::Label* tryAgain = Scena::Label::createWithTTF("TRY AGAIN?", kFont, 200.0f);
    if (gameOver != nullptr && tryAgain != nullptr) {
        gameOver->setTextColor({30, 92, 69, 255});
        tryAgain->enableShadow({40, 92, 0, 255}, Scena::Size(10.0f, -10.0f), 0);
        m_screen->addChild(gameOver);
        m_screen->addChild(tryAgain);
        gameOver->setPosition(GetScreenCentre() + Scena::Vec2(0.0f, 120.0f));
        // Placed from the upper text, with 40 clear between them: two labels 240 high are 120 +
        // 120 + 40 = 280 apart.
        tryAgain->setPosition(gameOver->getPositionX(),
                              gameOver->getPositionY() -
                                  (HalfHeight(*gameOver) + HalfHeight(*tryAgain) + 40.0f));
    }
    m_title->setString("Nice try PARTner!");
    // The check lets this run on a menu that has no middle button.
    if (m_middleButton != nullptr) {
        RemoveMiddleButton();
    }
}
