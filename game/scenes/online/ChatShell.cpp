/*
 * Takes the waiting notices from the global message queue on each frame and stacks them as labels,
 * each placed under the last. One sequence on the shell itself does the waiting, fading and
 * clearing for the whole stack, so new notices restart it for old lines too.
 */
#include "game/scenes/online/ChatShell.h"

#include "core/session/client/InGameMessageQueue.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"

#include <string>

ChatShell* ChatShell::create(int width, int height) {
    return Scena::createConstructed<ChatShell>(width, height);
}

bool ChatShell::init() {
    if (!Node::init()) {
        return false;
    }
    scheduleUpdate();
    // Fading the shell fades its lines.
    setCascadeOpacityEnabled(true);
    return true;
}

void ChatShell::update(float) {
    // With nothing new, the running countdown or fade is left alone.
    if (Zaro::g_inGameMessageQueue.empty()) {
        return;
    }
    // A pending sequence would otherwise still clear the stack, new lines included, at its old
    // time.
    stopAllActions();
    setOpacity(255);
    while (!Zaro::g_inGameMessageQueue.empty()) {
        const std::string text = std::move(Zaro::g_inGameMessageQueue.front());
        Zaro::g_inGameMessageQueue.pop_front();
        AddLine(text);
    }
    runAction(Scena::Sequence::create({Scena::DelayTime::create(3.0f), Scena::FadeOut::create(1.0f),
                                       Scena::CallFunc::create([this] { ClearLines(); })}));
}

void ChatShell::AddLine(const std::string& text) {
    Scena::Label* line = Scena::Label::createWithTTF(text, "fonts/boogaloo.ttf", 32.0f);
    line->setScale(0.5f);
    line->setTextColor({0, 255, 255, 255});
    // A height of 0 sets no limit, so long texts wrap at the line width.
    line->setDimensions(static_cast<float>(m_width), line->getDimensions().height);
    line->enableShadow({0, 0, 0, 255}, Scena::Size(2.0f, -2.0f), 0);
    // Measured after scaling and wrapping, since both change the height that the stacking uses.
    const Scena::Size own = line->getBoundingBox().size;
    if (m_lastLine == nullptr) {
        line->setPosition({own.width / 2.0f, 0.0f});
    } else {
        const Scena::Vec2 last = m_lastLine->getPosition();
        const float lastHeight = m_lastLine->getBoundingBox().size.height;
        line->setPosition({own.width / 2.0f, last.y - lastHeight / 2.0f - own.height / 2.0f});
    }
    addChild(line);
    m_lastLine = line;
}

void ChatShell::ClearLines() {
    removeAllChildrenWithCleanup(true);
    // The label was removed with the children; null also makes the next line start at the origin
    // again.
    m_lastLine = nullptr;
}
