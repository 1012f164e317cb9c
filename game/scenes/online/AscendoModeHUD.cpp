/*
 * Compares the mode's state with the last one shown on each frame and, when they differ, plays the
 * matching text and sound and copies the star counts. The mode's state is only read, never
 * written. The start, cheer and win texts share one label, so each has to undo what the previous
 * animation left on it. Between initialisation and leaving the scene the HUD is registered for
 * layout.
 */
#include "game/scenes/online/AscendoModeHUD.h"

#include "app/AudioEngineEx.h"
#include "core/elements/states/AscendoModeState.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/scenes/online/Announcements.h"
#include "ui/layout/RLM.h"

#include <vector>

AscendoModeHUD* g_ascendoModeHUD = nullptr;

namespace {

const std::vector<std::string>& CheerWords() {
    static const std::vector<std::string> words{
        "Abounding!", "Awesomesauce!", "Amazing!",    "Booyakasha!", "Traptacular!",
        "Tubular!",   "Excellent!",    "Mad Skillz",  "1337",        "Ascendo!",
        "Bingo!",     "Keep going!",   "Ora ora ora!"};
    return words;
}

const std::vector<std::string>& LevelSounds() {
    static const std::vector<std::string> sounds{"sound/win_short0.mp3", "sound/win_short1.mp3"};
    return sounds;
}

const std::vector<std::string>& WinSounds() {
    static const std::vector<std::string> sounds{"sound/win1.mp3", "sound/win2.mp3"};
    return sounds;
}

// The list must not be empty: the highest index is the size less one, 12 for the 13 cheer words.
// The reference stays valid because the lists are static.
const std::string& PickOne(const std::vector<std::string>& items) {
    const int last = static_cast<int>(items.size()) - 1;
    return items[static_cast<size_t>(Zavediduver::EasyRandom::RandInt(0, last))];
}

} // namespace

AscendoModeHUD* AscendoModeHUD::create(const Zaro::AscendoModeElement* element,
                                       const Zaro::AscendoModeState* state) {
    return Scena::createConstructed<AscendoModeHUD>(element, state);
}

// Repeats the clean-up of onExit for a HUD that is destroyed without having left a scene.
AscendoModeHUD::~AscendoModeHUD() {
    RLM::RemoveLayoutable(this);
    // Compared first, so that an old HUD going away does not clear the pointer to a newer one.
    if (g_ascendoModeHUD == this) {
        g_ascendoModeHUD = nullptr;
    }
}

bool AscendoModeHUD::init() {
    if (m_state == nullptr || !Node::init()) {
        // The state is read every frame, so a null one fails the creation; a null element is
        // accepted.
        return false;
    }
    PreloadAudio();
    scheduleUpdate();
    // If the mode has already moved past this state, the first update sees a difference and plays
    // the current one.
    m_shownState = Zaro::EAscendoModeState::SettingUp;

    m_levelLabel = Scena::Label::createWithTTF("Level 1", "fonts/riffic.ttf", 42.0f);
    m_levelLabel->setTextColor({255, 255, 255, 255});
    m_levelLabel->enableOutline({0, 0, 0, 255}, 4);
    m_levelLabel->setScale(0.5f);
    addChild(m_levelLabel);

    m_bigLabel = Scena::Label::createWithTTF("", "fonts/riffic.ttf", 110.0f);
    m_bigLabel->setHorizontalAlignment(Scena::TextHAlignment::Center);
    m_bigLabel->setTextColor({255, 133, 0, 255});
    m_bigLabel->enableShadow({48, 33, 12, 255}, Scena::Size(5.0f, -5.0f), 0);
    addChild(m_bigLabel);

    // Registered only now, because Layout uses the level label without a null check.
    RLM::AddLayoutable(this);
    Layout();
    return true;
}

void AscendoModeHUD::onExit() {
    Node::onExit();
    RLM::RemoveLayoutable(this);
    if (g_ascendoModeHUD == this) {
        g_ascendoModeHUD = nullptr;
    }
}

void AscendoModeHUD::Layout() {
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    // The bounding box includes the 0.5 scale. A label 100 by 20 on a screen 768 high is centred
    // at x 190 and y 708, which puts its left edge at 140 and its top 50 below the screen's.
    const Scena::Size label = m_levelLabel->getBoundingBox().size;
    m_levelLabel->setPosition(
        {label.width / 2.0f + 140.0f, visible.height - 50.0f - label.height / 2.0f});
}

// The levels passed, one less than the number the level label shows once it is refreshed.
unsigned int AscendoModeHUD::GetLevelCount() const {
    return m_state->levelsPassed;
}

void AscendoModeHUD::PreloadAudio() {
    for (const std::string& sound : LevelSounds()) {
        AudioEngineEx::Preload(sound);
    }
    for (const std::string& sound : WinSounds()) {
        AudioEngineEx::Preload(sound);
    }
}

void AscendoModeHUD::update(float) {
    if (m_state->state == m_shownState) {
        return;
    }
    PlayState(m_state->state);
    // Scores are copied on a state change only, so a count that changes within a state waits for
    // the next one.
    for (const auto& [clientId, count] : m_state->scores) {
        m_starCounters.SetScore(clientId, static_cast<unsigned char>(count));
    }
    m_shownState = m_state->state;
}

void AscendoModeHUD::PlayState(Zaro::EAscendoModeState state) {
    switch (state) {
    case Zaro::EAscendoModeState::WaitingForFirstLevel:
        CreateGoText();
        break;
    case Zaro::EAscendoModeState::BetweenLevels:
        // Before the first level nothing has been cleared, so there is no cheer, but the level
        // label is still set.
        if (m_state->levelsPassed > 0) {
            CreateNextLevelText(PickOne(CheerWords()));
            AudioEngineEx::Get().PlayEffect(PickOne(LevelSounds()), 1.0f, 1.0f);
        }
        UpdateLevelCount();
        break;
    case Zaro::EAscendoModeState::Finished:
        AudioEngineEx::Get().PlayEffect(PickOne(WinSounds()), 1.0f, 1.0f);
        CreateNextLevelText("YOU WIN!");
        break;
    // Other states, such as setting up, are recorded as shown without text or sound.
    default:
        break;
    }
}

void AscendoModeHUD::CreateGoText() {
    PlayPopAnnouncement(*m_bigLabel, "GO!");
}

void AscendoModeHUD::CreateNextLevelText(const std::string& text) {
    // The "GO!" animation ends transparent and at scale 0.3, and the dart animation sets neither,
    // so without this the text would stay invisible.
    m_bigLabel->setOpacity(255);
    m_bigLabel->setScale(1.0f);
    PlayDartAnnouncement(*m_bigLabel, text, 0.1f, 0.8f, 50.0f);
}

void AscendoModeHUD::UpdateLevelCount() {
    // Shows the level being played: 3 passed gives "Level 4".
    m_levelLabel->setString("Level " + std::to_string(m_state->levelsPassed + 1));
}
