/*
 * Drives the widgets the way a player would: touches and typed text go in through the event
 * dispatcher, and the tests read back state, events and the draw list. The fixture registers
 * frames with fixed sizes in the shared cache and runs a scene; a widget has to be in that scene
 * to receive touches. Positions in the tests follow from those sizes and from the anchors, so
 * changing a frame's size moves the expected numbers. Time passes only where a test runs the
 * director's main loop.
 */
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawList.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "testsupport/engine/SceneTestFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"

#include <gmock/gmock.h>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;

class Widgets : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Only names and sizes count, no picture is read. The 100 by 40 button and the 200 wide
        // bar set the touch points used below.
        SpriteFrameCache::getInstance().addSpriteFramesWithManifest(
            "btn_n.png 100 40\nbtn_p.png 100 40\nbtn_d.png 100 40\n"
            "box.png 30 30\nbox_p.png 30 30\ncross.png 20 20\nbox_d.png 30 30\ncross_d.png 20 20\n"
            "bar.png 200 10\nball.png 16 16\nball_p.png 18 18\nfill.png 200 10\n",
            "ui.png");
        m_scene = runScene();
    }
    EventDispatcher& input() { return director().getEventDispatcher(); }

    Scene* m_scene = nullptr;
};

TEST_F(Widgets, AButtonShowsItsStateAndClicksOnAnEndInside) {
    Button* button = Button::create("btn_n.png", "btn_p.png", "btn_d.png");
    button->setPosition(200, 100);
    button->setPressedActionEnabled(true);
    m_scene->addChild(button);
    int clicks = 0;
    button->addClickEventListener([&](Ref*) { ++clicks; });
    EXPECT_EQ(button->getContentSize(), Size(100, 40));

    // Centred at (200, 100), the button covers 150 to 250 by 80 to 120, so this point is inside
    // and (400, 400) is not.
    input().touchBegan(1, Vec2(210, 105));
    EXPECT_EQ(button->getShownFrame(), "btn_p.png");
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f) << "pressed zoom";
    input().touchEnded(1, Vec2(210, 105));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->getScale(), 1.0f);

    input().touchBegan(1, Vec2(210, 105));
    // Leaving the button takes back the pressed look while the touch is still down; the end
    // outside then does not click.
    input().touchMoved(1, Vec2(400, 400));
    EXPECT_EQ(button->getShownFrame(), "btn_n.png") << "off the button";
    input().touchEnded(1, Vec2(400, 400));
    EXPECT_EQ(clicks, 1) << "ended outside";

    button->setEnabled(false);
    EXPECT_EQ(button->getShownFrame(), "btn_d.png");
    input().tap(1, Vec2(210, 105));
    // Enabled again, so that the hidden scene is the one reason left for the second tap to be
    // ignored.
    button->setEnabled(true);
    m_scene->setVisible(false);
    input().tap(1, Vec2(210, 105));
    EXPECT_EQ(clicks, 1) << "disabled or hidden buttons take no touch";
}

TEST_F(Widgets, ATitleOnlyButtonTakesItsTitlesSizeAndCanBeMirrored) {
    Button* button = Button::create();
    button->setTitleFontName("fonts/riffic.ttf");
    button->setTitleFontSize(40);
    button->setTitleText("PLAY");
    // Without a frame the title alone sets the size, so the button can be touched where its text
    // is.
    EXPECT_EQ(button->getContentSize(), Size(80, 50));
    EXPECT_EQ(button->getTitleText(), "PLAY");
    Button* framed = Button::create("btn_n.png");
    framed->setFlippedX(true);
    EXPECT_TRUE(framed->isFlippedX());
    // Mirroring is a flag of its own. Code that reads or animates the scale does not see a changed
    // sign.
    EXPECT_EQ(framed->getScaleX(), 1.0f) << "mirrored without a negative scale";
}

TEST_F(Widgets, ACheckBoxTogglesOnClicksOnly) {
    CheckBox* box =
        CheckBox::create("box.png", "box_p.png", "cross.png", "box_d.png", "cross_d.png");
    box->setPosition(50, 50);
    m_scene->addChild(box);
    std::vector<CheckBox::EventType> events;
    box->addEventListener([&](Ref*, CheckBox::EventType type) { events.push_back(type); });
    // The box is now selected, so the first tap clears it and the second sets it again, which
    // gives the order of events below.
    box->setSelected(true);
    EXPECT_TRUE(events.empty()) << "setting the state does not call back";
    input().tap(1, Vec2(50, 50));
    input().tap(1, Vec2(50, 50));
    EXPECT_THAT(events,
                ElementsAre(CheckBox::EventType::Unselected, CheckBox::EventType::Selected));
    EXPECT_TRUE(box->isSelected());
}

TEST_F(Widgets, ASliderClampsItsPercentAndFollowsTheDrag) {
    Slider* slider = Slider::create();
    slider->loadBarTexture("bar.png");
    slider->loadSlidBallTextures("ball.png", "ball_p.png");
    slider->loadProgressBarTexture("fill.png");
    slider->setPosition(300, 100);
    m_scene->addChild(slider);
    // Values outside 0 to 100 are held to the nearer end: 150 becomes 100 and -5 becomes 0.
    for (const auto& [asked, kept] : {std::pair{150, 100}, {-5, 0}, {42, 42}}) {
        slider->setPercent(asked);
        EXPECT_EQ(slider->getPercent(), kept) << asked;
    }
    // Listening starts after the calls above, so the list holds changes made by the touch alone.
    std::vector<int> seen;
    slider->addEventListener([&](Ref*, Slider::EventType type) {
        if (type == Slider::EventType::PercentChanged) {
            seen.push_back(slider->getPercent());
        }
    });
    // The bar is 200 wide and centred at 300, so it runs from 200 to 400. A touch at 250 is 50 of
    // 200 along, which is 25 percent.
    input().touchBegan(1, Vec2(250, 100));
    EXPECT_EQ(slider->getSlidBall()->getSpriteFrame()->getName(), "ball_p.png");
    input().touchMoved(1, Vec2(1000, 100));
    input().touchEnded(1, Vec2(1000, 100));
    // Two entries for three touch calls: the press and the move changed the percent, the release
    // did not.
    EXPECT_THAT(seen, ElementsAre(25, 100)) << "dragged past the end it stops at 100";
}

TEST_F(Widgets, ATextFieldTakesTypedTextUpToItsMaximumLength) {
    TextField* field = TextField::create("Instance #", "fonts/riffic.ttf", 80);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(8);
    field->setCursorEnabled(true);
    field->setPosition(500, 300);
    m_scene->addChild(field);
    // While the field is empty, what is drawn is the placeholder.
    EXPECT_EQ(field->getRenderer()->getString(), "Instance #");

    input().tap(1, Vec2(500, 300));
    EXPECT_TRUE(field->isAttached());
    input().insertText("1234");
    // Four characters are in already, so `5678` fills the field and the rest of the text is
    // dropped; the text is cut and not refused as a whole.
    input().insertText("5678\xC3\xA9xyz");
    EXPECT_EQ(field->getString(), "12345678") << "stops at eight characters";
    input().deleteBackward();
    // One character in two bytes. The field then holds 8 characters in 9 bytes, which a limit
    // counted in bytes would not allow.
    input().insertText("\xC3\xA9");
    EXPECT_EQ(field->getString(), "1234567\xC3\xA9") << "characters, not bytes";
    // The cursor is part of the drawn text and not of the string that the game reads.
    EXPECT_EQ(field->getRenderer()->getString(), "1234567\xC3\xA9|");

    input().tap(1, Vec2(5, 5));
    EXPECT_FALSE(field->isAttached()) << "a tap elsewhere takes the keyboard away";
    input().insertText("lost");
    EXPECT_EQ(field->getString(), "1234567\xC3\xA9");
}

// The platform shows its keyboard while a field has it, once however the fields hand it on.
TEST_F(Widgets, ATextFieldStartsAndStopsThePlatformsTextInput) {
    std::vector<bool> hook;
    input().setTextInputHook([&hook](bool active) { hook.push_back(active); });
    TextField* name = TextField::create("name", "", 20);
    TextField* password = TextField::create("password", "", 20);
    name->setPosition(200, 300);
    password->setPosition(600, 300);
    m_scene->addChild(name);
    m_scene->addChild(password);
    input().tap(1, Vec2(200, 300));
    // The keyboard passes from one field to the other without an off and on in between, so the
    // hook still has its single entry.
    password->attachWithIME();
    EXPECT_EQ(hook, (std::vector<bool>{true}));
    input().tap(1, Vec2(5, 5));
    EXPECT_EQ(hook, (std::vector<bool>{true, false}));
    password->attachWithIME();
    // Leaving the scene while attached must end the input, or the keyboard would stay up for a
    // field that is gone.
    password->removeFromParent();
    EXPECT_EQ(hook, (std::vector<bool>{true, false, true, false})) << "a field leaving detaches";
    // The hook refers to a local list, so it has to be removed before the list goes.
    input().setTextInputHook(nullptr);
}

TEST_F(Widgets, AScrollViewHoldsItsChildrenInItsContainerAndScrollsOverTime) {
    ScrollView* view = ScrollView::create();
    view->setContentSize(Size(200, 100));
    view->setInnerContainerSize(Size(200, 500));
    view->setAnchorPoint(Vec2(0, 0));
    m_scene->addChild(view);
    Node* item = Node::create();
    view->addChild(item);
    EXPECT_EQ(item->getParent(), view->getInnerContainer());
    // The container is 500 high in a view of 100. Its y runs from 100 - 500 = -400, where the top
    // shows, to 0, where the bottom shows.
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -400.0f) << "starts at the top";
    int moves = 0;
    view->addEventListener([&](Ref*, ScrollView::EventType type) {
        // The comparison counts as 1 or 0, so other events leave the number as it is.
        moves += type == ScrollView::EventType::ContainerMoved;
    });

    // Half of the 400 to scroll is 200, so y goes from -400 to -200. Half the time gives -300, an
    // even pace; `false` asks for no easing.
    view->scrollToPercentVertical(50.0f, 0.2f, false);
    director().mainLoop(0.1f);
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), -300.0f);
    director().mainLoop(0.1f);
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), -200.0f);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 50.0f);
    EXPECT_EQ(moves, 2);

    input().touchBegan(1, Vec2(100, 50));
    // A drag of 950 upwards from -200 would lead to 750, but the container stops at 0 and opens no
    // gap.
    input().touchMoved(1, Vec2(100, 1000));
    input().touchEnded(1, Vec2(100, 1000));
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), 0.0f) << "dragged to the bottom end";
    view->jumpToTop();
    EXPECT_EQ(view->getScrolledPercentVertical(), 0.0f);
    view->jumpToBottom();
    EXPECT_EQ(view->getScrolledPercentVertical(), 100.0f);

    // The child added earlier is a plain node that draws nothing, so this sprite is the one item
    // expected in the list.
    view->addChild(Sprite::createWithSpriteFrameName("box.png"));
    const DrawList list = buildDrawList(*m_scene);
    ASSERT_EQ(list.clips.size(), 1u);
    EXPECT_EQ(list.clips[0].rect, Rect(0, 0, 200, 100)) << "the view clips its container";
    ASSERT_EQ(list.items.size(), 1u);
    // An index into the list of clips, which ties the sprite to the view's rectangle.
    EXPECT_EQ(list.items[0].clip, 0);
}

// A button built on the plain widget as game buttons are: its own listener, which does not
// swallow and lets every touch pass while the button is disabled.
class OwnListenerButton : public Widget {
public:
    static OwnListenerButton* create() { return createObject<OwnListenerButton>(); }
    bool init() override {
        if (!Widget::init()) {
            return false;
        }
        setContentSize(Size(100, 40));
        auto* listener = EventListenerTouchOneByOne::create();
        // Returning false means the touch is not taken and goes on to what lies under, which is
        // how a disabled button lets it through.
        listener->onTouchBegan = [this](Touch* touch) {
            return buttonEnabled && hitTest(touch->location);
        };
        // Tied to this node, so the listener's turn follows the node's place in the scene.
        getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }

    bool buttonEnabled = true;
};

TEST_F(Widgets, PlainWidgetsAndLayoutsLetTouchesPassToWhatLiesUnder) {
    Node* under = Node::create();
    // Drawn behind the widgets added later, so the touch comes to this node after them.
    m_scene->addChild(under, -1);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    int heard = 0;
    // Counts first and then returns true, by way of the comma operator.
    listener->onTouchBegan = [&heard](Touch*) { return ++heard, true; };
    input().addEventListenerWithSceneGraphPriority(listener, under);

    OwnListenerButton* button = OwnListenerButton::create();
    button->buttonEnabled = false;
    Layout* layout = Layout::create();
    layout->setContentSize(Size(100, 40));
    layout->setBackGroundColorEnabled(true);
    struct Row {
        const char* name;
        Widget* widget;
    };
    for (const Row& row :
         {Row{"a disabled widget button", button}, Row{"a plain layout", layout}}) {
        row.widget->setPosition(200, 100);
        m_scene->addChild(row.widget);
        const int before = heard;
        EXPECT_FALSE(row.widget->isTouchEnabled()) << row.name;
        // The middle of the 100 by 40 widget in its own space. Converting it hits the centre of
        // both rows, although one is anchored at its centre and the other at its corner.
        input().tap(1, row.widget->convertToWorldSpace(Vec2(50, 20)));
        EXPECT_EQ(heard, before + 1) << row.name;
        // Taken out again, so the next row is tested with no other widget in the way.
        row.widget->removeFromParent();
    }

    // The counterpart to the rows above: these are made to be touched and have it enabled from the
    // start.
    Widget* interactive[] = {Button::create("btn_n.png"),
                             CheckBox::create("box.png", "", "cross.png", "", ""), Slider::create(),
                             TextField::create("name", "", 20), ScrollView::create()};
    for (Widget* widget : interactive) {
        EXPECT_TRUE(widget->isTouchEnabled()) << widget->getTypeName();
    }
}

// Layouts and scroll views are placed by their lower-left corners; the other widgets by their
// centres.
TEST_F(Widgets, LayoutsAndScrollViewsAreAnchoredAtTheirLowerLeftCorners) {
    struct Row {
        Widget* widget;
        Vec2 anchor;
    };
    const Row rows[] = {{Layout::create(), Vec2(0, 0)},
                        {ScrollView::create(), Vec2(0, 0)},
                        {Button::create("btn_n.png"), Vec2(0.5f, 0.5f)}};
    for (const Row& row : rows) {
        EXPECT_EQ(row.widget->getAnchorPoint(), row.anchor) << row.widget->getTypeName();
    }
    ScrollView* view = ScrollView::create();
    view->setContentSize(Size(1780, 460));
    view->setPosition(50, 0);
    // With the corner as anchor the box starts at the position itself. An anchor at the centre
    // would put its left edge at 50 - 890 = -840.
    EXPECT_EQ(view->getBoundingBox(), Rect(50, 0, 1780, 460));
}

TEST_F(Widgets, AVerticalLayoutStacksFromTheTop) {
    Layout* layout = Layout::create();
    layout->setContentSize(Size(100, 100));
    layout->setLayoutType(Layout::Type::Vertical);
    layout->setBackGroundColorEnabled(true);
    Node* a = Node::create();
    a->setContentSize(Size(40, 30));
    Sprite* b = Sprite::createWithSpriteFrameName("box.png");
    layout->addChild(a);
    layout->addChild(b);
    // The first child is centred, (100 - 40) / 2 = 30, and its top touches the layout's top: 100 -
    // 30 = 70. A plain node is placed by its lower-left corner.
    EXPECT_EQ(a->getPosition(), Vec2(30, 70));
    // The sprite hangs below the first child, from 70 down to 40. It is placed by its centre, so
    // its position is (50, 55).
    EXPECT_EQ(b->getPosition(), Vec2(50, 55));

    layout->setBackGroundColor({10, 20, 30});
    layout->setBackGroundColorOpacity(128);
    // The plain node has nothing to draw. The background has to come first in the list, or it
    // would cover the sprite.
    const DrawList list = buildDrawList(*layout);
    ASSERT_EQ(list.items.size(), 2u) << "the background, then the sprite";
    EXPECT_EQ(list.items[0].kind, DrawItem::Kind::ColorLayer);
    EXPECT_EQ(list.items[0].color, (Color3B{10, 20, 30}));
    EXPECT_EQ(list.items[0].opacity, 128);
}

} // namespace
} // namespace Scena::Testing
