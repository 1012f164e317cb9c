/*
 * Checks the outlined button with an uneven face, and the combo box built from such buttons. The
 * button tests read the face polygon and the colours of its triangles directly, without drawing,
 * and follow hover, press, active and disabled states through the event dispatcher. The combo box
 * tests tap the box and its entries and watch which entry is active, which ones take touches and
 * whose action runs. The two halves are linked by one rule: an active button skips its action and
 * runs its UI callback alone, and the entry selected in the box is the active one.
 */
#include "ui/buttons/ZUIButtonWidget.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Widget.h"
#include "foundation/utilities/EasyRandom.h"
#include "ui/tests/UITestFixture.h"
#include "ui/widgets/ZUIComboBox.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace UITesting {
namespace {

using ::testing::ElementsAre;

// Differs from all the fill colours expected below, so an outline triangle cannot pass for a fill.
const Scena::Color4B kOutline{20, 200, 220, 255};

Scena::Label* Text(const std::string& text) {
    return Scena::Label::createWithTTF(text, "fonts/boogaloo.ttf", 40);
}

// The fill of the face as drawn now, or none when the face is hidden.
std::optional<Scena::Color4B> Fill(const ZUIButtonWidget& button) {
    // A hidden face is one without triangles. The fill's triangles come first and the outline's
    // last, so front() gives the fill, and the test of the looks reads the outline from back().
    const auto& triangles = button.GetFace()->getTriangles();
    if (triangles.empty()) {
        return std::nullopt;
    }
    return triangles.front().color;
}

class ZUIButtonWidgetTest : public UITest {
protected:
    ZUIButtonWidget* Place(const std::string& text, const Scena::Vec2& at) {
        ZUIButtonWidget* button = ZUIButtonWidget::create(Text(text), kOutline);
        // Without a width the button has no face polygon, and the looks would have nothing to
        // fill.
        button->SetWidth(160);
        button->setPosition(at);
        m_scene->addChild(button);
        return button;
    }
};

TEST_F(ZUIButtonWidgetTest, EachFaceIsItsOwnUnevenQuadrilateralAroundTheContent) {
    // The corner offsets are random. A fixed seed makes them the same in every run, so the
    // comparison of the two polygons below cannot fail by chance.
    Zavediduver::EasyRandom::Seed(38);
    ZUIButtonWidget* first = ZUIButtonWidget::create(Text("EU"), kOutline);
    ZUIButtonWidget* second = ZUIButtonWidget::create(Text("EU"), kOutline);
    const Scena::Size label = first->GetContent()->getContentSize();
    // Before a width is set, the size is the label's plus 6 on each side, which is also the
    // largest offset a corner may get below.
    EXPECT_EQ(first->getContentSize(), Scena::Size(label.width + 12, label.height + 12));
    EXPECT_TRUE(first->GetFacePolygon().empty()) << "no face before a width";

    for (ZUIButtonWidget* button : {first, second}) {
        button->SetWidth(200);
    }
    EXPECT_NE(first->GetFacePolygon(), second->GetFacePolygon());
    for (ZUIButtonWidget* button : {first, second}) {
        const std::vector<Scena::Vec2>& p = button->GetFacePolygon();
        ASSERT_EQ(p.size(), 4u);
        // Corners are measured from the centre, in the order lower left, upper left, upper right,
        // lower right. For a width of 200 the plain box runs from -100 to 100, so p[0].x has to
        // land between -106 and -103.
        const float w = 100, h = label.height / 2;
        // How far each coordinate moved from the plain box, outwards positive.
        const float moved[8] = {-w - p[0].x, p[0].y + h, -w - p[1].x, p[1].y - h,
                                p[2].x - w,  p[2].y - h, p[3].x - w,  -h - p[3].y};
        for (float offset : moved) {
            EXPECT_GE(offset, 3.0f);
            EXPECT_LE(offset, 6.0f);
        }
        // The width is the longer of the bottom and top edges, the height the longer of the left
        // and right ones. With offsets of 3 to 6 at both ends, a width of 200 gives a content
        // width between 206 and 212.
        EXPECT_FLOAT_EQ(button->getContentSize().width, std::max(p[3].x - p[0].x, p[2].x - p[1].x));
        EXPECT_FLOAT_EQ(button->getContentSize().height,
                        std::max(p[1].y - p[0].y, p[2].y - p[3].y));
        EXPECT_EQ(
            button->GetContent()->getPosition(),
            Scena::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    }
    // A width of 10 is less than the text needs, so the label's own width is used and the right
    // corner still lies at least 3 beyond it.
    first->SetWidth(10);
    EXPECT_GE(first->GetFacePolygon()[2].x, label.width / 2 + 3) << "never narrower than the text";
}

TEST_F(ZUIButtonWidgetTest, TheLooksFillTheFaceOutlinedInTheButtonsColour) {
    ZUIButtonWidget* button = Place("EUROPE", {400, 300});
    struct Row {
        const char* name;
        void (ZUIButtonWidget::*look)();
        std::optional<Scena::Color4B> fill;
    };
    const Row rows[] = {
        {"normal, not active: hidden", &ZUIButtonWidget::SetButtonFaceNormal, std::nullopt},
        {"hover: orange", &ZUIButtonWidget::SetButtonFaceHover, Scena::Color4B{255, 128, 0, 255}},
        {"clicked: yellow", &ZUIButtonWidget::SetButtonFaceClicked,
         Scena::Color4B{255, 255, 0, 255}},
        {"disabled: hidden", &ZUIButtonWidget::SetButtonFaceDisabled, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        (button->*row.look)();
        EXPECT_EQ(Fill(*button), row.fill);
        // A hidden face has no triangles, and back() on an empty vector is undefined.
        if (row.fill) {
            EXPECT_EQ(button->GetFace()->getTriangles().back().color, kOutline);
        }
    }
    // Becoming active redraws the face at once: the row before left it hidden, and no look is set
    // in between.
    button->SetButtonActive();
    EXPECT_EQ(Fill(*button), (Scena::Color4B{102, 102, 102, 255})) << "active: grey";
}

TEST_F(ZUIButtonWidgetTest, TheMouseHoversItAndAPressShowsYellow) {
    ZUIButtonWidget* button = Place("EUROPE", {400, 300});
    input().mouseMove({400, 300});
    EXPECT_TRUE(button->IsHovered());
    EXPECT_EQ(Fill(*button), (Scena::Color4B{255, 128, 0, 255}));
    input().touchBegan(1, {400, 300});
    EXPECT_EQ(Fill(*button), (Scena::Color4B{255, 255, 0, 255}));
    // The mouse leaves during the press, and the hover state stays as it was. The same move is
    // repeated after the release, and then it counts.
    input().mouseMove({900, 300});
    EXPECT_TRUE(button->IsHovered()) << "not while pressed";
    input().touchEnded(1, {400, 300});
    input().mouseMove({900, 300});
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(Fill(*button), std::nullopt);
}

TEST_F(ZUIButtonWidgetTest, AnActiveButtonRunsOnlyItsUICallbackAndADisabledOneLetsTouchesPass) {
    std::vector<std::string> journal;
    int behind = 0;
    auto* listener = Scena::EventListenerTouchOneByOne::create();
    // Counts the touch and returns false, so the listener never claims one and cannot disturb the
    // button.
    listener->onTouchBegan = [&behind](Scena::Touch*) { return ++behind, false; };
    // At priority 1 it comes after the listeners of the nodes, so it hears a touch when the button
    // lets it pass.
    input().addEventListenerWithFixedPriority(listener, 1);
    ZUIButtonWidget* button = Place("EUROPE", {400, 300});
    button->SetCallback([&journal] { journal.push_back("action"); });
    button->SetUICallback([&journal] { journal.push_back("ui"); });

    input().tap(1, {400, 300});
    EXPECT_THAT(journal, ElementsAre("action", "ui"));
    EXPECT_EQ(behind, 1) << "a fresh button does not swallow";

    // Enable() makes the button swallow touches, which a fresh one does not do although it runs
    // its callbacks. Being active then drops the action from the journal and leaves the UI
    // callback.
    button->Enable();
    button->SetButtonActive();
    input().tap(1, {400, 300});
    EXPECT_THAT(journal, ElementsAre("action", "ui", "ui"));
    EXPECT_EQ(behind, 1) << "an enabled one swallows";

    // Disabling also ends the active state. The touch now passes through, so the count behind goes
    // from 1 to 2.
    button->Disable();
    EXPECT_FALSE(button->IsActive());
    input().tap(1, {400, 300});
    EXPECT_THAT(journal, ElementsAre("action", "ui", "ui"));
    EXPECT_EQ(behind, 2);
}

class ZUIComboBoxTest : public UITest {
protected:
    void SetUp() override {
        // The base class has to run first, since it provides the scene that the box is added to.
        UITest::SetUp();
        for (const char* region : {"EUROPE", "AMERICA", "ASIA"}) {
            ZUIButtonWidget* entry = ZUIButtonWidget::create(Text(region), kOutline);
            // The pointer is captured by value and points to a string literal, so it stays valid
            // after the loop.
            entry->SetCallback([this, region] { m_chosen.push_back(region); });
            m_entries.push_back(entry);
        }
        m_box = ZUIComboBox::create(m_entries);
        m_box->setPosition(kBoxCentre);
        m_scene->addChild(m_box);
    }
    // Where an entry's centre is on screen.
    Scena::Vec2 CentreOf(int index) const {
        const ZUIButtonWidget* entry = m_entries[static_cast<std::size_t>(index)];
        const Scena::Size& size = entry->getContentSize();
        return entry->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // An entry is shown when its centre is level with the box's and it is the one active entry.
    // Just the height is compared.
    void ExpectShownInTheBox(int index) {
        EXPECT_EQ(m_box->GetSelectedIndex(), index);
        EXPECT_NEAR(CentreOf(index).y, kBoxCentre.y, 1e-3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(m_entries[std::size_t(i)]->IsActive(), i == index) << i;
        }
    }

    const Scena::Vec2 kBoxCentre{500, 300};
    std::vector<ZUIButtonWidget*> m_entries;
    ZUIComboBox* m_box = nullptr;
    std::vector<std::string> m_chosen;
};

TEST_F(ZUIComboBoxTest, ClosedItShowsTheFirstEntryInABoxAroundIt) {
    EXPECT_FALSE(m_box->IsOpen());
    EXPECT_TRUE(m_box->GetClipper()->isClippingEnabled());
    ExpectShownInTheBox(0);
    float width = 0, tallest = 0;
    for (const ZUIButtonWidget* entry : m_entries) {
        width = std::max(width, entry->GetContent()->getContentSize().width + 12);
        tallest = std::max(tallest, entry->GetContent()->getContentSize().height + 12);
        // The width is the largest so far, not the final one, so an entry is compared with its own
        // label and those before it.
        EXPECT_GE(entry->getContentSize().width, width - 12) << "one width for every face";
    }
    // The box adds 25 to the widest entry and 6 to the tallest. The clipping region is the same
    // rectangle around the origin, so it starts at minus half of each.
    EXPECT_EQ(m_box->getContentSize(), Scena::Size(width + 25, tallest + 6));
    EXPECT_EQ(m_box->GetClipper()->getClippingRegion(),
              Scena::Rect(-(width + 25) / 2, -(tallest + 6) / 2, width + 25, tallest + 6));
    EXPECT_TRUE(m_entries[0]->IsButtonEnabled());
    EXPECT_FALSE(m_entries[1]->IsButtonEnabled());
    EXPECT_EQ(Fill(*m_entries[0]), (Scena::Color4B{102, 102, 102, 255}));
    EXPECT_FALSE(m_box->GetList()->isBackGroundColorEnabled());
}

TEST_F(ZUIComboBoxTest, TappingTheClosedBoxOpensItAndTappingTheSelectedEntryClosesIt) {
    // The tap lands on the selected entry, whose action would add "EUROPE" to the list if opening
    // ran it.
    input().tap(1, kBoxCentre);
    EXPECT_TRUE(m_box->IsOpen());
    EXPECT_TRUE(m_chosen.empty()) << "opening runs no entry's action";
    EXPECT_TRUE(m_box->GetList()->isBackGroundColorEnabled());
    EXPECT_EQ(m_box->GetList()->getBackGroundColor(), (Scena::Color3B{51, 51, 51}));
    for (const ZUIButtonWidget* entry : m_entries) {
        EXPECT_TRUE(entry->IsButtonEnabled());
    }
    // The selected entry is active, so this second tap runs no action either and just closes the
    // list.
    input().tap(1, kBoxCentre);
    EXPECT_FALSE(m_box->IsOpen());
    EXPECT_TRUE(m_chosen.empty());
    ExpectShownInTheBox(0);
}

TEST_F(ZUIComboBoxTest, ChoosingAnEntryFromTheOpenListRunsItsActionOnceAndShowsItClosed) {
    input().tap(1, kBoxCentre);
    // The entry's centre is taken after opening, because its place on screen depends on the state
    // of the box.
    input().tap(1, CentreOf(2));
    EXPECT_THAT(m_chosen, ElementsAre("ASIA"));
    EXPECT_FALSE(m_box->IsOpen());
    ExpectShownInTheBox(2);
    EXPECT_FALSE(m_entries[0]->IsButtonEnabled());

    // Read again after the choice, since showing another entry moves the list.
    const Scena::Vec2 whereAmericaWas = CentreOf(1);
    input().tap(1, whereAmericaWas);
    EXPECT_THAT(m_chosen, ElementsAre("ASIA")) << "closed, the others take no touch";
}

TEST_F(ZUIComboBoxTest, AnIndexOutsideTheEntriesChangesNothing) {
    // Starting from the middle entry makes a wrongly clamped index visible: it would end at 0 or
    // 2. The values tried are one past the last index, one further out and one below zero.
    m_box->SetSelectedIndex(1);
    for (int index : {5, 3, -1}) {
        m_box->SetSelectedIndex(index);
        ExpectShownInTheBox(1);
    }
    EXPECT_EQ(ZUIComboBox::create({}), nullptr) << "a box needs an entry";
}

} // namespace
} // namespace UITesting
