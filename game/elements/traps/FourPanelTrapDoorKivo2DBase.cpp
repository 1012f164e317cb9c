/*
 * Builds what the trap-door sprites share: the record they read, the pit sprite, the clipped
 * panels and the two mediators. A derived init calls ChooseElement, InitBase, Parts and
 * SetVisualMediator in that order. Parts then hands plain pointers to this sprite's pieces to the
 * visual mediator, which the sprite itself owns.
 */
#include "game/elements/traps/FourPanelTrapDoorKivo2DBase.h"

#include "core/level/traps/IntervalTrapElement.h"
#include "engine/nodes/ClippingNode.h"
#include "game/scenes/nodes/MediatedSprite.h"

#include <stdexcept>

FourPanelTrapDoorKivo2DBase* FourPanelTrapDoorKivo2DBase::create(Zaro::NodeGridTracker&,
                                                                 Zaro::ZOrderManager&) {
    throw std::runtime_error("cannot create abstract base class");
}

// Defined here, where the record type that m_substitute deletes is complete.
FourPanelTrapDoorKivo2DBase::~FourPanelTrapDoorKivo2DBase() = default;

Zaro::NodeMediator* FourPanelTrapDoorKivo2DBase::GetMediator() const {
    return m_mediator.get();
}

void FourPanelTrapDoorKivo2DBase::ChooseElement(const Zaro::TrapElement* record) {
    if (const auto* door = dynamic_cast<const Zaro::FourPanelTrapDoorElement*>(record)) {
        // Only borrowed, so the trap's record must outlive this sprite.
        m_element = door;
        return;
    }
    m_substitute = std::make_unique<Zaro::FourPanelTrapDoorElement>();
    if (const auto* interval = dynamic_cast<const Zaro::IntervalTrapElement*>(record)) {
        // Assigning through the base reference copies just the interval part, such as the timings;
        // the fields a trap door adds keep their defaults.
        static_cast<Zaro::IntervalTrapElement&>(*m_substitute) = *interval;
    }
    m_substitute->variant = 0;
    m_element = m_substitute.get();
}

bool FourPanelTrapDoorKivo2DBase::InitBase() {
    // On failure no panels are made and m_panelRoot stays null.
    if (!initWithSpriteFrameName("fp_trap_door_base.png")) {
        return false;
    }
    CreatePanels();
    return true;
}

void FourPanelTrapDoorKivo2DBase::CreatePanels() {
    // Not added to this sprite here; the derived init passes it to the node mediator.
    m_panelRoot = MediatedSprite::create();
    const Scena::Size size = getContentSize();
    const Scena::Size half(size.width / 2.0f, size.height / 2.0f);
    // The rectangle is centred on the root's origin, and the root sits at the square's centre. A
    // 100 by 80 square gives a rectangle from (-50, -40) and a root at (50, 40).
    Scena::ClippingRectangleNode* clip = Scena::ClippingRectangleNode::create(
        Scena::Rect(-half.width, -half.height, size.width, size.height));
    // The root, and this clip between it and the panels, must both cascade, or fading the root
    // would leave the panels opaque.
    clip->setCascadeOpacityEnabled(true);
    m_panelRoot->setPosition(Scena::Vec2(half.width, half.height));
    m_panelRoot->setCascadeOpacityEnabled(true);

    const char* frames[] = {"fp_trap_door_top_left.png", "fp_trap_door_top_right.png",
                            "fp_trap_door_bottom_left.png", "fp_trap_door_bottom_right.png"};
    // Each panel in its quarter, flush with the square's outer edges.
    const float sideX[] = {-1.0f, 1.0f, -1.0f, 1.0f};
    const float sideY[] = {1.0f, 1.0f, -1.0f, -1.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        Scena::Sprite* panel = Scena::Sprite::createWithSpriteFrameName(frames[i]);
        // An empty sprite stands in for a missing frame, so m_panels holds no null and
        // CreateAnimation can use each entry unchecked.
        if (panel == nullptr) {
            panel = Scena::Sprite::create();
        }
        clip->addChild(panel);
        const Scena::Size p(panel->getContentSize().width / 2.0f,
                            panel->getContentSize().height / 2.0f);
        // In a square of 100 with panels of 50, the top-left one is centred at (-25, 25), its left
        // edge at -50.
        panel->setPosition(Scena::Vec2(sideX[i] * (half.width - p.width),
                                       sideY[i] * (half.height - p.height)));
        m_panels[i] = panel;
    }
    m_panelRoot->addChild(clip);
}

TrapDoorParts FourPanelTrapDoorKivo2DBase::Parts(const Zaro::TrapElement* trapRecord,
                                                 Zaro::ZOrderManager& zOrders) {
    TrapDoorParts parts;
    parts.sprite = this;
    parts.element = m_element;
    parts.trapRecord = trapRecord;
    parts.zOrders = &zOrders;
    parts.panelRoot = m_panelRoot;
    parts.panels = m_panels;
    return parts;
}

void FourPanelTrapDoorKivo2DBase::SetVisualMediator(std::unique_ptr<KivoVisualNodeMediator> visual) {
    m_visual = std::move(visual);
    m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
}
