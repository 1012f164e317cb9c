#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "ui/layout/Layoutable.h"

#include <functional>
#include <string>

class ZUICoreButton;
namespace Scena {
class Label;
} // namespace Scena

// What stands in for a screen that the front end reaches before it is built: the screen's
// name and a back button, nothing else; its creation is logged. Design units, origin at the
// screen's centre, laid out for the visible area (RLM::GetStandardScaledVisibleSize): the
// back button sits in the top-left corner unless its owner places it. Main thread only.
class ZUIStandInPanel : public Scena::Node, public Layoutable {
public:
    static constexpr float kButtonSpacing = 50.0f;
    static constexpr float kTitleSize = 120.0f;

    static ZUIStandInPanel* create(const std::string& name);
    ~ZUIStandInPanel() override;
    using Scena::Node::init;
    bool init(const std::string& name);
    const char* getTypeName() const override { return "ZUIStandInPanel"; }
    void onExit() override;
    void Layout() override;

    void SetBackCallback(std::function<void()> callback);
    // Places the back button in the panel's space from now on, instead of the corner.
    void SetBackButtonPosition(const Scena::Vec2& position);
    // Removes the panel (with clean-up) once the seconds are over, as a panel sliding away.
    void RemoveAfter(float seconds);

    const std::string& GetName() const { return m_name; }
    ZUICoreButton* GetBackButton() const { return m_backButton; }
    Scena::Label* GetTitle() const { return m_title; }

private:
    std::string m_name;
    ZUICoreButton* m_backButton = nullptr;
    Scena::Label* m_title = nullptr;
    bool m_placedByOwner = false;
};
