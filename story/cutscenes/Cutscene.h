#pragma once

#include "engine/scenes/Scene.h"
#include "ui/layout/Layoutable.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace Scena {
class DrawNode;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Label;
} // namespace Scena

// Every full-screen cutscene: a pulsing "Loading" text while its parts load their pictures,
// the wait for the derived scene to say it has loaded, the end action the story flow hands
// over, the two-press skip behind its "Anykey to skip" prompt and the black letterbox bars
// of screens narrower than the design ratio. The end action runs at most once, whether the
// skip or the chain's last step reaches it first; input after it is ignored. Main thread
// only.
class Cutscene : public Scena::Scene, public Layoutable {
public:
    ~Cutscene() override;

    bool init() override;
    void update(float dt) override;

    // True once every part has built its nodes.
    virtual bool IsLoaded() const = 0;
    // Builds and starts the chain once `Play` has been called; until then returns at once.
    // The chain ends by running `RunEndAction`.
    virtual void CreateAndPlayFullScene() = 0;

    void Play(const std::function<void()>& end);
    void ConfirmInput();
    void Skip();
    void RemoveLoading();
    void DrawBlackBars();

    // What the scene shows, for tests; null where there is none.
    Scena::Label* GetLoadingLabel() const { return m_loadingLabel; }
    Scena::Label* GetSkipPrompt() const { return m_skipPrompt; }
    Scena::DrawNode* GetBars() const { return m_bars; }
    bool IsPlayed() const { return m_played; }
    bool HasEnded() const { return m_ended; }

protected:
    // Runs the end action unless it already ran or none is stored.
    void RunEndAction();
    // Scales the parts that exist to the screen, shifts them right by half the extra width
    // of a wider screen or up by the bar of a narrower one, and then draws the bars.
    void LayoutParts(std::initializer_list<Scena::Node*> parts);
    // Takes a part the chain is done with out of the scene and forgets it.
    template <typename Part> static void RemovePart(Part*& part) {
        if (part != nullptr) {
            part->removeFromParentAndCleanup(true);
            part = nullptr;
        }
    }

private:
    Scena::Label* m_loadingLabel = nullptr;
    Scena::DrawNode* m_bars = nullptr;
    bool m_played = false;
    std::function<void()> m_endAction;
    int32_t m_presses = 0;
    Scena::Label* m_skipPrompt = nullptr;
    Scena::EventListenerKeyboard* m_keyListener = nullptr;
    Scena::EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_ended = false;
};
