/*
 * Opens a message popup over a scene with one button and checks how it pops in, takes input and
 * closes. The button and the popup's close callback write into one journal, so a check on it
 * covers order, duplicates and touches that slipped through. Tests step time with runFrames(), so
 * they can look at the popup half way through an animation.
 */
#include "ui/widgets/ZUIPopup.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/tests/UITestFixture.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace UITesting {
namespace {

using ::testing::ElementsAre;

class ZUIPopupTest : public UITest {
protected:
    // A button under the popup, a message on it, and a journal of what happened.
    void SetUp() override {
        UITest::SetUp();
        m_button =
            ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_back.png");
        m_button->setPosition(kUnder);
        m_button->SetCallback([this] { m_journal.push_back("button"); });
        m_scene->addChild(m_button);
        m_message = Scena::Label::createWithTTF("Connection lost", "fonts/riffic.ttf", 40);
        m_message->setPosition(512, 288);
        // Held here, so that it can be asked for its parent after the popup is gone.
        m_message->retain();
    }
    void TearDown() override {
        m_message->release();
        UITest::TearDown();
    }
    void Open(bool withCallback = true) {
        std::function<void()> onClose;
        if (withCallback) {
            // Reads m_layer when it runs, not when it is made: Open() fills that field after
            // CreateSimplePopup() has returned.
            onClose = [this] {
                // The layer lives until its closing run is over.
                m_journal.push_back(m_layer->getParent() == nullptr ? "closed, popup gone"
                                                                    : "closed, popup shown");
            };
        }
        ZUIPopup::CreateSimplePopup(m_message, onClose);
        // The popup is reached through its message, whose parent it became. The cast gives null
        // when that parent is not a DrawNode, which the first test asserts against.
        m_layer = dynamic_cast<Scena::DrawNode*>(m_message->getParent());
    }
    // Asks the retained message rather than m_layer, which may already be destroyed once the popup
    // has closed.
    bool Shown() const { return m_message->getParent() != nullptr; }

    const Scena::Vec2 kUnder{300, 200};
    ZUICoreButton* m_button = nullptr;
    Scena::Label* m_message = nullptr;
    Scena::DrawNode* m_layer = nullptr;
    std::vector<std::string> m_journal;
};

TEST_F(ZUIPopupTest, ItPopsInOverTheRunningSceneOnANearlyBlackLayer) {
    Open();
    ASSERT_NE(m_layer, nullptr);
    EXPECT_EQ(m_layer->getParent(), m_scene);
    EXPECT_EQ(m_layer->getContentSize(), Scena::Size(1024, 576));
    EXPECT_EQ(m_layer->getPosition(), Scena::Vec2(512, 288));
    ASSERT_FALSE(m_layer->getTriangles().empty());
    // 242 of 255 is about 95 percent opaque.
    EXPECT_EQ(m_layer->getTriangles().front().color, (Scena::Color4B{0, 0, 0, 242}));
    // No frame has run yet, so the pop-in still stands at its starting scale.
    EXPECT_EQ(m_layer->getScale(), 0.0f);
    runFrames(1, 0.05f);
    EXPECT_GT(m_layer->getScale(), 0.5f) << "eased out: more than half way at half time";
    EXPECT_LT(m_layer->getScale(), 1.0f);
    runFrames(1, 0.05f);
    EXPECT_EQ(m_layer->getScale(), 1.0f);
}

TEST_F(ZUIPopupTest, ATouchUnderTheLayerNeverReachesTheButtonAndItsReleaseClosesThePopup) {
    Open();
    // The touch goes down while the layer's scale is still 0, so its claim on touches cannot
    // depend on the drawn size.
    input().touchBegan(1, kUnder);
    runFrames(1, 0.05f);
    EXPECT_FALSE(m_button->IsPressed()) << "claimed during the pop-in too";
    input().touchEnded(1, kUnder);
    EXPECT_TRUE(m_journal.empty()) << "the callback waits for the shrink";
    runFrames(1, 0.05f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(m_journal.empty());
    // 0.05 + 0.06 = 0.11 seconds since the release, just past the end of the shrink, which was
    // still showing after 0.05.
    runFrames(1, 0.06f);
    EXPECT_THAT(m_journal, ElementsAre("closed, popup gone"));
    input().tap(1, kUnder);
    EXPECT_THAT(m_journal, ElementsAre("closed, popup gone", "button")) << "gone, it takes none";
}

TEST_F(ZUIPopupTest, AKeyReleaseClosesItWhileKeysStillReachOtherListeners) {
    std::vector<std::string> keys;
    auto* keyboard = Scena::EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&keys](Scena::KeyCode) { keys.push_back("pressed"); };
    keyboard->onKeyReleased = [&keys](Scena::KeyCode) { keys.push_back("released"); };
    input().addEventListenerWithFixedPriority(keyboard, 1);
    Open();
    input().keyPressed(Scena::KeyCode::Space);
    runFrames(3, 0.05f);
    EXPECT_TRUE(Shown()) << "a press alone closes nothing";
    input().keyReleased(Scena::KeyCode::Space);
    runFrames(3, 0.05f);
    EXPECT_FALSE(Shown());
    EXPECT_THAT(m_journal, ElementsAre("closed, popup gone"));
    EXPECT_THAT(keys, ElementsAre("pressed", "released"));
}

TEST_F(ZUIPopupTest, ASecondReleaseDuringTheShrinkClosesNothingTwice) {
    Open();
    // Three releases arrive before any frame runs: the first starts the shrink and the other two
    // must not lead to a second callback. A tap reaching the button would add "button" to the
    // journal.
    input().tap(1, kUnder);
    input().keyReleased(Scena::KeyCode::Escape);
    input().tap(2, {700, 400});
    runFrames(4, 0.05f);
    EXPECT_THAT(m_journal, ElementsAre("closed, popup gone"));
    EXPECT_FALSE(m_button->IsPressed()) << "touches during the shrink are still taken";
}

TEST_F(ZUIPopupTest, ACancelledTouchLeavesThePopupUpAndTheNextReleaseClosesIt) {
    Open();
    input().touchBegan(1, kUnder);
    // A cancel is not a release: 0.2 seconds later the popup still stands, and it must still
    // answer the next touch.
    input().touchCancelled(1, kUnder);
    runFrames(4, 0.05f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(m_journal.empty());
    input().tap(1, kUnder);
    runFrames(4, 0.05f);
    EXPECT_THAT(m_journal, ElementsAre("closed, popup gone"));
}

TEST_F(ZUIPopupTest, WithoutACallbackItJustGoesAndAGivenSceneIsUsed) {
    // An empty std::function goes in here, so closing must test it before calling; calling an
    // empty one throws std::bad_function_call.
    Open(false);
    input().tap(1, kUnder);
    runFrames(4, 0.05f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(m_journal.empty());

    Scena::Scene* other = Scena::Scene::create();
    other->retain();
    Scena::Label* text = Scena::Label::createWithTTF("Gold", "fonts/riffic.ttf", 40);
    ZUIPopup::CreateSimplePopup(text, nullptr, other);
    EXPECT_EQ(text->getParent()->getParent(), other);
    other->release();
}

} // namespace
} // namespace UITesting
