/*
 * Lets the player step through character kinds, owned hats and colours, and shows the choice on a
 * live preview. The setup methods turn the saved record into three indices; the arrows move an
 * index, and UpdateChar writes the indices back to the record and adjusts the preview. Choosing
 * from the hat collection tears the main panel down and rebuilds it from the record. The record is
 * changed at once in memory and saved when the node leaves the scene.
 */
#include "game/characters/CharacterCustomizer.h"

#include "app/KivoCharacterSaver.h"
#include "core/session/saves/CollectableData.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "foundation/utilities/EasyRandom.h"
#include "foundation/utilities/Logger.h"
#include "game/characters/Character2D.h"
#include "game/characters/HatCollectionPanel.h"
#include "game/characters/HatTables.h"
#include "ui/layout/RLM.h"

#include <algorithm>
#include <new>

namespace {

constexpr const char* kFont = "fonts/riffic.ttf";
// A pose plays for this long before update asks for another.
constexpr float kPoseSeconds = 5.0f;

void Warn(const std::string& message) {
    Zavediduver::Logger().Log(Zavediduver::Logger::WARN, message);
}

Scena::Vec2 Half(const Scena::Size& size) { return {size.width / 2, size.height / 2}; }

} // namespace

// The first value is the kind stored in the record, the second the name shown. m_characterIndex is
// a position in this list, not a kind.
const std::vector<std::pair<unsigned char, std::string>> CharacterCustomizer::characterStrings{
    {0, "Vivav"}};
// Here the position is the stored value: colour 3 is "Cyber". Reordering the names would change
// what saved records show.
const std::vector<std::string> CharacterCustomizer::colorStrings{
    "Original", "Plumber", "Solo", "Cyber", "Kamehameha", "Bling"};

CharacterCustomizer::CharacterCustomizer(const Zaro::CollectableData& collected)
    : m_collected(collected) {}

CharacterCustomizer::~CharacterCustomizer() {
    RLM::RemoveLayoutable(this);
    ForgetPreview();
}

CharacterCustomizer* CharacterCustomizer::create(const Zaro::CollectableData& collected) {
    auto* customizer = new (std::nothrow) CharacterCustomizer(collected);
    if (customizer == nullptr) {
        return nullptr;
    }
    if (!customizer->InitCustomizer()) {
        // A new object starts with one reference, so this release destroys it; on success
        // autorelease hands that reference to the pool.
        customizer->release();
        return nullptr;
    }
    customizer->autorelease();
    return customizer;
}

bool CharacterCustomizer::InitCustomizer() {
    if (!Node::init()) {
        return false;
    }
    // Loading comes before the panel, whose setup reads MyCharacter and then writes to it.
    KivoCharacterSaver::Load();
    setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    CreateMainPanel();
    return true;
}

void CharacterCustomizer::ForgetPreview() {
    // The preview reads this customizer's unit; one that lives on must not.
    if (m_preview != nullptr) {
        // Detach leaves the sprite in its parent, still drawable from its own copy of the record;
        // removing it is up to the caller.
        m_preview->Detach();
        m_preview = nullptr;
    }
}

Scena::Button* CharacterCustomizer::MakeArrow(bool right) {
    Scena::Button* arrow = Scena::Button::create(
        "Triangle_Button_Normal.png", "Triangle_Button_Pressed.png", "Triangle_Button_Pressed.png");
    arrow->setScale(1.5f);
    if (right) {
        arrow->setFlippedX(true);
    }
    // The arrow goes straight into m_mainPanel, so the panel has to exist before any setup method
    // runs. Layout takes the scale set above into account.
    m_mainPanel->addChild(arrow);
    return arrow;
}

Scena::Label* CharacterCustomizer::MakeHeading(const std::string& text) {
    Scena::Label* heading = Scena::Label::createWithTTF(text, kFont, 60);
    heading->setTextColor(Scena::kOrange4B);
    m_mainPanel->addChild(heading);
    return heading;
}

Scena::Button* CharacterCustomizer::GetArrow(int row, bool right) const {
    switch (row) {
    case 0:
        return right ? m_characterRight : m_characterLeft;
    case 1:
        return right ? m_hatRight : m_hatLeft;
    default:
        return right ? m_colorRight : m_colorLeft;
    }
}

void CharacterCustomizer::CreateMainPanel() {
    scheduleUpdate();
    m_mainPanel = Scena::Node::create();
    m_mainPanel->setAnchorPoint(getAnchorPoint());
    addChild(m_mainPanel);
    m_title = Scena::Label::createWithTTF("Customize Your Character!", kFont, 80);
    m_mainPanel->addChild(m_title);
    SetupCharSelectArrows();
    SetupHatArrows();
    SetupColorArrows();
    // UpdateChar overwrites the saved kind, hat and colour with the three indices, so the setup
    // methods must have read the record first. It also makes the preview that PlayRandomAction and
    // Layout work on.
    UpdateChar();
    PlayRandomAction();
    RLM::AddLayoutable(this);
    Layout();
}

void CharacterCustomizer::SetCharacterIndex() {
    // A saved kind that is not in the list falls back to the first entry, and UpdateChar then
    // stores that entry's kind in the record.
    m_characterIndex = 0;
    for (std::size_t i = 0; i < characterStrings.size(); ++i) {
        if (characterStrings[i].first == KivoCharacterSaver::MyCharacter.characterType) {
            m_characterIndex = static_cast<int32_t>(i);
            break;
        }
    }
}

void CharacterCustomizer::SetupCharSelectArrows() {
    m_characterHeading = MakeHeading("Character");
    m_characterLeft = MakeArrow(false);
    m_characterRight = MakeArrow(true);
    if (characterStrings.size() <= 1) {
        m_characterLeft->setEnabled(false);
        m_characterRight->setEnabled(false);
    }
    SetCharacterIndex();
    m_characterName = Scena::Label::createWithTTF(
        characterStrings[static_cast<std::size_t>(m_characterIndex)].second, kFont, 50);
    m_mainPanel->addChild(m_characterName);
    const auto choose = [this](int32_t index) {
        m_characterIndex = index;
        m_characterName->setString(characterStrings[static_cast<std::size_t>(index)].second);
        UpdateChar();
    };
    const int32_t last = static_cast<int32_t>(characterStrings.size()) - 1;
    // Clamping stops the arrows at the ends instead of wrapping round: at index 0, left gives
    // max(-1, 0) = 0. UpdateChar still runs but finds nothing changed.
    m_characterLeft->addClickEventListener(
        [this, choose](Scena::Ref*) { choose(std::max(m_characterIndex - 1, 0)); });
    m_characterRight->addClickEventListener(
        [this, choose, last](Scena::Ref*) { choose(std::min(m_characterIndex + 1, last)); });
}

void CharacterCustomizer::SetHatIndex() {
    // With no match m_hatIndex keeps its value. On a rebuild that is the 0 set by RemoveMainNode,
    // which is Hat 0 after sorting.
    for (std::size_t i = 0; i < m_ownedHats.size(); ++i) {
        if (m_ownedHats[i].hat == KivoCharacterSaver::MyCharacter.hat) {
            m_hatIndex = static_cast<int32_t>(i);
            return;
        }
    }
}

void CharacterCustomizer::SetupHatArrows() {
    m_hatHeading = MakeHeading("Hat");
    m_hatLeft = MakeArrow(false);
    m_hatRight = MakeArrow(true);
    m_ownedHats.clear();
    for (const uint32_t kind : m_collected.hats) {
        const auto hat = Zaro::g_hatToMapElementIDMap.right.find(kind);
        if (hat == Zaro::g_hatToMapElementIDMap.right.end()) {
            Warn("Collected element kind " + std::to_string(kind) + " is no hat; left out");
            continue;
        }
        // A hat found in the first table must also have a name in the second, because at() throws
        // for a missing key.
        m_ownedHats.push_back({hat->second, Zaro::g_hatToHatNameMap.at(hat->second)});
    }
    // Hat 0 is offered whatever has been collected, so the list is never empty and index 0 is
    // valid. Collected hats 7 and 3 end up as 0, 3, 7.
    m_ownedHats.push_back({Zaro::Hat{0}, Zaro::g_hatToHatNameMap.at(Zaro::Hat{0})});
    std::stable_sort(m_ownedHats.begin(), m_ownedHats.end(),
                     [](const HatString& a, const HatString& b) {
                         return static_cast<unsigned>(a.hat) < static_cast<unsigned>(b.hat);
                     });
    // The search has to follow the sort, since the index is a position in the sorted list.
    SetHatIndex();
    const auto choose = [this](int32_t index) {
        m_hatIndex = index;
        m_hatButton->setTitleText(m_ownedHats[static_cast<std::size_t>(index)].name);
        UpdateChar();
    };
    m_hatLeft->addClickEventListener(
        [this, choose](Scena::Ref*) { choose(std::max(m_hatIndex - 1, 0)); });
    m_hatRight->addClickEventListener([this, choose](Scena::Ref*) {
        choose(std::min(m_hatIndex + 1, static_cast<int32_t>(m_ownedHats.size()) - 1));
    });
    m_hatButton = Scena::Button::create();
    m_hatButton->setPressedActionEnabled(true);
    m_hatButton->setZoomScale(0.5f);
    m_hatButton->setTitleFontName(kFont);
    m_hatButton->setTitleFontSize(40);
    m_hatButton->setTitleText(m_ownedHats[static_cast<std::size_t>(m_hatIndex)].name);
    m_hatButton->addClickEventListener([this](Scena::Ref*) { CreateHatCollectionPanel(); });
    m_mainPanel->addChild(m_hatButton);
}

void CharacterCustomizer::SetupColorArrows() {
    m_colorHeading = MakeHeading("Color");
    m_colorLeft = MakeArrow(false);
    m_colorRight = MakeArrow(true);
    m_colorIndex = KivoCharacterSaver::MyCharacter.colour;
    // With six costumes, a saved 5 shows "Bling", while a saved 9 logs a warning and becomes 0.
    // UpdateChar then writes that 0 to the record.
    if (m_colorIndex >= static_cast<int32_t>(colorStrings.size())) {
        Warn("Saved colour " + std::to_string(m_colorIndex) + " has no costume; shown as " +
             colorStrings.front());
        m_colorIndex = 0;
    }
    m_colorName =
        Scena::Label::createWithTTF(colorStrings[static_cast<std::size_t>(m_colorIndex)], kFont, 40);
    m_mainPanel->addChild(m_colorName);
    const auto choose = [this](int32_t index) {
        m_colorIndex = index;
        m_colorName->setString(colorStrings[static_cast<std::size_t>(index)]);
        UpdateChar();
    };
    const int32_t last = static_cast<int32_t>(colorStrings.size()) - 1;
    m_colorLeft->addClickEventListener(
        [this, choose](Scena::Ref*) { choose(std::max(m_colorIndex - 1, 0)); });
    m_colorRight->addClickEventListener(
        [this, choose, last](Scena::Ref*) { choose(std::min(m_colorIndex + 1, last)); });
}

void CharacterCustomizer::UpdateChar() {
    Zaro::Character& edited = KivoCharacterSaver::MyCharacter;
    // This is a copy, not a reference, so the old values survive the writes below and can be
    // compared with the new ones.
    const Zaro::Character before = edited;
    // The kind comes from characterStrings, which holds just kind 0, so the factory's Create does
    // not throw for it.
    edited.characterType = characterStrings[static_cast<std::size_t>(m_characterIndex)].first;
    edited.hat = m_ownedHats[static_cast<std::size_t>(m_hatIndex)].hat;
    edited.colour = static_cast<uint8_t>(m_colorIndex);
    if (edited.characterType != before.characterType && m_preview != nullptr) {
        Character2D* old = m_preview;
        // ForgetPreview clears m_preview, so the old pointer is kept aside to take the sprite out
        // of the panel. The null member then leads into the creation branch below.
        ForgetPreview();
        old->removeFromParent();
    }
    if (m_preview == nullptr) {
        m_preview = m_factory.Create(edited, m_unit, nullptr);
        if (m_preview != nullptr) {
            m_mainPanel->addChild(m_preview);
        }
        // A fresh preview is created from the edited record, so there is no difference left to
        // apply.
        return;
    }
    const bool hatChanged = edited.hat != before.hat;
    const bool colourChanged = edited.colour != before.colour;
    if (hatChanged) {
        m_preview->SetHat(edited.hat);
    }
    if (colourChanged) {
        m_preview->SetColor(static_cast<unsigned char>(m_colorIndex));
    }
    // The still pose is set after both changes, so it is applied once even when hat and colour
    // change together.
    if (hatChanged || colourChanged) {
        m_preview->SetStaticPose();
    }
}

void CharacterCustomizer::PlayRandomAction() {
    m_actionTimer = 0.0f;
    if (m_preview == nullptr) {
        return;
    }
    // Run and idle repeat forever, so without this they would go on beside the next pose.
    m_preview->stopAllActions();
    switch (Zavediduver::EasyRandom::RandInt(0, 2)) {
    case 0:
        // RepeatForever needs an ActionInterval. If the cast gives null, no run is started and the
        // preview stays still until the next pick.
        if (auto* run = dynamic_cast<Scena::ActionInterval*>(m_preview->CreateRunAnimation())) {
            m_preview->runAction(Scena::RepeatForever::create(run));
        }
        break;
    case 1:
        if (auto* idle = dynamic_cast<Scena::ActionInterval*>(m_preview->CreateIdleAnimation())) {
            m_preview->runAction(Scena::RepeatForever::create(idle));
        }
        break;
    default:
        m_preview->runAction(m_preview->CreateWinAnimation());
        break;
    }
}

void CharacterCustomizer::update(float dt) {
    if (m_preview == nullptr) {
        return;
    }
    m_actionTimer += dt;
    // The timer restarts from zero, so any excess is dropped: steps of 2 s reach 2, 4 and 6, the
    // third one triggers a new pose, and the extra second is not carried over.
    if (m_actionTimer > kPoseSeconds) {
        PlayRandomAction();
    }
}

void CharacterCustomizer::RemoveMainNode() {
    // The panel, and the preview in it, can outlive this call, so the preview is detached before
    // the panel goes.
    ForgetPreview();
    if (m_mainPanel != nullptr) {
        // The hat button that asked for this is a child of the panel and still running its
        // click: the panel lives until the frame ends.
        m_mainPanel->retain();
        m_mainPanel->autorelease();
        m_mainPanel->removeFromParent();
        // The arrows, labels and buttons belonged to the panel, so their member pointers must not
        // be used from here until CreateMainPanel sets them again. Layout takes the null panel as
        // its sign to return.
        m_mainPanel = nullptr;
    }
    m_hatIndex = 0;
    m_colorIndex = 0;
    m_characterIndex = 0;
    m_actionTimer = 0.0f;
    // Clearing the list leaves even index 0 invalid until SetupHatArrows fills it again.
    m_ownedHats.clear();
}

void CharacterCustomizer::CreateHatCollectionPanel() {
    HatCollectionPanel* panel =
        HatCollectionPanel::create(getContentSize(), m_collected.hats,
                                   m_ownedHats[static_cast<std::size_t>(m_hatIndex)].hat);
    // Nothing has been torn down yet, so on failure the main panel simply stays in use.
    if (panel == nullptr) {
        return;
    }
    addChild(panel);
    // The position and the selected hat are read from the main panel and the owned list, so both
    // uses come before RemoveMainNode clears them.
    panel->setPosition(m_mainPanel->getPosition());
    panel->SetOnHatSelectedCallback([this, panel](Zaro::Hat hat) {
        // The hat is stored first because CreateMainPanel finds its index by searching for the
        // record's hat.
        KivoCharacterSaver::MyCharacter.hat = hat;
        CreateMainPanel();
        // The callback belongs to the panel, so the panel is removed by an action on a later step
        // rather than destroyed during its own call.
        panel->runAction(Scena::RemoveSelf::create(true));
    });
    // Stops the pose timer while there is no preview; CreateMainPanel schedules it again.
    unscheduleUpdate();
    RemoveMainNode();
}

void CharacterCustomizer::Layout() {
    if (m_mainPanel == nullptr) {
        return;
    }
    // Content size ignores scale, so it is multiplied in: a 40 by 40 picture at 1.5 counts as 60
    // by 60.
    const Scena::Size drawn(m_characterLeft->getContentSize().width * m_characterLeft->getScaleX(),
                            m_characterLeft->getContentSize().height * m_characterLeft->getScaleY());
    const Scena::Vec2 half = Half(drawn);
    const auto height = [](const Scena::Node* node) { return node->getContentSize().height; };

    // Positions build on one another, so the order matters. With a 60 by 60 arrow, half is (30,
    // 30), this arrow sits at (530, 30), its partner at (980, 30) and the name between them at
    // (755, 30). The hat row starts at (30, 330) and the colour row 200 lower, at y = 130.
    m_characterLeft->setPosition(half + Scena::Vec2(500, 0));
    m_characterRight->setPosition(m_characterLeft->getPosition() + Scena::Vec2(450, 0));
    m_characterName->setPosition(m_characterLeft->getPosition() + Scena::Vec2(225, 0));
    m_characterHeading->setPosition(m_characterName->getPosition() +
                                    Scena::Vec2(0, height(m_characterName) / 2 + 40));
    if (m_preview != nullptr) {
        m_preview->setPosition(m_characterName->getPosition() + Scena::Vec2(0, 160));
        m_preview->setScale(1.25f);
    }
    m_hatLeft->setPosition(half + Scena::Vec2(0, 300));
    m_hatRight->setPosition(m_hatLeft->getPosition() + Scena::Vec2(450, 0));
    m_hatButton->setPosition(m_hatLeft->getPosition() + Scena::Vec2(225, 0));
    m_hatHeading->setPosition(m_hatButton->getPosition() +
                              Scena::Vec2(0, height(m_hatButton) / 2 + 40));
    m_colorLeft->setPosition(m_hatLeft->getPosition() + Scena::Vec2(0, -200));
    m_colorRight->setPosition(m_hatRight->getPosition() + Scena::Vec2(0, -200));
    m_colorName->setPosition(m_hatButton->getPosition() + Scena::Vec2(0, -200));
    m_colorHeading->setPosition(m_colorName->getPosition() +
                                Scena::Vec2(0, height(m_colorName) / 2 + 40));
    // In the same example the width is 980 + 30 = 1010. A title 80 high has its centre at y = 330
    // + 40 + 160 = 530, which makes the total height 570.
    const float width = m_characterRight->getPositionX() + drawn.width / 2;
    m_title->setPosition(width / 2, m_hatButton->getPositionY() + height(m_title) / 2 + 160);
    const Scena::Size size(width, m_title->getPositionY() + height(m_title) / 2);
    setContentSize(size);
    m_mainPanel->setContentSize(size);
    // The panel's anchor is its middle, copied from this node, so half the size, (505, 285) in the
    // example, makes it cover this node exactly.
    m_mainPanel->setPosition(Half(size));
}

void CharacterCustomizer::onExit() {
    Node::onExit();
    RLM::RemoveLayoutable(this);
    // UpdateChar has already put the choices in MyCharacter, so one save here covers whatever was
    // changed while the node was shown.
    KivoCharacterSaver::Save();
}
