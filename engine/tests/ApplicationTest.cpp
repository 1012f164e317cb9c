/*
 * Takes a small application through launch, background and foreground, and checks the order of its
 * hooks and the number of frames the director counts. The hooks write to a list owned by the test,
 * so the order can still be read after the application is destroyed. A second test covers the
 * platform calls for message boxes and links, with and without a handler.
 */
#include "engine/scenes/Application.h"

#include "engine/scenes/WindowView.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <gmock/gmock.h>

namespace Scena::Testing {
namespace {

using ::testing::ElementsAre;

// An application as the game writes one: attributes, then a launch that makes the window
// view and runs the first scene; background and foreground stop and restart the frames.
class SampleApplication : public Application {
public:
    explicit SampleApplication(std::vector<std::string>& calls) : m_calls(calls) {}
    void initContextAttributes() override {
        m_calls.push_back("attributes");
        ContextAttributes attributes;
        attributes.stencilBits = 8;
        attributes.depthBits = 24;
        setContextAttributes(attributes);
    }
    bool applicationDidFinishLaunching() override {
        m_calls.push_back("launch");
        Director& director = Director::getInstance();
        // Makes a window view only where the director has none yet, so a view that is already set
        // is kept.
        if (director.getOpenGLView() == nullptr) {
            director.setOpenGLView(WindowView::create("Velmora", Size(1280, 800)));
        }
        director.runWithScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {
        m_calls.push_back("background");
        // Stops the director's frames: a mainLoop call made after this leaves the frame count as
        // it was.
        Director::getInstance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        m_calls.push_back("foreground");
        Director::getInstance().startAnimation();
    }

private:
    // Refers to the test's list, which must outlive the application.
    std::vector<std::string>& m_calls;
};

using ApplicationShell = SceneTest;

TEST_F(ApplicationShell, LaunchMakesTheWindowAndTheFrameLoopStopsInTheBackground) {
    std::vector<std::string> calls;
    {
        // The inner block ends the application's life before the check that getInstance() is null
        // again.
        SampleApplication application(calls);
        EXPECT_EQ(Application::getInstance(), &application);
        // An assertion, because the following lines use the view that the launch sets.
        ASSERT_TRUE(application.run());
        EXPECT_EQ(director().getOpenGLView()->getTitle(), "Velmora");
        EXPECT_EQ(director().getFrameSize(), Size(1280, 800));
        EXPECT_EQ(Application::getContextAttributes().stencilBits, 8);
        director().mainLoop(0.1f);
        application.enterBackground();
        // This step must not count: the total stays at 1 here and reaches 2 only after the return
        // to the foreground.
        director().mainLoop(0.1f);
        EXPECT_EQ(director().getFrameCount(), 1u) << "no frames in the background";
        application.enterForeground();
        director().mainLoop(0.1f);
        EXPECT_EQ(director().getFrameCount(), 2u);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
    EXPECT_THAT(calls, ElementsAre("attributes", "launch", "background", "foreground"));
}

TEST_F(ApplicationShell, MessageBoxesAndLinksGoToTheirHandlersOrTheLog) {
    Platform::showMessageBox("Cannot start Velmora: no account", "Fatal Error");
    EXPECT_THAT(m_log,
                ElementsAre("message box \"Fatal Error\": Cannot start Velmora: no account"));
    // With no handler set, the link is refused and the caller gets false.
    EXPECT_FALSE(Platform::openURL("https://example.invalid/"));
    // Static, so the handler below can write to it without a capture.
    static std::string opened;
    Platform::setOpenUrlHandler([](const std::string& url) {
        opened = url;
        return true;
    });
    EXPECT_TRUE(Platform::openURL("https://example.invalid/credits"));
    EXPECT_EQ(opened, "https://example.invalid/credits");
    // Takes the handler out again, so that it is not left in place for later tests in the same
    // process.
    Platform::setOpenUrlHandler(nullptr);
}

} // namespace
} // namespace Scena::Testing
