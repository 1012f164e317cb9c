/*
 * Lays out the story's floor buttons in slanting rows over random skylines and runs the departure
 * when one is pressed. The buttons are created first and placed afterwards, because the rows are
 * worked out from the measured size of the first button. Lock state, medals and the last played
 * floor come from the progression manager, which the panel points to but does not own. A press
 * records the floor, tells one callback at once and, after the panel has risen and faded, another
 * that loads the floor. Replay icons and session markers are added on top and take their places
 * from the buttons, so they need the layout to be done.
 */
#include "frontend/screens/elevator/ZUIElevatorButtonsPanel.h"

#include "app/AudioEngineEx.h"
#include "core/level/catalogue/MapHashDictionary.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/scores/ScoreKeeperID.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "foundation/utilities/EasyRandom.h"
#include "frontend/medals/Kivo2DMedalHelper.h"
#include "frontend/medals/ZUIMedalBar.h"
#include "frontend/screens/elevator/ElevatorDrawing.h"
#include "frontend/screens/elevator/ZUICutsceneButton.h"
#include "online/GameSession.h"
#include "ui/layout/RLM.h"

#include <algorithm>

// Each key is the last floor of its phase, inclusive.
const std::map<uint32_t, ZUIElevatorButtonType> g_levelPhase{
    {24, ZUIElevatorButtonType::Phase1},
    {49, ZUIElevatorButtonType::Phase2},
    {74, ZUIElevatorButtonType::Phase3},
    {999, ZUIElevatorButtonType::Phase4},
};

ZUIElevatorButtonType ElevatorButtonTypeOf(uint32_t floor) {
    // Finds the first phase end that is not below the floor: 24 gives Phase1, 25 moves on to 49
    // and Phase2, 75 gives Phase4. Floors above 999 have no such end and take the last phase.
    const auto found = g_levelPhase.lower_bound(floor);
    return found != g_levelPhase.end() ? found->second : g_levelPhase.rbegin()->second;
}

// Skylines of our own, rising in x with a few vertical strokes; the last twelve steps of each
// span more than a back line's length.
const std::vector<std::vector<Scena::Vec2>> backLine{
    {{0.927f, 80.923f},     {178.635f, 224.399f},  {469.406f, 425.391f},  {653.82f, 178.735f},
     {909.708f, 129.059f},  {1213.413f, 98.918f},  {1415.462f, 362.345f}, {1415.462f, 55.934f},
     {1598.679f, 151.809f}, {1830.489f, 237.356f}, {2036.336f, 170.786f}, {2287.581f, 217.038f},
     {2466.872f, 287.333f}, {2466.872f, 52.135f},  {2720.225f, 244.739f}, {2720.225f, 92.418f},
     {3029.452f, 170.162f}, {3292.337f, 429.706f}, {3548.256f, 205.126f}, {3727.95f, 442.326f},
     {3984.241f, 54.075f},  {4162.139f, 264.995f}, {4365.122f, 366.412f}, {4365.122f, 379.257f},
     {4617.189f, 169.314f}, {4807.313f, 173.728f}, {5039.265f, 238.04f},  {5288.995f, 369.836f},
     {5543.147f, 50.187f},  {5795.74f, 61.089f},   {6066.14f, 138.503f},  {6251.859f, 326.001f},
     {6506.053f, 48.535f},  {6704.177f, 340.979f}, {6889.074f, 155.918f}, {7163.878f, 273.718f},
     {7417.072f, 319.063f}, {7678.258f, 215.636f}, {7921.513f, 334.6f},   {8169.931f, 409.411f},
     {8454.26f, 80.868f}},
    {{1.026f, 119.704f},    {182.332f, 192.254f},  {355.428f, 195.152f},  {355.428f, 65.453f},
     {628.695f, 298.453f},  {811.73f, 47.327f},    {1011.47f, 49.566f},   {1231.453f, 111.647f},
     {1231.453f, 91.251f},  {1519.293f, 169.284f}, {1695.443f, 43.081f},  {1923.651f, 20.102f},
     {2166.017f, 86.405f},  {2455.547f, 64.543f},  {2455.547f, 179.625f}, {2736.024f, 31.195f},
     {3022.813f, 403.832f}, {3022.813f, 289.576f}, {3226.904f, 85.214f},  {3450.326f, 130.741f},
     {3665.764f, 172.504f}, {3955.408f, 179.868f}, {3936.908f, 73.928f},  {4236.938f, 392.683f},
     {4423.021f, 455.972f}, {4612.678f, 224.569f}, {4810.206f, 232.403f}, {5007.929f, 57.703f},
     {5241.19f, 64.86f},    {5489.161f, 170.417f}, {5691.038f, 136.228f}, {5856.385f, 383.868f},
     {6080.322f, 90.872f},  {6297.241f, 30.139f},  {6541.994f, 437.483f}, {6841.37f, 251.905f},
     {7103.658f, 84.359f},  {7341.23f, 258.453f},  {7593.222f, 31.872f},  {7853.491f, 251.84f},
     {8025.885f, 449.562f}, {8317.696f, 399.0f},   {8592.62f, 325.63f},   {8880.897f, 134.63f},
     {9158.35f, 97.421f}},
};

namespace {

constexpr Scena::Color3B kLineColour{49, 58, 55};
constexpr float kLineRadius = 3.0f;
// A back line may start no later than this many points before the end of its skyline.
constexpr int kLinePointsKept = 13;
const char* const kTakeoffSound = "sound/elevator_panel/takeoff.mp3";
constexpr Scena::Color3B kMarkerColour{0, 212, 85};
constexpr float kMarkerAngle = 10.0f;
constexpr float kMarkerBeat = 0.333f;

} // namespace

// Cuts a random stretch out of one of the two skylines. Returns null if the draw node cannot be
// made. The caller adds the line to the panel and places it.
Scena::DrawNode* GenerateLineSegment() {
    const int which = Zavediduver::EasyRandom::RandInt(0, 1);
    const std::vector<Scena::Vec2>& skyline = backLine[static_cast<std::size_t>(which)];
    const int start =
        Zavediduver::EasyRandom::RandInt(0, static_cast<int>(skyline.size()) - kLinePointsKept);
    // Subtracted from every x so that the stretch starts at 0 wherever it was cut; the heights
    // stay as they are.
    const float startX = skyline[static_cast<std::size_t>(start)].x;
    std::vector<Scena::Vec2> points;
    for (std::size_t i = static_cast<std::size_t>(start); i < skyline.size(); ++i) {
        points.emplace_back(skyline[i].x - startX, skyline[i].y);
        // Tested after the point is added, so the line reaches the full length or a little past it
        // instead of stopping short.
        if (points.back().x >= kBackLineLength) {
            break;
        }
    }
    Scena::DrawNode* line = Scena::DrawNode::create(2.0f);
    if (line == nullptr) {
        return nullptr;
    }
    // Starts at 1 because each segment joins a point to the one before it.
    for (std::size_t i = 1; i < points.size(); ++i) {
        line->drawSegment(points[i - 1], points[i], kLineRadius, ElevatorColour(kLineColour));
    }
    return line;
}

ZUIElevatorButtonsPanel*
ZUIElevatorButtonsPanel::create(Zaro::LevelProgressionManager& progression) {
    return Scena::createObject<ZUIElevatorButtonsPanel>(progression);
}

bool ZUIElevatorButtonsPanel::init(Zaro::LevelProgressionManager& progression) {
    if (!Node::init()) {
        return false;
    }
    // Kept as a plain pointer, so the progression manager must outlive the panel.
    m_progression = &progression;
    AudioEngineEx::Preload(kTakeoffSound);
    return true;
}

// For one call per panel, since CreateButtons appends to the buttons already there. LayoutButtons
// alone can be repeated for a new width.
void ZUIElevatorButtonsPanel::InitButtons(float width) {
    CreateButtons();
    LayoutButtons(width);
}

// Once the modes are unlocked every floor has a bar; before that, only floors whose best death
// count earned a medal. The floor must be a valid index into the statuses.
bool ZUIElevatorButtonsPanel::ShowsMedalBar(uint32_t floor) const {
    if (m_progression->AreModesUnlocked()) {
        return true;
    }
    const Zaro::LevelStatus& status = m_progression->GetAllLevelStatuses()[floor];
    return Kivo2DMedalHelper::DeathCountMedal(floor, status.bestDeathCount) !=
           Zaro::LevelScoreMedal::None;
}

void ZUIElevatorButtonsPanel::CreateButtons() {
    const std::vector<Zaro::LevelStatus>& statuses = m_progression->GetAllLevelStatuses();
    const uint32_t floors = static_cast<uint32_t>(statuses.size());
    // One entry per floor, null where there is no bar, so that the floor number remains the index.
    m_medalBars.resize(floors, nullptr);
    const bool modes = m_progression->AreModesUnlocked();
    for (uint32_t floor = 0; floor < floors; ++floor) {
        ZUIElevatorButton* button =
            ZUIElevatorButton::create(floor, g_elevatorButtons.at(ElevatorButtonTypeOf(floor)));
        if (button == nullptr) {
            continue;
        }
        // The press comes back with the button's own floor, so all buttons can share the same
        // handler.
        button->SetCallback(
            [this](int pressed) { LoadLevelNumber(static_cast<unsigned>(pressed)); });
        addChild(button);
        m_buttons.push_back(button);
        if (statuses[floor].locked) {
            button->Lock();
        }
        if (!ShowsMedalBar(floor)) {
            continue;
        }
        ZUIMedalBar* bar = ZUIMedalBar::create(floor, &statuses[floor]);
        if (bar == nullptr) {
            continue;
        }
        if (modes) {
            bar->SetupMultiMedal();
        } else {
            bar->SetupSingleMedal();
        }
        addChild(bar);
        m_medalBars[floor] = bar;
    }
}

// Places the buttons from the bottom row upwards, each row climbing to the right, and sets the
// panel's size from the result. Does nothing without buttons, as the first one is the measure for
// all.
void ZUIElevatorButtonsPanel::LayoutButtons(float width) {
    if (m_buttons.empty()) {
        return;
    }
    const float scale = RLM::GetStandardScaleRatio(1.0f);
    const uint32_t floors = static_cast<uint32_t>(m_buttons.size());
    // Scaled before measuring, because the bounding box includes the scale.
    m_buttons[0]->setScale(scale);
    const float w = m_buttons[0]->getBoundingBox().size.width;
    const float bh0 = m_buttons[0]->getBoundingBox().size.height;
    // At least one button a row, however narrow the width.
    const uint32_t perRow =
        std::max<uint32_t>(1, static_cast<uint32_t>(std::max(0.0f, width / (1.5f * w))));
    // Rounds up so that a partly filled last row counts. With a width of 1000 and w = 100, 1000 /
    // 150 is cut to 6 per row, and 100 floors need (100 + 5) / 6 = 17 rows.
    const uint32_t rows = (floors + perRow - 1) / perRow;
    CreateLines(rows);

    const bool modes = m_progression->AreModesUnlocked();
    const std::vector<Zaro::LevelStatus>& statuses = m_progression->GetAllLevelStatuses();
    // From one button's left edge to the next: w = 100 gives 135, a gap of 35.
    const float step = 1.5f * w - 15.0f;
    const float rowGap = scale * 300.0f;
    float x = 50.0f;
    // Starts higher when the modes are unlocked, because the bars then hang wholly below their
    // buttons and the first row needs room for them.
    float y = scale * (modes ? 250.0f : 100.0f);
    for (uint32_t row = 0; row < rows; ++row) {
        // The second condition ends the last row early when the floors run out.
        for (uint32_t j = 0; j < perRow && row * perRow + j < floors; ++j) {
            const uint32_t floor = row * perRow + j;
            ZUIElevatorButton* button = m_buttons[floor];
            button->setScale(scale);
            const Scena::Size box = button->getBoundingBox().size;
            // x and y mark the lower left corner of the button, while its position is its centre.
            button->setPosition(x + box.width / 2.0f, y + box.height / 2.0f);
            if (floor < statuses.size() && statuses[floor].locked) {
                button->Lock();
            }
            if (ZUIMedalBar* bar = floor < m_medalBars.size() ? m_medalBars[floor] : nullptr) {
                bar->setScale(scale);
                const float barHeight = bar->getBoundingBox().size.height;
                const Scena::Vec2 at = button->getPosition();
                // With a button 100 high and a bar 40 high, the bar's centre lies 50 + 20 + 50 =
                // 120 below the button's centre, leaving a gap of 50. The single medal lies only
                // 50 + 20 - 60 = 10 below it, over the button itself.
                if (modes) {
                    bar->setPosition(at.x, at.y - (box.height / 2.0f + barHeight / 2.0f + 50.0f));
                } else {
                    bar->setPosition(at.x + 5.0f,
                                     at.y - (box.height / 2.0f + barHeight / 2.0f - 60.0f));
                }
            }
            x += step;
            // Every button stands 50 higher than the one to its left. This climb is not scaled,
            // unlike the gap between rows.
            y += 50.0f;
        }
        if (m_lines[row] != nullptr) {
            m_lines[row]->setPosition(-100.0f, y);
        }
        // Added to the height the row has climbed to. At scale 1 with 6 per row, a row starting at
        // 100 ends at 400 and the next starts at 700.
        y += rowGap;
        // Sets the start of the next row, so rows 0, 2, 4 begin at 50 and rows 1, 3, 5 at 200.
        x = row % 2 == 0 ? 200.0f : 50.0f;
    }
    // Takes back the gap added after the last row and adds one button's height. Two rows of 6
    // starting at 100, at scale 1 with buttons 100 high, leave y at 1300 and give 1300 - 300 + 100
    // = 1100.
    setContentSize({step * static_cast<float>(perRow - 1) + w * static_cast<float>(perRow) + 200.0f,
                    y - rowGap + bh0});
}

// Brings the number of lines to the number of rows and leaves the rest alone, so a new layout
// keeps the skylines already on screen. Going from 17 rows to 12 removes the last five.
void ZUIElevatorButtonsPanel::CreateLines(unsigned rows) {
    for (std::size_t i = rows; i < m_lines.size(); ++i) {
        if (m_lines[i] != nullptr) {
            // Taken off the panel before the list shrinks; afterwards there would be no pointer
            // left to remove them by.
            m_lines[i]->removeFromParentAndCleanup(true);
        }
    }
    if (m_lines.size() > rows) {
        m_lines.resize(rows);
    }
    while (m_lines.size() < rows) {
        Scena::DrawNode* line = GenerateLineSegment();
        if (line != nullptr) {
            addChild(line, -1);
        }
        // A line that could not be made is stored as null, which keeps the index equal to the row
        // and lets the loop end.
        m_lines.push_back(line);
    }
}

// Handles a press on a floor button: marks the floor as current, then plays the takeoff and hands
// over to the load callback.
void ZUIElevatorButtonsPanel::LoadLevelNumber(unsigned floor) {
    // Later presses are ignored while the panel is departing. The range test also covers an empty
    // panel, so GetCurLevelButton below cannot return null.
    if (m_departing || floor >= m_buttons.size()) {
        return;
    }
    m_progression->TurnOnScoreKeeper(Zaro::ScoreKeeperID::DeathCount);
    // Must come before SetLastPlayedLevel, since the current button is found through the last
    // played floor; afterwards the old button would stay lit. If the same floor is pressed again,
    // it is switched off and straight back on.
    GetCurLevelButton()->SetOff();
    m_buttons[floor]->SetOn();
    m_progression->SetLastPlayedLevel(floor);
    m_departing = true;
    if (m_onLoadLevel) {
        m_onLoadLevel(static_cast<int>(floor));
    }
    // A fifth more than the panel's height, so a panel 1000 high rises by 1200.
    const float lift = 1.2f * getContentSize().height;
    // One step after another: the wait, the sound, the rise and the fade together, then the load.
    // The load callback is looked up only at that last step, so the one set at that moment is
    // used.
    runAction(Scena::Sequence::create(
        {Scena::DelayTime::create(kTakeoffDelay), Scena::CallFunc::create([] {
             AudioEngineEx::Get().PlayEffect(kTakeoffSound, 1.0f, 1.0f);
         }),
         Scena::Spawn::create(
             {Scena::Ease::create(Scena::Ease::Curve::BackIn,
                                  Scena::MoveBy::create(kTakeoffSeconds, Scena::Vec2(0.0f, lift))),
              Scena::EaseIn::create(Scena::FadeOut::create(kTakeoffSeconds), 2.0f)}),
         Scena::CallFunc::create([this, floor] {
             if (m_loadLevel) {
                 m_loadLevel(static_cast<int>(floor));
             }
         })}));
}

// Runs at the press itself, before the takeoff starts.
void ZUIElevatorButtonsPanel::SetOnLoadLevelCallback(const std::function<void(int)>& callback) {
    m_onLoadLevel = callback;
}

// Runs when the takeoff has finished; this is where the floor is loaded.
void ZUIElevatorButtonsPanel::SetLoadLevelCallback(const std::function<void(int)>& callback) {
    m_loadLevel = callback;
}

// Has to be set before SetIntermissionLevels, which makes no icons without it.
void ZUIElevatorButtonsPanel::SetIntermissionCallback(const std::function<void(int)>& callback) {
    m_intermission = callback;
}

// A saved floor beyond the buttons falls back to 0. The result is also 0 when there are no
// buttons, so it is not a valid index by itself.
unsigned ZUIElevatorButtonsPanel::GetLastPlayedLevel() const {
    const uint32_t last = m_progression->GetSinglePlayerData().lastPlayedLevel;
    return last < m_buttons.size() ? last : 0;
}

ZUIElevatorButton* ZUIElevatorButtonsPanel::GetCurLevelButton() const {
    return m_buttons.empty() ? nullptr : m_buttons[GetLastPlayedLevel()];
}

// Applies the present lock states to existing buttons; medal bars are neither added nor changed.
void ZUIElevatorButtonsPanel::RefreshLockStatus() {
    const std::vector<Zaro::LevelStatus>& statuses = m_progression->GetAllLevelStatuses();
    for (std::size_t floor = 0; floor < m_buttons.size() && floor < statuses.size(); ++floor) {
        if (statuses[floor].locked) {
            m_buttons[floor]->Lock();
        } else {
            m_buttons[floor]->Unlock();
        }
    }
    // Done after the loop because Lock and Unlock both reset the colours and would wipe out the
    // lit look.
    if (ZUIElevatorButton* current = GetCurLevelButton()) {
        current->SetOn();
    }
}

// Adds a replay icon to the right of each listed floor. Needs the buttons laid out already: place
// and scale are copied from them once, and LayoutButtons does not move the icons later.
void ZUIElevatorButtonsPanel::SetIntermissionLevels(const std::vector<int>& floors) {
    if (!m_intermission) {
        return;
    }
    const float scale = RLM::GetStandardScaleRatio(1.0f);
    for (const int floor : floors) {
        // The sign is tested first, as a negative floor would turn into a huge index in the cast.
        if (floor < 0 || static_cast<std::size_t>(floor) >= m_buttons.size()) {
            continue;
        }
        ZUICutsceneButton* replay = ZUICutsceneButton::create();
        if (replay == nullptr) {
            continue;
        }
        const ZUIElevatorButton* button = m_buttons[static_cast<std::size_t>(floor)];
        addChild(replay);
        // Measured from the button's centre: x = 100, a width of 100 and a scale of 0.5 give 100 +
        // 50 + 15 = 165.
        replay->setPosition(button->getPositionX() + button->getBoundingBox().size.width / 2.0f +
                                30.0f * scale,
                            button->getPositionY());
        replay->SetCallback([this, floor] { m_intermission(floor); });
        replay->setScale(button->getScale());
    }
}

// Matches the markers to the session's floors by difference: stale ones go, new ones are added,
// and those in both keep swinging without a restart. Markers are keyed by map hash, not by floor
// number.
void ZUIElevatorButtonsPanel::SetSessionInfo(const ZaroLobby::GameSession& session) {
    const Zaro::MapHashDictionary catalogue;
    const std::set<uint32_t>& floors = session.levelMarks;
    for (auto marker = m_sessionMarkers.begin(); marker != m_sessionMarkers.end();) {
        if (floors.count(marker->first) == 0) {
            marker->second->removeFromParentAndCleanup(true);
            // erase returns the next entry, so the loop advances by it here and by the increment
            // in the other branch. The sprite leaves the panel first, while the entry still points
            // to it.
            marker = m_sessionMarkers.erase(marker);
        } else {
            ++marker;
        }
    }
    for (const uint32_t hash : floors) {
        if (m_sessionMarkers.count(hash) != 0) {
            continue;
        }
        const unsigned floor = catalogue.GetSinglePlayerMapIndex(hash);
        // A hash that leads to no button here is skipped without being recorded, so the next call
        // tries it again.
        if (floor >= m_buttons.size()) {
            continue;
        }
        Scena::Sprite* back = Scena::Sprite::createWithSpriteFrameName("hud_multi_death_back.png");
        Scena::Sprite* front =
            Scena::Sprite::createWithSpriteFrameName("hud_multi_death_front.png");
        if (back == nullptr || front == nullptr) {
            continue;
        }
        const Scena::Size& size = back->getContentSize();
        front->setPosition(size.width / 2.0f, size.height / 2.0f);
        // As a child of the back sprite, the front moves and turns with it.
        back->addChild(front);
        back->setColor(kMarkerColour);
        const ZUIElevatorButton* button = m_buttons[floor];
        // Centred on the middle of the button's top edge.
        back->setPosition(button->getPositionX(),
                          button->getPositionY() + button->getBoundingBox().size.height / 2.0f);
        addChild(back);
        // The turns take no time, so the marker snaps between 10 and -10 degrees and holds each
        // for 0.333 s, a full cycle of about 0.67 s.
        back->runAction(Scena::RepeatForever::create(Scena::Sequence::create(
            {Scena::RotateTo::create(0.0f, kMarkerAngle), Scena::DelayTime::create(kMarkerBeat),
             Scena::RotateTo::create(0.0f, -kMarkerAngle),
             Scena::DelayTime::create(kMarkerBeat)})));
        m_sessionMarkers[hash] = back;
    }
}
