/*
 * Keeps the current application, the context attributes and the platform handlers in file-wide
 * variables, which the static methods read and set. `run` drives the launch; message boxes and
 * links go to a handler when one is set and to the log otherwise.
 */
#include "engine/scenes/Application.h"

#include "engine/audio/AudioBackend.h"
#include "engine/base/EngineLog.h"

namespace Scena {

namespace {

Application* g_application = nullptr;
ContextAttributes g_contextAttributes;
Platform::MessageBoxHandler g_messageBox = nullptr;
Platform::OpenUrlHandler g_openUrl = nullptr;

} // namespace

Application::Application() {
    g_application = this;
}

Application::~Application() {
    // A later application may have taken the place since; it must stay registered when this older
    // one goes.
    if (g_application == this) {
        g_application = nullptr;
    }
}

Application* Application::getInstance() {
    return g_application;
}

void Application::setContextAttributes(const ContextAttributes& attributes) {
    g_contextAttributes = attributes;
}

const ContextAttributes& Application::getContextAttributes() {
    return g_contextAttributes;
}

bool Application::run() {
    // The back end is chosen first, so it is settled before any of the game's launch code runs.
    Audio::chooseBackendAtStartUp();
    initContextAttributes();
    return applicationDidFinishLaunching();
}

void Platform::showMessageBox(const std::string& text, const std::string& title) {
    if (g_messageBox != nullptr) {
        g_messageBox(text, title);
        return;
    }
    logMessage(LogLevel::Error, "message box \"" + title + "\": " + text);
}

bool Platform::openURL(const std::string& url) {
    if (g_openUrl != nullptr) {
        return g_openUrl(url);
    }
    logMessage(LogLevel::Info, "no browser here for " + url);
    return false;
}

void Platform::setMessageBoxHandler(MessageBoxHandler handler) {
    g_messageBox = handler;
}

void Platform::setOpenUrlHandler(OpenUrlHandler handler) {
    g_openUrl = handler;
}

} // namespace Scena
