/*
 * Empties the shared lobby message queue into the label's text, so a message taken by one label is
 * no longer there for another.
 */
#include "frontend/screens/online/ZUILobbyMessageLabel.h"

#include "online/LobbyMessageQueue.h"

ZUILobbyMessageLabel* ZUILobbyMessageLabel::create(const std::string& text,
                                                   const std::string& fontFile, float fontSize) {
    return Scena::createObject<ZUILobbyMessageLabel>(text, fontFile, fontSize);
}

bool ZUILobbyMessageLabel::init(const std::string& text, const std::string& fontFile,
                                float fontSize) {
    if (!Label::init(text, fontFile, fontSize, Scena::Size(), Scena::TextHAlignment::Left,
                     Scena::TextVAlignment::Top)) {
        return false;
    }
    scheduleUpdate();
    return true;
}

void ZUILobbyMessageLabel::update(float /*dt*/) {
    ZaroLobby::LobbyMessageQueue& queue = ZaroLobby::g_lobbyMessageQueue;
    // Leaves the last text on screen, and guards front(), which needs an element.
    if (queue.empty()) {
        return;
    }
    // The first text is taken outside the loop so that no line break leads: "A" and "B" become two
    // lines, "A" alone just one.
    std::string joined = queue.front();
    queue.pop();
    while (!queue.empty()) {
        joined += '\n';
        joined += queue.front();
        queue.pop();
    }
    setString(joined);
}
