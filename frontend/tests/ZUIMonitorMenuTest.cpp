/*
 * Checks the monitor-shaped menu that the pause, win and result screens are built on: its parts,
 * its optional buttons, its keys and touches, and its place in the layout registry. A fresh menu
 * is scaled, laid out and put in the scene before each fixture test, and callbacks leave their
 * names in a list, so a test compares what ran and in which order. Buttons can be replaced or
 * removed at run time, and the callback belongs to the button, which makes the order of icon and
 * callback calls matter. Keys act on release and go through a fixed order of fallbacks, with Enter
 * and Space held back while an action runs on the menu.
 */
#include "frontend/medals/ZUIMonitorMenu.h"

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Scene.h"
#include "frontend/tests/FrontendTestFixture.h"
#include "testsupport/engine/RenderTestFixture.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/layout/RLM.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace FrontendTesting {
namespace {

using Scena::KeyCode;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ZUIMonitorMenuTest : public FrontendTest {
protected:
    void SetUp() override {
        // The base class goes first because it provides the scene used below. A failed ASSERT in
        // SetUp makes the test framework skip the test body, so no test runs with a null menu.
        FrontendTest::SetUp();
        m_menu = ZUIMonitorMenu::create();
        ASSERT_NE(m_menu, nullptr);
        m_menu->setScale(RLM::GetStandardAssetScale());
        m_menu->Layout();
        m_scene->addChild(m_menu, 10);
    }
    std::function<void()> Note(const std::string& what) {
        // Holds the fixture and not the menu, so the callback still works after the menu has been
        // taken away.
        return [this, what] { m_pressed.push_back(what); };
    }
    void Release(KeyCode key) {
        input().keyPressed(key);
        input().keyReleased(key);
    }
    // A node's position is in its parent's units, so it is the parent that converts it. The node
    // must have a parent. Used to aim taps at buttons of the scaled menu.
    Scena::Vec2 WorldOf(const Scena::Node* node) const {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // Kept alive by the scene and not by the fixture. After removeFromParent it may be used as an
    // address to compare, but not to reach the menu.
    ZUIMonitorMenu* m_menu = nullptr;
    // Names of the callbacks in the order they ran.
    std::vector<std::string> m_pressed;
};

TEST_F(ZUIMonitorMenuTest, ItIsBuiltAsAMonitorWithItsPanelTitleAndThreeButtons) {
    EXPECT_TRUE(ShowsFrame(m_menu->GetMonitor(), "medal_screen_monitor.png"));
    EXPECT_TRUE(ShowsFrame(m_menu->GetSmallPanel(), "medal_screen_small_panel.png"));
    EXPECT_EQ(m_menu->getContentSize(), m_menu->GetMonitor()->getContentSize());
    EXPECT_EQ(m_menu->getAnchorPoint(), Scena::Vec2(0.5f, 0.5f));
    // The centre of a 1024 by 576 view is (512, 288); the menu stands 30 to the left of it and 70
    // below.
    EXPECT_EQ(m_menu->getPosition(), Scena::Vec2(482, 218)) << "the visible centre, moved";

    Scena::DrawNode* screen = m_menu->GetScreen();
    EXPECT_EQ(screen->getParent(), m_menu->GetMonitor());
    EXPECT_EQ(screen->getLocalZOrder(), -1) << "the monitor picture frames it";
    EXPECT_EQ(screen->getPosition(), Scena::Vec2(103.656f, 82.833f));
    EXPECT_EQ(m_menu->GetScreenCentre(), Scena::Vec2(747.2f, 412.7715f));
    ASSERT_FALSE(screen->getTriangles().empty());
    EXPECT_EQ(screen->getTriangles().front().color, (Scena::Color4B{240, 197, 153, 255}));
    EXPECT_EQ(m_menu->GetContentLayer(), nullptr);

    Scena::Label* title = m_menu->GetTitle();
    EXPECT_EQ(title->getString(), "Your Previous Best(s)");
    // The title already has a default text but stays hidden until a form of the menu shows it.
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(title->getParent(), m_menu->GetSmallPanel());
    EXPECT_EQ(title->getTextColor(), (Scena::Color4B{120, 69, 23, 255}));
    EXPECT_EQ(title->getRotation(), 3.5f);

    // The corner is the button's lower-left one before rotation. The position is the centre, so
    // half the size is added to it in the loop.
    const struct {
        const char* place;
        ZUICoreButton* button;
        const char* icon;
        Scena::Vec2 corner;
        float rotation;
    } buttons[] = {
        {"top", m_menu->GetTopButton(), "icon_retry.png", {1682.7f, 857.759f}, 7.0f},
        {"middle", m_menu->GetMiddleButton(), "icon_next.png", {1652.89f, 619.423f}, 11.0f},
        {"bottom", m_menu->GetBottomButton(), "icon_levels.png", {1630.96f, 369.316f}, 7.0f},
    };
    for (const auto& row : buttons) {
        SCOPED_TRACE(row.place);
        ASSERT_NE(row.button, nullptr);
        EXPECT_TRUE(ShowsFrame(row.button->GetIcon(), row.icon));
        const Scena::Size& size = row.button->getContentSize();
        EXPECT_EQ(row.button->getPosition(),
                  row.corner + Scena::Vec2(size.width / 2.0f, size.height / 2.0f));
        EXPECT_EQ(row.button->getRotation(), row.rotation);
        EXPECT_FALSE(row.button->GetCallback()) << "no action until one is set";
        // The dark rim behind the button, down and to the right.
        const auto& children = row.button->getChildren();
        // The rim's order of -1 puts it first among the children and draws it beneath the button's
        // face.
        ASSERT_FALSE(children.empty());
        auto* rim = dynamic_cast<Scena::Sprite*>(children.front());
        EXPECT_TRUE(ShowsFrame(rim, "core_button_outline.png"));
        EXPECT_EQ(rim->getLocalZOrder(), -1);
        EXPECT_EQ(rim->getColor(), (Scena::Color3B{48, 48, 48}));
        // 5 to the right of the button's centre and 5 below it, so that it shows along those two
        // edges.
        EXPECT_EQ(rim->getPosition(), Scena::Vec2(size.width / 2 + 5, size.height / 2 - 5));
    }
    // The left buttons do not exist until an icon is set for them, so callers must expect null.
    EXPECT_EQ(m_menu->GetLeftTopButton(), nullptr);
    EXPECT_EQ(m_menu->GetLeftBottomButton(), nullptr);
}

TEST_F(ZUIMonitorMenuTest, TheLeftButtonsComeWithTheirIconsAndTheLeftTopOneTakesAnOffset) {
    // The offset is added to the button's usual corner: (100, 719.423) with (10, -20) gives the
    // (110, 699.423) expected below. The left-bottom button is set without one.
    m_menu->SetLeftTopButtonIcon("icon_back.png", {10, -20});
    m_menu->SetLeftBottomButtonIcon("icon_credits.png");
    ZUICoreButton* leftTop = m_menu->GetLeftTopButton();
    ZUICoreButton* leftBottom = m_menu->GetLeftBottomButton();
    ASSERT_NE(leftTop, nullptr);
    ASSERT_NE(leftBottom, nullptr);
    // Taken from the left-top button and used for both, which also requires the two to be of equal
    // size.
    const Scena::Vec2 half(leftTop->getContentSize().width / 2,
                           leftTop->getContentSize().height / 2);
    EXPECT_EQ(leftTop->getPosition(), Scena::Vec2(110, 699.423f) + half);
    EXPECT_EQ(leftTop->getRotation(), -3.5f);
    EXPECT_EQ(leftBottom->getPosition(), Scena::Vec2(122, 469.423f) + half);
    EXPECT_EQ(leftBottom->getRotation(), -2.75f);
    EXPECT_TRUE(ShowsFrame(leftBottom->GetIcon(), "icon_credits.png"));
}

TEST_F(ZUIMonitorMenuTest, ANewIconMakesANewButtonWithoutTheOldOnesAction) {
    // Set before the icon on purpose. Changing an icon replaces the whole button and the callback
    // goes with the old one, so callers have to set the icon first and the callback after it.
    m_menu->SetMiddleButtonCallback(Note("settings"));
    // The old button may be freed by the change, so this pointer is used for comparing addresses
    // and never followed.
    ZUICoreButton* old = m_menu->GetMiddleButton();
    m_menu->SetMiddleButtonIcon("icon_settings.png");
    EXPECT_NE(m_menu->GetMiddleButton(), old);
    EXPECT_TRUE(ShowsFrame(m_menu->GetMiddleButton()->GetIcon(), "icon_settings.png"));
    const auto& children = m_menu->getChildren();
    EXPECT_EQ(std::count(children.begin(), children.end(), old), 0) << "the old one is gone";
    Release(KeyCode::Enter);
    EXPECT_TRUE(m_pressed.empty()) << "a middle button without an action answers nothing";
}

// Escape runs the Escape action and then the left-top button's; Enter and Space run the
// Return/Space action, else the middle button's, else the bottom button's, only when the
// menu itself is still.
TEST_F(ZUIMonitorMenuTest, KeysActOnReleaseByTheirTable) {
    // One bit for each choice, so a row can combine them: BottomAction | NoMiddle is 2 + 4 = 6. A
    // bit that is not set leaves the new menu as it was created.
    enum Setup : unsigned {
        MiddleAction = 1,
        BottomAction = 2,
        NoMiddle = 4,
        ReturnAction = 8,
        BackButton = 16,
        EscAction = 32,
        Moving = 64,
    };
    const struct {
        const char* name;
        unsigned setup;
        KeyCode key;
        std::vector<std::string> ran;
    } rows[] = {
        {"Enter runs the middle button", MiddleAction | BottomAction, KeyCode::Enter, {"middle"}},
        {"Space runs the middle button", MiddleAction, KeyCode::Space, {"middle"}},
        {"the Return action comes first", MiddleAction | ReturnAction, KeyCode::Enter, {"return"}},
        {"without a middle button the bottom one",
         BottomAction | NoMiddle,
         KeyCode::Enter,
         {"bottom"}},
        {"a middle button without action stops there", BottomAction, KeyCode::Space, {}},
        {"Enter waits while the menu moves",
         MiddleAction | ReturnAction | Moving,
         KeyCode::Enter,
         {}},
        {"Escape runs the back button", BackButton | MiddleAction, KeyCode::Escape, {"back"}},
        {"Escape runs its own action, then the back button",
         BackButton | EscAction,
         KeyCode::Escape,
         {"escape", "back"}},
        {"Escape with neither does nothing", MiddleAction | BottomAction, KeyCode::Escape, {}},
        {"Escape is not held back by a motion", BackButton | Moving, KeyCode::Escape, {"back"}},
        {"the device's back key is Escape", BackButton, KeyCode::Back, {"back"}},
        {"other keys do nothing", MiddleAction | BackButton | ReturnAction, KeyCode::Q, {}},
    };
    // One menu listens at a time.
    m_menu->removeFromParent();
    // Every row gets a new menu, so callbacks and removed buttons do not carry over to the next.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ZUIMonitorMenu* menu = ZUIMonitorMenu::create();
        m_scene->addChild(menu);
        if (row.setup & MiddleAction) {
            menu->SetMiddleButtonCallback(Note("middle"));
        }
        if (row.setup & BottomAction) {
            menu->SetBottomButtonCallback(Note("bottom"));
        }
        if (row.setup & NoMiddle) {
            menu->RemoveMiddleButton();
        }
        if (row.setup & ReturnAction) {
            menu->SetReturnSpaceCallback(Note("return"));
        }
        if (row.setup & BackButton) {
            // The icon call creates the button. The callback must follow, since without the button
            // it would be logged and dropped.
            menu->SetLeftTopButtonIcon("icon_back.png");
            menu->SetLeftTopButtonCallback(Note("back"));
        }
        if (row.setup & EscAction) {
            menu->SetESCCallback(Note("escape"));
        }
        // No frame is run in this test, so the move is still unfinished when the key is released.
        if (row.setup & Moving) {
            menu->runAction(Scena::MoveBy::create(0.5f, Scena::Vec2(0, -100)));
        }
        m_pressed.clear();
        // Press and release are sent apart to show that the press alone does nothing.
        input().keyPressed(row.key);
        EXPECT_TRUE(m_pressed.empty()) << "nothing on the press";
        input().keyReleased(row.key);
        EXPECT_EQ(m_pressed, row.ran);
        // A menu left in the scene would hear the next row's keys as well and add names to its
        // list.
        menu->removeFromParent();
    }
}

TEST_F(ZUIMonitorMenuTest, EnterActsOnceTheMenuHasStoppedMoving) {
    m_menu->SetReturnSpaceCallback(Note("resume"));
    m_menu->runAction(Scena::MoveBy::create(0.5f, Scena::Vec2(0, -100)));
    // Refused and not stored for later: the list still holds a single entry at the end, from the
    // second Enter.
    Release(KeyCode::Enter);
    EXPECT_TRUE(m_pressed.empty());
    // 11 steps of 0.05 s make 0.55 s, just past the 0.5 s move.
    runFrames(11, 0.05f);
    Release(KeyCode::Enter);
    EXPECT_THAT(m_pressed, ElementsAre("resume"));
}

TEST_F(ZUIMonitorMenuTest, AnActionMayCloseTheMenuFromAKey) {
    m_menu->SetLeftTopButtonIcon("icon_back.png");
    // This runs first and takes the menu out of the scene, possibly freeing it along with the
    // left-top button. The second callback must still run, so the key handler cannot read it from
    // the menu after the first one returns.
    m_menu->SetESCCallback([this] { m_menu->removeFromParent(); });
    m_menu->SetLeftTopButtonCallback(Note("back"));
    Release(KeyCode::Escape);
    EXPECT_THAT(m_pressed, ElementsAre("back")) << "both run, from copies";
}

TEST_F(ZUIMonitorMenuTest, SettersAndRemovalsOfAbsentButtonsAreLoggedAndIgnored) {
    m_menu->SetLeftTopButtonCallback(Note("back"));
    m_menu->SetLeftBottomButtonCallback(Note("credits"));
    // The first removal succeeds in silence and the second finds nothing and is logged. The middle
    // button is treated alike, so the eight calls here leave six messages.
    m_menu->RemoveTopButton();
    m_menu->RemoveTopButton();
    m_menu->SetTopButtonCallback(Note("retry"));
    m_menu->RemoveMiddleButton();
    m_menu->RemoveMiddleButton();
    m_menu->SetMiddleButtonCallback(Note("next"));
    EXPECT_EQ(m_menu->GetTopButton(), nullptr);
    EXPECT_EQ(m_menu->GetMiddleButton(), nullptr);
    EXPECT_EQ(m_menu->GetLeftTopButton(), nullptr);
    EXPECT_THAT(m_log, ElementsAre("monitor menu: no left-top button for a callback",
                                   "monitor menu: no left-bottom button for a callback",
                                   "monitor menu: no top button to remove",
                                   "monitor menu: no top button for a callback",
                                   "monitor menu: no middle button to remove",
                                   "monitor menu: no middle button for a callback"));
    // The callback refused above must not have been kept: Escape finds no left-top button and no
    // action of its own.
    Release(KeyCode::Escape);
    EXPECT_TRUE(m_pressed.empty());
}

TEST_F(ZUIMonitorMenuTest, ButtonsTakeTheirTouchesAndEverythingElseIsSwallowed) {
    // A button of the level beneath, where the menu covers it and where it does not.
    ZUICoreButton* covered =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_home.png");
    ZUICoreButton* aside =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_home.png");
    covered->SetCallback(Note("level"));
    aside->SetCallback(Note("level aside"));
    // The first button lies at the menu's own centre and the second near the right edge of the
    // view. Both have order 0, beneath the menu's 10.
    covered->setPosition(482, 218);
    aside->setPosition(1000, 560);
    m_scene->addChild(covered, 0);
    m_scene->addChild(aside, 0);
    m_menu->SetMiddleButtonCallback(Note("middle"));

    // The menu takes touches anywhere on the screen, so even the tap away from it does not reach
    // the button lying there. A level under an open menu thus gets none of these taps.
    input().tap(1, {482, 218});
    input().tap(2, {1000, 560});
    input().tap(3, WorldOf(m_menu->GetMiddleButton()));
    EXPECT_THAT(m_pressed, ElementsAre("middle"));
    // The covered button must not even have seen the start of the touch, which would leave it
    // looking pressed.
    EXPECT_FALSE(covered->IsPressed());
}

TEST_F(ZUIMonitorMenuTest, CustomNodesGoToTheScreensCentre) {
    Scena::Label* first = Scena::Label::createWithTTF("PAUSED", "fonts/riffic.ttf", 200);
    Scena::Label* second = Scena::Label::createWithTTF("SETTINGS", "fonts/riffic.ttf", 200);
    Scena::Label* third = Scena::Label::createWithTTF("AGAIN", "fonts/riffic.ttf", 200);
    m_menu->InitWithCustomNode(first, "Keep going!");
    EXPECT_EQ(first->getParent(), m_menu->GetScreen());
    EXPECT_EQ(first->getPosition(), Scena::Vec2(747.2f, 412.7715f));
    EXPECT_TRUE(m_menu->GetTitle()->isVisible());
    EXPECT_EQ(m_menu->GetTitle()->getString(), "Keep going!");
    // InitWithCustomNode also recolours the screen, from the (240, 197, 153) of a new menu. A
    // caller that wants another colour sets it afterwards.
    EXPECT_EQ(m_menu->GetScreen()->getTriangles().front().color,
              (Scena::Color4B{92, 209, 168, 255}));

    // The setter takes the current custom node off the screen before it shows the new one.
    m_menu->SetCustomNode(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), m_menu->GetScreen());
    EXPECT_EQ(m_menu->GetCustomNode(), second);

    // Unlike the setter, a second Init adds its node beside the one already there, so both are now
    // drawn at the centre.
    m_menu->InitWithCustomNode(third, "Ora ora ora!");
    EXPECT_EQ(second->getParent(), m_menu->GetScreen()) << "kept: only the setter replaces";
    EXPECT_EQ(third->getParent(), m_menu->GetScreen());
}

TEST_F(ZUIMonitorMenuTest, ItFollowsTheLayoutWhileInTheSceneAndNeverAfter) {
    ASSERT_NE(std::find(g_layoutables.begin(), g_layoutables.end(), m_menu), g_layoutables.end());
    // A change of resolution lays out the registered menus again. The view stays 576 high, so 1280
    // by 800 becomes 921.6 by 576, whose centre is (460.8, 288); the same 30 and 70 are then taken
    // off.
    RLM::SetResolution(1280, 800);
    EXPECT_NEAR(m_menu->getPositionX(), 460.8f - 30.0f, 0.001);
    EXPECT_NEAR(m_menu->getPositionY(), 288.0f - 70.0f, 0.001);
    m_menu->removeFromParent();
    // Compares the address without following it, as the menu may already be freed.
    EXPECT_EQ(std::find(g_layoutables.begin(), g_layoutables.end(), m_menu), g_layoutables.end());

    // A menu made and dropped without being shown leaves the registry too.
    ZUIMonitorMenu::create();
    // A frame of no length gives the engine the chance to let go of the menu that nobody kept.
    runFrames(1, 0.0f);
    // Goes back to 1024 by 576 and runs the layout once more. An entry left by a dropped menu
    // would be reached here through a dead pointer.
    RLM::SetResolution(1024, 576);
    EXPECT_TRUE(g_layoutables.empty());
}

// The online win panel as the play scene builds it: no top or middle button, the back
// button at the left and the bottom button, with a Return/Space action.
TEST_F(ZUIMonitorMenuTest, TheWinPanelAnswersItsKeysAndButtonsOnceItIsStill) {
    // The fixture's menu is taken out first so that it does not answer the keys or swallow the
    // taps meant for the win panel.
    m_menu->removeFromParent();
    ZUIMonitorMenu* win = ZUIMonitorMenu::create();
    win->InitWithCustomNode(Scena::Label::createWithTTF("YOU WIN!", "fonts/riffic.ttf", 250),
                            ZUIMonitorMenu::RandomMessages[0]);
    // Replaces the colour that InitWithCustomNode has just set, so it has to come after it. The
    // alpha of 225 lets a little of the scene show through.
    win->SetMonitorBackgroundColor({92, 209, 168, 225});
    win->RemoveTopButton();
    win->RemoveMiddleButton();
    win->SetLeftTopButtonIcon("icon_back.png");
    win->SetLeftTopButtonCallback(Note("lobby"));
    win->SetBottomButtonCallback(Note("menu"));
    win->SetReturnSpaceCallback(Note("continue"));
    win->setScale(RLM::GetStandardAssetScale());
    win->Layout();
    m_scene->addChild(win);
    // Slid in from above, as the scene shows it.
    win->setPositionY(win->getPositionY() + 600);
    win->runAction(Scena::MoveBy::create(0.5f, Scena::Vec2(0, -600)));
    // Sent while the panel still slides, so it adds nothing to the list.
    Release(KeyCode::Space);
    // 12 steps of 0.05 s are 0.6 s, enough for the 0.5 s slide to end. The taps below also need
    // this, because they read the buttons' final positions.
    runFrames(12, 0.05f);
    Release(KeyCode::Space);
    Release(KeyCode::Escape);
    input().tap(1, WorldOf(win->GetBottomButton()));
    input().tap(2, WorldOf(win->GetLeftTopButton()));
    // In order: the second Space, Escape through the back button, the tap on the bottom button and
    // the tap on the back button.
    EXPECT_THAT(m_pressed, ElementsAre("continue", "lobby", "menu", "lobby"));
    EXPECT_TRUE(m_log.empty());
}

TEST(ZUIMonitorMenuMessages, ThePauseTitlesAreTheEightTexts) {
    // The order matters as well as the words, because callers pick a text by its index; 6, for
    // instance, is "Keep going!".
    EXPECT_THAT(ZUIMonitorMenu::RandomMessages,
                ElementsAre("3 rights make 1 left", "Don't give up!", "No monkey business",
                            "Yo, what up?", "Booyakasha!", "1337 h4x0r", "Keep going!",
                            "Ora ora ora!"));
}

class ZUIMonitorMenuPicture : public FrontendRenderTest {};

// The story scene's pause menu as it builds it, drawn over a level-coloured background.
TEST_F(ZUIMonitorMenuPicture, ThePauseMenuOverALevel) {
    m_scene->addChild(Scena::LayerColor::create({30, 30, 40, 255}));
    ZUIMonitorMenu* menu = ZUIMonitorMenu::create();
    menu->setScale(RLM::GetStandardAssetScale());
    Scena::Label* paused = Scena::Label::createWithTTF("PAUSED", "fonts/riffic.ttf", 250);
    // A fixed index in place of a random one, so that the picture is the same on every run.
    menu->InitWithCustomNode(paused, ZUIMonitorMenu::RandomMessages[6]);
    menu->SetMonitorBackgroundColor({92, 209, 168, 225});
    menu->SetMiddleButtonIcon("icon_settings.png");
    menu->SetLeftTopButtonIcon("icon_back.png");
    menu->SetLeftBottomButtonIcon("icon_credits.png");
    // Called by hand after the scale and the buttons are set, before the menu enters the scene.
    menu->Layout();
    m_scene->addChild(menu);
    // One frame without time passing, so that the scene is brought up to date and nothing has
    // moved when it is drawn.
    runFrames(1, 0.0f);

    const Scena::Image frame = Draw();
    Keep(frame, "monitor_menu_pause");
    using Scena::Testing::near;
    using Scena::Testing::pixelAt;
    // Inside the screen, away from the text: the screen's colour over the background.
    const Scena::Vec2 screenTop = menu->GetScreen()->convertToWorldSpace({1000, 700});
    // The screen's alpha of 225 is about 0.88, so red is 92 x 0.88 + 30 x 0.12, about 85. Green
    // and blue come to 188 and 153 in the same way over the ground's 30 and 40.
    EXPECT_TRUE(near(pixelAt(frame, screenTop), {85, 188, 153, 255}, 8));
    // The middle of the word: a white letter stroke or the screen, never the background.
    const Scena::Color4B middle =
        pixelAt(frame, menu->GetScreen()->convertToWorldSpace({747, 412}));
    // Whether this point falls on a letter or between two depends on the font, so the check just
    // rules out the bare background, which would mean a hole in the screen.
    EXPECT_FALSE(near(middle, {30, 30, 40, 255}, 8));
    // Outside the menu the level shows.
    EXPECT_TRUE(near(pixelAt(frame, {1015, 10}), {30, 30, 40, 255}, 2));
    // A button face is grey over its rim.
    const Scena::Vec2 bottom =
        menu->convertToWorldSpace(menu->GetBottomButton()->getPosition() + Scena::Vec2(0, 55));
    // The point lies 55 units above the button's centre in the menu's own units, on the face and
    // not on the rim, which is nearly black and shows at the lower right.
    EXPECT_TRUE(near(pixelAt(frame, bottom), {176, 176, 176, 255}, 20));
}

} // namespace
} // namespace FrontendTesting
