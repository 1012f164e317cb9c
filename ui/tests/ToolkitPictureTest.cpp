/*
 * Builds one scene with a sample of each toolkit widget, brings them into chosen states through
 * real input, and compares the rendered frame with a stored picture. The order is construction,
 * then input, then frames for the animations, and the popup last. Anything random or still moving
 * would make the comparison unstable, so the seed is fixed and the time steps are constant.
 */
#include "app/ZUISettings.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Scene.h"
#include "foundation/utilities/EasyRandom.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/buttons/ZUIButtonWidget.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUISkewedRectButton.h"
#include "ui/controls/ZUIControlOverlay.h"
#include "ui/controls/ZUIJoystickOverlay.h"
#include "ui/platform/TextHelper.h"
#include "ui/tests/UITestFixture.h"
#include "ui/widgets/DrawNodeEx.h"
#include "ui/widgets/ScrollViewEx.h"
#include "ui/widgets/ZUIComboBox.h"
#include "ui/widgets/ZUIPopup.h"

#include <gmock/gmock.h>
#include <string>

namespace UITesting {
namespace {

using Scena::Testing::matchesGolden;
using Scena::Testing::near;
using Scena::Testing::pixelAt;

Scena::Label* Text(const std::string& text, float size) {
    return Scena::Label::createWithTTF(text, "fonts/boogaloo.ttf", size);
}

class ToolkitPicture : public UIRenderTest {};

// One frame with one of each widget, as the README shows it: the folded control picker in the
// top-left corner with the joystick chosen, icon buttons of both styles (one hovered), a
// skewed map entry, an open combo box, the joystick held with the action button down, a
// tinted draw node, a text-field plate, a scroll view and a popup shown in a small scene.
TEST_F(ToolkitPicture, OneOfEachWidget) {
    // The text-field plate below takes random corners, so the seed must be set before it is made.
    // Another random draw in between would change its shape and with it the picture.
    Zavediduver::EasyRandom::Seed(38);
    m_scene->addChild(Scena::LayerColor::create({40, 48, 64, 255}));

    GlobalSettings.enableTouchControls = true;
    ZUIControlOverlay* picker = ZUIControlOverlay::create();
    picker->setScale(0.4f);
    // The picker and the joystick use order 10 to lie above the widgets added without one.
    m_scene->addChild(picker, 10);

    ZUICoreButton* hovered = nullptr;
    const std::pair<ZUICoreButtonType, const char*> icons[] = {
        {ZUICoreButtonType::Standard, "icon_back.png"},
        {ZUICoreButtonType::Standard, "icon_home.png"},
        {ZUICoreButtonType::Monitor, "icon_settings.png"}};
    float x = 210;
    for (const auto& [type, icon] : icons) {
        ZUICoreButton* button = ZUICoreButton::create(g_coreButtons.at(type), icon);
        button->setScale(0.5f);
        button->setPosition(x, 490);
        m_scene->addChild(button);
        // Keeps the first button only, the one the mouse is moved onto later.
        hovered = hovered == nullptr ? button : hovered;
        x += 100;
    }

    ZUISkewedRectButton* entry =
        ZUISkewedRectButton::create(g_skewedButtons.at(ZUISkewedRectButtonTypes::MapEntry));
    Scena::Label* map = Text("BLANK ROOM", 48);
    map->setColor({45, 45, 45});
    // Given in the entry's own units, before its scale of 0.45 applies.
    map->setPosition(200, 120);
    entry->AddSurfaceElement(map);
    entry->setScale(0.45f);
    entry->setPosition(620, 480);
    m_scene->addChild(entry);

    // White names on faces outlined in the panel's colour, as the network settings make them.
    std::vector<ZUIButtonWidget*> regions;
    for (const char* region : {"EUROPE", "AMERICA", "ASIA"}) {
        regions.push_back(ZUIButtonWidget::create(Text(region, 30), {147, 58, 120, 255}));
    }
    ZUIComboBox* combo = ZUIComboBox::create(regions);
    combo->setPosition(890, 500);
    m_scene->addChild(combo);

    ZUIJoystickOverlay* joystick = ZUIJoystickOverlay::create();
    joystick->setScale(0.4f);
    m_scene->addChild(joystick, 10);

    DrawNodeEx* tinted = DrawNodeEx::create();
    // The red fill will show as green because the tint replaces it. The alpha of 0.5 stays and
    // lets the background through.
    tinted->drawPolygon({{0, 0}, {20, 90}, {110, 100}, {100, 10}}, {1, 0, 0, 0.5f}, 3,
                        {1, 1, 1, 1});
    tinted->setColor({0, 255, 0});
    tinted->setPosition(330, 60);
    m_scene->addChild(tinted);

    Scena::DrawNode* plate = TextHelper::CreateTextFieldBackground();
    Scena::Label* nickname = Text("Vivav", 110);
    nickname->setColor({45, 45, 45});
    nickname->setPosition(420, 95);
    plate->addChild(nickname);
    plate->setScale(0.3f);
    plate->setPosition(620, 330);
    m_scene->addChild(plate);

    ScrollViewEx* list = ScrollViewEx::create();
    list->setContentSize({150, 200});
    list->setInnerContainerSize({150, 420});
    for (int floor = 0; floor < 10; ++floor) {
        Scena::Label* line = Text("Floor " + std::to_string(floor), 30);
        // Ten lines, 40 apart, run from 400 down to 40 and so fit the inner height of 420. The
        // view shows only 200 of that, which leaves room to scroll.
        line->setPosition(75, 400 - floor * 40);
        list->addChild(line);
    }
    list->getInnerContainer()->setBackGroundColorEnabled(true);
    list->getInnerContainer()->setBackGroundColor({70, 80, 100});
    list->setPosition(850, 40);
    m_scene->addChild(list);

    // A frame of no duration is run before the first input, so the new widgets get a frame without
    // any animation moving on.
    runFrames(1, 0.0f);
    // The button is a direct child of the scene, so its position can serve as the pointer's
    // position without conversion.
    input().mouseMove(hovered->getPosition());
    input().tap(1, {890, 500});
    // Neither finger is lifted before the picture is taken: finger 1 holds the joystick and finger
    // 2 the action button. The move that follows pulls the stick 45 right and 20 up.
    input().touchesBegan({{1, {130, 130}}, {2, {250, 110}}});
    input().touchMoved(1, {175, 150});
    picker->Minimize();
    GlobalSettings.enableJoystick = true;
    // Half a second in fixed steps lets the folding, opening and pressing play out.
    runFrames(10, 0.05f);
    list->jumpToPercentVertical(30);

    // Last: while it is up the popup takes every touch.
    Scena::Scene* small = Scena::Scene::create();
    small->setScale(0.2f);
    small->setPosition(490, 60);
    m_scene->addChild(small);
    Scena::Label* lost = Scena::Label::createWithTTF("Connection lost", "fonts/riffic.ttf", 90);
    // The middle of a 1024 x 576 area in the small scene's own units, not those of the main scene.
    lost->setPosition(512, 288);
    ZUIPopup::CreateSimplePopup(lost, nullptr, small);

    // Gives the popup 0.15 s on screen before the frame is drawn.
    runFrames(3, 0.05f);

    const Scena::Image frame = Draw();
    // Half of the background (40, 48, 64) is (20, 24, 32), and half of full green adds about 127,
    // which gives (20, 151, 32). This names the cause if the tint breaks, where the picture
    // comparison only reports a difference.
    EXPECT_TRUE(near(pixelAt(frame, tinted->convertToWorldSpace({60, 50})), {20, 151, 32, 255}, 6))
        << "half green over the background";
    EXPECT_TRUE(matchesGolden(frame, "toolkit_widgets", 8, "ui/tests/golden/"));
}

} // namespace
} // namespace UITesting
