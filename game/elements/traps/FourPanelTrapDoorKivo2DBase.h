#pragma once

#include "engine/nodes/Sprite.h"
#include "game/elements/base/KivoVisualNodeMediator.h"
#include "game/elements/traps/TrapDoorParts.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <memory>

namespace Zaro {
class NodeGridTracker;
class NodeMediator;
} // namespace Zaro

// A square pit on the floor layer whose lid is four quarter panels, drawn in the map node's
// layer just under the floor-upper layer of the trap's row so that they cover the pit. The
// panels sit in a rectangle clip the size of the square, so panels that slide out are cut off
// at its edge. Owns its visual mediator, its node mediator and, for traps whose record is not
// a trap-door record, a trap-door record of its own.
class FourPanelTrapDoorKivo2DBase : public Scena::Sprite {
public:
    // Always throws std::runtime_error "cannot create abstract base class".
    static FourPanelTrapDoorKivo2DBase* create(Zaro::NodeGridTracker& tracker,
                                               Zaro::ZOrderManager& zOrders);
    ~FourPanelTrapDoorKivo2DBase() override;

    // Null before initialisation.
    Zaro::NodeMediator* GetMediator() const;
    const Zaro::FourPanelTrapDoorElement* GetDoorElement() const { return m_element; }
    MediatedSprite* GetPanelRoot() const { return m_panelRoot; }
    const std::array<Scena::Sprite*, 4>& GetPanels() const { return m_panels; }
    KivoVisualNodeMediator* GetVisualMediator() const { return m_visual.get(); }

protected:
    FourPanelTrapDoorKivo2DBase() = default;

    // The trap's own record when it is a trap-door record, else a copy made as one (opening
    // pattern 0; a record that is not an interval-trap record gives zero timings).
    void ChooseElement(const Zaro::TrapElement* record);
    // The base frame and the panels; false when the base frame is missing.
    bool InitBase();
    void CreatePanels();
    TrapDoorParts Parts(const Zaro::TrapElement* trapRecord, Zaro::ZOrderManager& zOrders);
    void SetVisualMediator(std::unique_ptr<KivoVisualNodeMediator> visual);

    // Destroyed after the derived 2D element, substitute first, visual mediator last.
    std::unique_ptr<KivoVisualNodeMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    std::unique_ptr<Zaro::FourPanelTrapDoorElement> m_substitute;
    const Zaro::FourPanelTrapDoorElement* m_element = nullptr;
    MediatedSprite* m_panelRoot = nullptr;
    std::array<Scena::Sprite*, 4> m_panels{};
};
