#pragma once

#include "core/view/nodes/VariadicNodeMediator.h"
#include "testsupport/view/RecordingNode.h"

#include <memory>
#include <string>
#include <vector>

namespace Zaro::Testing {

// What an engine sprite's per-frame update runs: the presentation the sprite owns.
class NodeUpdate {
public:
    virtual ~NodeUpdate() = default;
    virtual void Update() = 0;
};

// A sprite without an engine: its node half records as RecordingNode does, its visual half
// writes each call as a line ("SetVisualState 1", "PlayStateAnimation 1 0"), so a test compares
// the calls a presentation made with the calls it should have made.
class RecordingSpriteMediator : public RecordingNode<SpriteMediator> {
public:
    void SetVisualState(unsigned int state) override;
    void SetState(unsigned int state) override;
    void PlayStateAnimation(unsigned int from, unsigned int to) override;
    void PlayVisualStateAnimation(unsigned int from, unsigned int to) override;

    // The engine's per-frame update of a scheduled sprite; nothing without a presentation.
    void RunUpdate();
    // Forgets the calls so far.
    std::vector<std::string> TakeCalls();

    std::vector<std::string> calls;
    std::unique_ptr<NodeUpdate> presentation;
};

// Wraps an element presentation (anything with Update) as the sprite's update.
template <typename Presentation> class PresentationUpdate : public NodeUpdate {
public:
    explicit PresentationUpdate(std::unique_ptr<Presentation> presentation)
        : m_presentation(std::move(presentation)) {}
    void Update() override { m_presentation->Update(); }
    Presentation& Get() { return *m_presentation; }

private:
    std::unique_ptr<Presentation> m_presentation;
};

} // namespace Zaro::Testing
