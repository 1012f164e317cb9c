/*
 * Draws the bar beside the floor buttons in one of three forms: mode toggles, locked slots with a
 * hint, or details of a shared session. init picks the form once, and the matching Build method
 * creates its nodes without placing them. Layout does all the placing and redraws the shapes, so
 * it can run again whenever the screen size changes. Which member nodes exist depends on m_form,
 * so code that touches them checks the form or the pointer first. Toggles write straight to the
 * progression and save it.
 */
#include "frontend/screens/elevator/ZUIElevatorSideBar.h"

#include "app/AudioEngineEx.h"
#include "app/SceneHop.h"
#include "app/SinglePlayerDataKivoFileProcessor.h"
#include "core/session/progression/LevelProgressionManager.h"
#include "core/session/scores/ScoreKeeperID.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "frontend/screens/elevator/ElevatorDrawing.h"
#include "frontend/screens/elevator/ZUIElevatorToggleButton.h"
#include "frontend/screens/road/ZUISceneCreator.h"
#include "online/GameSession.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"
#include "ui/layout/RLM.h"

#include <string>
#include <vector>

namespace {

const char* const kFont = "fonts/riffic.ttf";
constexpr float kFloorSize = 180.0f;
constexpr Scena::Color4B kFloorColour{41, 104, 104, 255};
constexpr Scena::Color3B kNumberBackground{239, 240, 240};
constexpr Scena::Color3B kBarColour{110, 177, 161};
constexpr Scena::Color3B kLockedStripes{124, 124, 124};
constexpr Scena::Color3B kSessionStripes{41, 104, 104};
constexpr Scena::Color3B kSlotShadow{71, 71, 71};
constexpr Scena::Color3B kSlotCircle{214, 214, 214};
constexpr float kBorder = 5.0f;
constexpr float kTitleSize = 60.0f;
constexpr float kPasswordSize = 40.0f;
const char* const kHintText = "BEAT\nSTORY\nMODE\nTO\nUNLOCK\nCHALLENGE\nMODES!";
// Stands in the session form's value labels until SetSessionInfo fills them.
const char* const kUnsetValue = "1337";
const char* const kBell = "sound/elevator_panel/bell.mp3";
const char* const kChime = "sound/elevator_panel/transit_chime.mp3";
constexpr SceneHop kHomeHop{SceneHop::Kind::FromBottom, 0.4f};

// Floor 0 reads "L", and floor 12 reads "12".
std::string FloorText(int floor) {
    return floor == 0 ? "L" : std::to_string(floor);
}

void DrawFilled(Scena::DrawNode& node, const std::vector<Scena::Vec2>& points,
                const Scena::Color3B& colour) {
    node.drawPolygon(points, ElevatorColour(colour), kBorder, ElevatorColour(colour));
}

// The three stripes behind the mode slots, scaled in x only, as the bar is.
void DrawStripes(Scena::DrawNode& node, float s, const Scena::Color3B& colour) {
    DrawFilled(
        node,
        {{0.0f, 253.333f}, {0.0f, 505.001f}, {s * 420.577f, 518.666f}, {s * 407.656f, 277.248f}},
        colour);
    DrawFilled(
        node,
        {{0.0f, 548.0f}, {0.0f, 809.333f}, {s * 442.413f, 783.268f}, {s * 422.034f, 554.332f}},
        colour);
    DrawFilled(
        node,
        {{0.0f, 847.65f}, {0.0f, 1089.63f}, {s * 467.159f, 1081.65f}, {s * 443.141f, 818.666f}},
        colour);
}

// Turns a row's lower left corner into the centre position of a node. The bounding box includes
// the scale, so Layout must set the scale first: a 200 by 100 node at scale 0.5 gives (50, 25).
Scena::Vec2 HalfBox(const Scena::Node& node) {
    const Scena::Size size = node.getBoundingBox().size;
    return {size.width / 2.0f, size.height / 2.0f};
}

void GoHome() {
    ReplaceRunningScene(ZUISceneCreator::CreateStoryScene(), kHomeHop, "story panel");
}

} // namespace

// In the bar's own space, from the foot of the lowest stripe at y 253.333 to the top of the
// highest at 1089.63 (253.333 + 836.297).
const Scena::Rect ZUIElevatorSideBar::kHintArea{0.0f, 253.333f, 420.577f, 836.297f};

ZUIElevatorSideBar* ZUIElevatorSideBar::create(Zaro::LevelProgressionManager& progression,
                                               Type type) {
    return Scena::createObject<ZUIElevatorSideBar>(progression, type);
}

ZUIElevatorSideBar::~ZUIElevatorSideBar() {
    RLM::RemoveLayoutable(this);
}

// The form is chosen here and not looked at again, so modes unlocked later show only in a newly
// created bar. m_progression has to be set before the build, because AddToggle reads it.
bool ZUIElevatorSideBar::init(Zaro::LevelProgressionManager& progression, Type type) {
    if (!Node::init()) {
        return false;
    }
    m_progression = &progression;
    m_type = type;
    PreloadAudio();
    bool built = true;
    if (type == Type::Session) {
        built = BuildSession();
    } else if (type == Type::SinglePlayer) {
        built = progression.AreModesUnlocked() ? BuildFull() : BuildCollapsed();
    }
    if (!built) {
        return false;
    }
    RLM::AddLayoutable(this);
    Layout();
    return true;
}

void ZUIElevatorSideBar::onExit() {
    Node::onExit();
    RLM::RemoveLayoutable(this);
}

// Loads both sounds ahead, so the first floor change doesn't have to load one at the moment it
// plays.
void ZUIElevatorSideBar::PreloadAudio() {
    AudioEngineEx::Preload(kChime);
    AudioEngineEx::Preload(kBell);
}

// Expects m_form to be set already, as the form decides which number background is loaded. Nothing
// is added to the bar until all four nodes exist. The shape goes in first so that the rest draws
// over it.
bool ZUIElevatorSideBar::BuildCommon() {
    m_barShape = Scena::DrawNode::create(2.0f);
    m_numberBackground = Scena::Sprite::createWithSpriteFrameName(
        m_form == Form::Full ? "ele_number_background_large.png" : "ele_number_background.png");
    m_homeButton =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_home.png");
    m_floorLabel = Scena::Label::createWithTTF("00", kFont, kFloorSize);
    if (m_barShape == nullptr || m_numberBackground == nullptr || m_homeButton == nullptr ||
        m_floorLabel == nullptr) {
        return false;
    }
    addChild(m_barShape);
    addChild(m_numberBackground);
    m_numberBackground->setColor(kNumberBackground);
    addChild(m_homeButton);
    m_floorLabel->setTextColor(kFloorColour);
    // The label is a child of the background, not of the bar. It takes its scale from the
    // background and is left out of Layout's loop over the bar's direct children.
    m_numberBackground->addChild(m_floorLabel);
    return true;
}

// The row selects the button's look and the keeper selects the score keeper it switches. The two
// numberings differ: BuildFull pairs row 0 with keeper 1, row 1 with 2 and row 2 with 3. Returns
// null if the button can't be created, which makes BuildFull fail.
ZUIElevatorToggleButton* ZUIElevatorSideBar::AddToggle(int row, uint8_t keeper) {
    ZUIElevatorToggleButton* toggle = ZUIElevatorToggleButton::create(
        g_elevatorToggleButtons.at(static_cast<ZUIElevatorToggleButtonType>(row)));
    if (toggle == nullptr) {
        return nullptr;
    }
    addChild(toggle);
    const auto id = static_cast<Zaro::ScoreKeeperID>(keeper);
    // The stored state is shown before the callback is attached, so restoring it neither switches
    // a score keeper nor saves.
    if (m_progression->IsScoreKeeperOn(id)) {
        toggle->SetButtonFaceToggled();
    }
    toggle->SetCallback([this, id](bool on) {
        if (on) {
            m_progression->TurnOnScoreKeeper(id);
        } else {
            m_progression->TurnOffScoreKeeper(id);
        }
        // Runs whether the toggle went on or off. Lives that have run out are refilled before the
        // listener is told, so the floor buttons refresh from the new count.
        if (id == Zaro::ScoreKeeperID::LimitedLives) {
            if (m_progression->GetSinglePlayerData().lives == 0) {
                m_progression->ResetLimitedLives();
            }
            if (m_limitedLivesCallback) {
                m_limitedLivesCallback();
            }
        }
        // Saved at once: a game killed in the background keeps the player's choice.
        SinglePlayerDataKivoFileProcessor::Save(*m_progression);
    });
    return toggle;
}

bool ZUIElevatorSideBar::BuildFull() {
    m_form = Form::Full;
    if (!BuildCommon()) {
        return false;
    }
    m_homeButton->SetCallback(GoHome);
    m_limitedLivesToggle = AddToggle(2, 3);
    m_timeAttackToggle = AddToggle(1, 2);
    m_timerToggle = AddToggle(0, 1);
    return m_limitedLivesToggle != nullptr && m_timeAttackToggle != nullptr &&
           m_timerToggle != nullptr;
}

// Shown until the modes are unlocked. Three locked slots take the place of the toggles, and the
// hint stays hidden until the pointer or a touch reaches the slot area.
bool ZUIElevatorSideBar::BuildCollapsed() {
    m_form = Form::Collapsed;
    if (!BuildCommon()) {
        return false;
    }
    m_homeButton->SetCallback(GoHome);
    m_lockedShape = Scena::DrawNode::create(2.0f);
    if (m_lockedShape == nullptr) {
        return false;
    }
    addChild(m_lockedShape);
    for (std::size_t i = 0; i < 3; ++i) {
        m_slotShadows[i] = Scena::Sprite::createWithSpriteFrameName("ele_button_circle_center.png");
        m_slotCircles[i] = Scena::Sprite::createWithSpriteFrameName("ele_button_circle_center.png");
        m_slotLocks[i] = Scena::Sprite::createWithSpriteFrameName("ele_lock.png");
        if (m_slotShadows[i] == nullptr || m_slotCircles[i] == nullptr ||
            m_slotLocks[i] == nullptr) {
            return false;
        }
        m_slotShadows[i]->setColor(kSlotShadow);
        m_slotCircles[i]->setColor(kSlotCircle);
        // The order of adding sets the depth: shadow at the back, then the circle, then the lock
        // on top.
        addChild(m_slotShadows[i]);
        addChild(m_slotCircles[i]);
        addChild(m_slotLocks[i]);
    }
    m_hint = Scena::Label::createWithTTF(kHintText, kFont, kTitleSize);
    auto* mouse = Scena::EventListenerMouse::create();
    auto* touch = Scena::EventListenerTouchOneByOne::create();
    if (m_hint == nullptr || mouse == nullptr || touch == nullptr) {
        return false;
    }
    m_hint->setVisible(false);
    m_hint->setLineSpacing(20.0f);
    m_hint->enableOutline({0, 0, 0, 255}, 5);
    m_hint->setAdditionalKerning(4.0f);
    m_hint->setHorizontalAlignment(Scena::TextHAlignment::Center);
    addChild(m_hint);
    m_hint->setRotation(-5.0f);
    // The mouse's world location (y up, as touches) is what node spaces take.
    mouse->onMouseMove = [this](Scena::MouseEvent* event) { OnMouseMove(event->location); };
    // Touches are observed and not consumed, so the home button and other nodes can still receive
    // them.
    touch->setSwallowTouches(false);
    touch->onTouchBegan = [this](Scena::Touch* t) { return OnTouchBegan(t->location); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(mouse, this);
    getEventDispatcher().addEventListenerWithSceneGraphPriority(touch, this);
    return true;
}

// Sets no home button callback, unlike the other two forms, so the owner has to supply one through
// SetHomeButtonCallback.
bool ZUIElevatorSideBar::BuildSession() {
    m_form = Form::Session;
    if (!BuildCommon()) {
        return false;
    }
    m_numberTitle = Scena::Label::createWithTTF("Building#", kFont, kTitleSize);
    m_passwordTitle = Scena::Label::createWithTTF("Password", kFont, kTitleSize);
    m_participantTitle = Scena::Label::createWithTTF("PARTicipants", kFont, kTitleSize);
    m_numberValue = Scena::Label::createWithTTF(kUnsetValue, kFont, kTitleSize);
    m_passwordValue = Scena::Label::createWithTTF(kUnsetValue, kFont, kPasswordSize);
    m_participantValue = Scena::Label::createWithTTF(kUnsetValue, kFont, kTitleSize);
    for (Scena::Label* label : {m_numberTitle, m_passwordTitle, m_participantTitle, m_numberValue,
                                m_passwordValue, m_participantValue}) {
        if (label == nullptr) {
            return false;
        }
        addChild(label);
    }
    return true;
}

// Widths and x positions mostly scale with s, while row heights are largely fixed numbers. Every
// position is computed afresh from the current screen size, so repeated calls don't add up.
void ZUIElevatorSideBar::Layout() {
    if (m_form == Form::None) {
        return;
    }
    const float s = RLM::GetStandardScaleRatio(1.0f);
    const float h = RLM::GetStandardScaledVisibleSize().height;
    const float w = s * (m_form == Form::Full ? kFullWidth : kNarrowWidth);
    // Scaling comes first because the HalfBox calls below measure scaled bounding boxes.
    for (Scena::Node* child : getChildren()) {
        child->setScale(s);
    }
    // The points drawn below already contain s, so the shape itself must stay at scale 1. At s 0.5
    // the corner at 446 is drawn at 223, and the loop's scale would halve it again to 111.5 and
    // shrink the height too.
    m_barShape->setScale(1.0f);
    // A draw node keeps what was drawn before, so the old outline has to go before the new one is
    // added.
    m_barShape->clear();
    const Scena::Size& background = m_numberBackground->getContentSize();
    if (m_form == Form::Full) {
        DrawFilled(*m_barShape, {{0.0f, 0.0f}, {0.0f, h}, {w, h}, {s * 710.768f, 0.0f}},
                   kBarColour);
        m_numberBackground->setPosition(w / 2.0f, h - (background.height / 2.0f + 50.0f));
        // The outer rows move towards the middle one as the buttons shrink. At s 1 the rows start
        // at 252, 548 and 818.666. At s 0.8 the shift is 50, giving 302, 548 and 768.666.
        m_limitedLivesToggle->setPosition(HalfBox(*m_limitedLivesToggle) +
                                          Scena::Vec2(0.0f, (1.0f - s) * 250.0f + 252.0f));
        m_timeAttackToggle->setPosition(HalfBox(*m_timeAttackToggle) + Scena::Vec2(0.0f, 548.0f));
        m_timerToggle->setPosition(HalfBox(*m_timerToggle) +
                                   Scena::Vec2(0.0f, 818.666f - (1.0f - s) * 250.0f));
    } else {
        DrawFilled(*m_barShape, {{0.0f, 0.0f}, {0.0f, h}, {s * 446.0f, h}, {s * 373.0f, 0.0f}},
                   kBarColour);
    }
    if (m_form == Form::Collapsed) {
        // Uses the scaled height, which keeps the background's top edge 50 below the top of the
        // screen at any scale.
        m_numberBackground->setPosition(
            w / 2.0f, h - (m_numberBackground->getBoundingBox().size.height / 2.0f + 50.0f));
        m_lockedShape->setScale(1.0f);
        m_lockedShape->clear();
        DrawStripes(*m_lockedShape, s, kLockedStripes);
        // Lower left corners of the slots, from bottom to top. HalfBox moves each circle from its
        // corner to its centre.
        const std::array<Scena::Vec2, 3> slots{
            {{s * 122.565f, 297.333f}, {s * 122.565f, 582.0f}, {s * 122.565f, 862.0f}}};
        for (std::size_t i = 0; i < slots.size(); ++i) {
            m_slotCircles[i]->setPosition(HalfBox(*m_slotCircles[i]) + slots[i]);
            m_slotShadows[i]->setPosition(m_slotCircles[i]->getPosition() +
                                          Scena::Vec2(15.0f, -15.0f));
            m_slotLocks[i]->setPosition(m_slotCircles[i]->getPosition());
        }
        m_hint->setPosition(slots[1] + Scena::Vec2(s * 90.0f, s * 90.0f));
    }
    if (m_form == Form::Session) {
        // Drawn into the bar's own shape after its polygon, so the stripes lie over the bar and
        // are cleared along with it.
        DrawStripes(*m_barShape, s, kSessionStripes);
        m_numberBackground->setPosition(w / 2.0f, h - (background.height / 2.0f + 50.0f));
        const float x = w / 2.0f - 15.0f;
        m_numberTitle->setPosition(x, 962.0f);
        m_passwordTitle->setPosition(x, 682.0f);
        m_participantTitle->setPosition(x, 397.333f);
        const std::array<std::pair<Scena::Label*, Scena::Label*>, 3> pairs{
            {{m_numberTitle, m_numberValue},
             {m_passwordTitle, m_passwordValue},
             {m_participantTitle, m_participantValue}}};
        for (const auto& [title, value] : pairs) {
            // Centres each value under its title with a gap of 10 between their unscaled heights.
            // A title 70 high and a value 50 high are 35 + 25 + 10 = 70 apart, so the title at 962
            // has its value at 892.
            value->setPosition(title->getPositionX(),
                               title->getPositionY() -
                                   (title->getContentSize().height / 2.0f +
                                    value->getContentSize().height / 2.0f + 10.0f));
        }
    }
    // The label's position is in the background's own unscaled space, hence the content size and
    // not the bounding box.
    const Scena::Size& box = m_numberBackground->getContentSize();
    m_floorLabel->setPosition(box.width / 2.0f, box.height / 2.0f - 30.0f);
    m_homeButton->setPosition(w / 2.0f - 30.0f,
                              m_homeButton->getContentSize().height / 2.0f + 50.0f);
    // ZUIElevatorPanel reads this size to place the bar by its centre and to work out the width
    // left for the buttons.
    setContentSize({w, h});
    setAnchorPoint({0.5f, 0.5f});
}

// Sets the floor at once and without sound. The recorded floor is what SetFloorNumberWithAnimation
// later compares against.
void ZUIElevatorSideBar::SetFloorNumber(int floor) {
    m_floorLabel->setString(FloorText(floor));
    m_displayedFloor = floor;
}

// The text changes immediately, while the sound follows after kChimeDelay. With floor 5 displayed,
// choosing 5 plays the bell, and choosing 7 plays the chime and then records 7. The comparison is
// made at the call, not when the sound plays.
void ZUIElevatorSideBar::SetFloorNumberWithAnimation(int floor) {
    m_floorLabel->setString(FloorText(floor));
    const bool same = floor == m_displayedFloor;
    runAction(Scena::Sequence::create(
        {Scena::DelayTime::create(kChimeDelay), Scena::CallFunc::create([this, floor, same] {
             AudioEngineEx::Get().PlayEffect(same ? kBell : kChime, 1.0f, 1.0f);
             if (!same) {
                 m_displayedFloor = floor;
             }
         })}));
}

void ZUIElevatorSideBar::SetSessionInfo(const ZaroLobby::GameSession& session) {
    // The value labels exist only in the session form, so session data is ignored in the others.
    if (m_form != Form::Session) {
        return;
    }
    m_numberValue->setString(std::to_string(session.number));
    // The title is set in both branches, so a later call can switch between the two wordings. At
    // most kPasswordShown characters of the password are displayed.
    if (!session.password.empty()) {
        m_passwordTitle->setString("Password");
        m_passwordValue->setString(session.password.substr(0, kPasswordShown));
    } else {
        m_passwordTitle->setString("No password");
        m_passwordValue->setString("");
    }
    m_participantValue->setString(std::to_string(session.members.size()));
}

// Replaces the current action, including the return to the story scene that the single player
// forms set.
void ZUIElevatorSideBar::SetHomeButtonCallback(std::function<void()> callback) {
    m_homeButton->SetCallback(std::move(callback));
}

void ZUIElevatorSideBar::SetLimitedLivesToggleCallback(std::function<void()> callback) {
    m_limitedLivesCallback = std::move(callback);
}

// Each move sets the hint from the pointer's position alone, overriding whatever a touch last
// toggled.
void ZUIElevatorSideBar::OnMouseMove(const Scena::Vec2& location) {
    if (m_hint != nullptr) {
        m_hint->setVisible(kHintArea.containsPoint(convertToNodeSpace(location)));
    }
}

// Returns true for touches outside the area as well. A touch inside flips the hint, so a second
// one hides it again.
bool ZUIElevatorSideBar::OnTouchBegan(const Scena::Vec2& location) {
    if (m_hint != nullptr && kHintArea.containsPoint(convertToNodeSpace(location))) {
        ToggleUnlockTextVisibility();
    }
    return true;
}

void ZUIElevatorSideBar::ToggleUnlockTextVisibility() {
    if (m_hint != nullptr) {
        m_hint->setVisible(!m_hint->isVisible());
    }
}
