#pragma once

#include "core/elements/states/InteractiveMapElementState.h"
#include "core/view/elements/ElementStateBytes.h"
#include "core/view/nodes/VariadicNodeMediator.h"

#include <stdexcept>

namespace Zaro {

// Mirrors an element's synchronised state into its sprite: each frame it compares the live
// state, which the client overwrites as snapshots arrive, with the one it showed last, and on a
// change asks the visual mediator to animate it from the old value to the new one. E is the
// core element class, S its state class. Built by the engine sprite that presents the element,
// which calls Init once and Update from its per-frame update; main thread only.
template <typename E, typename S> class GenericElement2D {
public:
    // Throws std::runtime_error when the element's state is not an S. Neither argument is
    // owned; both outlive the presentation.
    GenericElement2D(E* element, SpriteMediator& mediator)
        : m_mediator(mediator), m_element(element), m_live(LiveStateOf(element)) {}
    virtual ~GenericElement2D() = default;

    GenericElement2D(const GenericElement2D&) = delete;
    GenericElement2D& operator=(const GenericElement2D&) = delete;

    virtual void Init() = 0;
    virtual void Update() {
        if (*m_live == m_shown) {
            return;
        }
        PlayVisualStateAnimation();
        PlayElementStateAnimation();
        m_shown = *m_live;
    }
    virtual void PlayVisualStateAnimation() {
        if (ShownVisual() != LiveVisual()) {
            m_mediator.PlayVisualStateAnimation(ShownVisual(), LiveVisual());
        }
    }
    virtual void PlayElementStateAnimation() {
        if (ShownElementState() != LiveElementState()) {
            m_mediator.PlayStateAnimation(ShownElementState(), LiveElementState());
        }
    }

    E* GetElement() const { return m_element; }
    SpriteMediator& GetMediator() const { return m_mediator; }

protected:
    unsigned int LiveVisual() const { return VisualStateOf(*m_live); }
    unsigned int ShownVisual() const { return VisualStateOf(m_shown); }
    unsigned int LiveElementState() const { return ElementStateOf(*m_live); }
    unsigned int ShownElementState() const { return ElementStateOf(m_shown); }
    void RememberLiveState() { m_shown = *m_live; }

    SpriteMediator& m_mediator;
    E* m_element;
    const S* m_live;
    // The state last shown; a default S until Init or the first change.
    S m_shown;

private:
    static const S* LiveStateOf(E* element) {
        const auto* state =
            element == nullptr ? nullptr : dynamic_cast<const S*>(element->GetState());
        if (state == nullptr) {
            throw std::runtime_error("element state is not of the presentation's state class");
        }
        return state;
    }
};

} // namespace Zaro
