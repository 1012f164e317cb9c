/*
 * Drives a timed change of scene. After a successful `init`, `begin` takes over the outgoing scene
 * and shows progress 0; `update` then adds up time and passes the progress to `show`, and at the
 * end shows progress 1 and hands control to the director. The derived transitions differ in what
 * `show` changes (a curtain's opacity, the incoming scene's position) and in how
 * `appendToDrawList` draws the scenes. A reference to each scene is held until destruction, unless
 * the outgoing one is taken first.
 */
#include "engine/scenes/Transition.h"

#include "engine/nodes/DrawList.h"
#include "engine/scenes/Director.h"

#include <algorithm>

namespace Scena {

TransitionScene::~TransitionScene() {
    if (m_outgoing != nullptr) {
        m_outgoing->release();
    }
    if (m_incoming != nullptr) {
        m_incoming->release();
    }
}

bool TransitionScene::init(float duration, Scene* incoming) {
    if (incoming == nullptr || !Scene::init()) {
        return false;
    }
    incoming->retain();
    m_incoming = incoming;
    m_duration = duration;
    return true;
}

float TransitionScene::getProgress() const {
    // Avoids dividing by zero: a transition without duration stands at 0 until time has passed,
    // then at 1.
    if (m_duration <= 0.0f) {
        return m_elapsed > 0.0f ? 1.0f : 0.0f;
    }
    return std::clamp(m_elapsed / m_duration, 0.0f, 1.0f);
}

void TransitionScene::begin(Scene* outgoing) {
    m_outgoing = outgoing;
    m_elapsed = 0.0f;
    onEnter();
    m_incoming->onEnter();
    scheduleUpdate();
    show(0.0f);
}

Scene* TransitionScene::takeOutgoingScene() {
    Scene* outgoing = m_outgoing;
    // Cleared so that the destructor does not release a reference the caller now owns.
    m_outgoing = nullptr;
    return outgoing;
}

void TransitionScene::update(float dt) {
    m_elapsed += dt;
    if (m_duration <= 0.0f || m_elapsed >= m_duration) {
        m_elapsed = std::max(m_elapsed, m_duration);
        // The end state has to be in place before the director finishes the transition; nothing
        // here touches this object after that call.
        show(1.0f);
        unscheduleUpdate();
        Director::getInstance().finishTransition(this);
        return;
    }
    show(getProgress());
}

void TransitionScene::show(float) {}

void TransitionScene::appendToDrawList(DrawList& list) {
    if (m_outgoing != nullptr) {
        appendDrawList(*m_outgoing, list);
    }
    appendDrawList(*m_incoming, list);
    appendDrawList(*this, list);
}

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color) {
    return createObject<TransitionFade>(duration, incoming, color);
}

bool TransitionFade::init(float duration, Scene* incoming, const Color3B& color) {
    m_color = color;
    if (!TransitionScene::init(duration, incoming)) {
        return false;
    }
    const Size design = Director::getInstance().getWinSize();
    m_curtainLayer =
        LayerColor::create(Color4B{color.r, color.g, color.b, 0}, design.width, design.height);
    if (m_curtainLayer == nullptr) {
        return false;
    }
    addChild(m_curtainLayer);
    return true;
}

void TransitionFade::show(float progress) {
    m_showingIncoming = progress >= 0.5f;
    // Rises to 1 at the halfway point and falls again: progress 0.25 gives opacity 127, 0.5 gives
    // 255, 0.75 gives 127 and 1 gives 0. The scenes swap at 0.5, when the curtain is opaque.
    const float cover = m_showingIncoming ? (1.0f - progress) * 2.0f : progress * 2.0f;
    m_curtain = static_cast<uint8_t>(std::clamp(cover, 0.0f, 1.0f) * 255.0f);
    m_curtainLayer->setOpacity(m_curtain);
}

void TransitionFade::appendToDrawList(DrawList& list) {
    if (Scene* shown = m_showingIncoming ? getIncomingScene() : getOutgoingScene()) {
        appendDrawList(*shown, list);
    }
    appendDrawList(*this, list);
}

TransitionMoveInT* TransitionMoveInT::create(float duration, Scene* incoming) {
    return createObject<TransitionMoveInT>(duration, incoming);
}

void TransitionMoveInT::show(float progress) {
    const float height = Director::getInstance().getWinSize().height;
    getIncomingScene()->setPosition(0.0f, progress >= 1.0f ? 0.0f : height * (1.0f - progress));
}

TransitionMoveInB* TransitionMoveInB::create(float duration, Scene* incoming) {
    return createObject<TransitionMoveInB>(duration, incoming);
}

void TransitionMoveInB::show(float progress) {
    const float height = Director::getInstance().getWinSize().height;
    // At progress 1 the product would be -0, so the end position is given as a plain 0.
    getIncomingScene()->setPosition(0.0f, progress >= 1.0f ? 0.0f : -height * (1.0f - progress));
}

TransitionFadeUp* TransitionFadeUp::create(float duration, Scene* incoming) {
    return createObject<TransitionFadeUp>(duration, incoming);
}

void TransitionFadeUp::appendToDrawList(DrawList& list) {
    appendDrawList(*getIncomingScene(), list);
    if (Scene* outgoing = getOutgoingScene()) {
        DrawList rows;
        // Collected once into its own list, which is then copied into each band still visible.
        appendDrawList(*outgoing, rows);
        const Size screen = Director::getInstance().getWinSize();
        const float height = screen.height / float(kRows);
        for (int row = 0; row < kRows; ++row) {
            const uint8_t opacity = getRowOpacity(row, kRows);
            if (opacity == 0) {
                continue;
            }
            ClipRegion band;
            band.rect = Rect(0.0f, float(row) * height, screen.width, height);
            list.clips.push_back(band);
            appendDrawList(rows, list, static_cast<int>(list.clips.size()) - 1, opacity);
        }
    }
    appendDrawList(*this, list);
}

uint8_t TransitionFadeUp::getRowOpacity(int row, int rows) const {
    if (rows <= 0) {
        return 0;
    }
    // Each row fades over its own stretch of the time, the bottom row first; neighbouring
    // stretches overlap by half so the fade reads as a wave.
    const float stretch = 2.0f / float(rows + 1);
    // With 12 rows a stretch is 2/13 and row r starts at r/13, so row 11 ends at progress 1. At
    // progress 0.5 row 4 is gone, row 5 is three quarters through with opacity 63, row 6 has 191
    // and row 7 still 255.
    const float start = float(row) * stretch / 2.0f;
    const float within = std::clamp((getProgress() - start) / stretch, 0.0f, 1.0f);
    return static_cast<uint8_t>((1.0f - within) * 255.0f);
}

} // namespace Scena
