#pragma once

#include <string>

namespace Scena {

// The bits of the drawing surface every window view is created with.
struct ContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

// The game's side of the platform: the engine calls it for the context attributes, once at
// launch, and each time the application leaves the screen and comes back. One application
// object exists at a time.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    static Application* getInstance();

    // Called before any window view is made; sets the attributes with setContextAttributes.
    virtual void initContextAttributes() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static void setContextAttributes(const ContextAttributes& attributes);
    static const ContextAttributes& getContextAttributes();

    // The platform side, headless: asks for the attributes, then launches; the launch's
    // result.
    bool run();
    void enterBackground() { applicationDidEnterBackground(); }
    void enterForeground() { applicationWillEnterForeground(); }
};

// Platform dialogs and links. Headless, a message box goes to the engine log and an external
// link is refused, unless a handler is set (a desktop shell, a test).
class Platform {
public:
    using MessageBoxHandler = void (*)(const std::string& text, const std::string& title);
    using OpenUrlHandler = bool (*)(const std::string& url);

    static void showMessageBox(const std::string& text, const std::string& title);
    static bool openURL(const std::string& url);
    static void setMessageBoxHandler(MessageBoxHandler handler);
    static void setOpenUrlHandler(OpenUrlHandler handler);
};

} // namespace Scena
