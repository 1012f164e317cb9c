#pragma once

#include "engine/nodes/Node.h"

#include <functional>
#include <string>
#include <vector>

class ZUICoreButton;

// The plain pause menu and medal panel of a story floor until the in-game menus arrive: a
// dark panel with a title, lines of text and a row of round buttons, each running its
// callback. They stand where the monitor menu and the medal result would, with the same
// buttons (top, middle, bottom, resume).
class PlainPanel : public Scena::Node {
public:
    struct Choice {
        std::string icon;
        std::function<void()> action;
    };

    static PlainPanel* create(const std::string& title, const std::vector<std::string>& lines,
                              const std::vector<Choice>& choices);
    using Scena::Node::init;
    bool init(const std::string& title, const std::vector<std::string>& lines,
              const std::vector<Choice>& choices);
    const char* getTypeName() const override { return "PlainPanel"; }

    const std::vector<ZUICoreButton*>& GetButtons() const { return m_buttons; }
    // Runs the callback of the button at `index`, as a press on it does.
    void Choose(std::size_t index) const;

private:
    std::vector<ZUICoreButton*> m_buttons;
    std::vector<std::function<void()>> m_actions;
};
