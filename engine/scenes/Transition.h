#pragma once

#include "engine/base/Color.h"
#include "engine/scenes/Scene.h"

namespace Scena {

// A scene that hands the screen from the running scene to another over a time. While it
// runs it is the director's running scene; both scenes stay in the running state and keep
// updating. See Director.h for the order of the scenes' hooks.
//
// Drawn, it holds the scenes it shows, each with its own transform (where a move-in has put
// it), back to front, then its own children (a fade's curtain); a renderer draws the list as
// any other frame. By default the outgoing scene lies under the incoming one.
class TransitionScene : public Scene {
public:
    ~TransitionScene() override;
    const char* getTypeName() const override { return "TransitionScene"; }
    void appendToDrawList(DrawList& list) override;
    using Scene::init;
    bool init(float duration, Scene* incoming);

    Scene* getIncomingScene() const { return m_incoming; }
    Scene* getOutgoingScene() const { return m_outgoing; }
    float getDuration() const { return m_duration; }
    // Elapsed time over duration, 0 to 1.
    float getProgress() const;

    void update(float dt) override;

    // For the director: starts the hand-over from `outgoing` (which may be null), taking
    // over the caller's reference to it.
    void begin(Scene* outgoing);
    // For the director: shows the end state, when a replacement cuts the transition short.
    void showEnd() { show(1.0f); }
    // For the director: gives up the outgoing scene and the reference to it.
    Scene* takeOutgoingScene();

protected:
    // Shows the state at this progress; progress 1 leaves the incoming scene as it is shown
    // on its own.
    virtual void show(float progress);

private:
    Scene* m_incoming = nullptr;
    Scene* m_outgoing = nullptr;
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
};

// Fades the outgoing scene into a colour (black by default) over the first half and the
// incoming one out of it over the second. Drawn: the scene shown, under the curtain, a colour
// layer as large as the design resolution.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* incoming, const Color3B& color = kBlack);
    using TransitionScene::init;
    bool init(float duration, Scene* incoming, const Color3B& color);
    void appendToDrawList(DrawList& list) override;

    // How much of the colour covers the screen, 0 to 255.
    uint8_t getCurtainOpacity() const { return m_curtain; }
    const Color3B& getCurtainColor() const { return m_color; }
    // Whether the scene under the curtain is already the incoming one.
    bool isShowingIncoming() const { return m_showingIncoming; }

protected:
    void show(float progress) override;

private:
    Color3B m_color = kBlack;
    uint8_t m_curtain = 0;
    bool m_showingIncoming = false;
    LayerColor* m_curtainLayer = nullptr;
};

// The incoming scene slides in over the outgoing one, from above the screen.
class TransitionMoveInT : public TransitionScene {
public:
    static TransitionMoveInT* create(float duration, Scene* incoming);

protected:
    void show(float progress) override;
};

// The incoming scene slides in over the outgoing one, from below the screen.
class TransitionMoveInB : public TransitionScene {
public:
    static TransitionMoveInB* create(float duration, Scene* incoming);

protected:
    void show(float progress) override;
};

// The outgoing scene, cut into rows of tiles, fades away row by row from the bottom up,
// uncovering the incoming one. Drawn: the incoming scene, then the outgoing one once for each
// row not yet gone, inside a rectangle clip of the row's band of the screen (in world
// coordinates) and with the row's opacity.
class TransitionFadeUp : public TransitionScene {
public:
    static constexpr int kRows = 12;

    static TransitionFadeUp* create(float duration, Scene* incoming);
    void appendToDrawList(DrawList& list) override;

    // Opacity of the outgoing scene's tile row `row` (0 is the bottom) of `rows`.
    uint8_t getRowOpacity(int row, int rows) const;
};

} // namespace Scena
