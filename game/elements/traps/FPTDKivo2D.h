/*
 * Assembles a complete trap-door node from a core trap, a core 2D element and a visual mediator
 * that are fixed at compile time. Its init works in a strict order: record, base sprite with
 * panels, visual mediator, node mediator, 2D element, and last the draw orders, each step using
 * what the one before made. After that, update drives the 2D element once a frame. Extras that
 * only some visuals have, such as a vortex node or a frame hook, are found with requires
 * expressions, so a visual without them needs no empty stubs.
 */
#pragma once

#include "core/elements/traps/IntervalTrap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/elements/Element2DInstances.h"
#include "core/view/zorder/ZOrderManager.h"
#include "game/elements/traps/FPTDVortexVisualMediator.h"
#include "game/elements/traps/FourPanelTrapDoorKivo2DBase.h"
#include "game/elements/traps/FourPanelTrapDoorVisualMediator.h"
#include "game/elements/traps/PreparedActions.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "game/scenes/nodes/MediatedSprite.h"

#include <memory>

// A trap door of one core trap class: Trap is the core trap, Element2D its core 2D element
// and Visual its visual mediator. The interval doors open and close in half their transition
// each; the scheduled doors in 0.15 s.
template <typename Trap, typename Element2D, typename Visual>
class FPTDKivo2D final : public FourPanelTrapDoorKivo2DBase {
public:
    // Null when the base frame is missing.
    static FPTDKivo2D* create(Trap* trap, Zaro::NodeGridTracker& tracker,
                              Zaro::ZOrderManager& zOrders) {
        return Scena::createWith<FPTDKivo2D>(
            [&](FPTDKivo2D& sprite) { return sprite.init(trap, tracker, zOrders); });
    }

    // The 2D element was built on a reference to the base's node mediator, so it goes first, while
    // that mediator still exists.
    ~FPTDKivo2D() override { m_element2D.reset(); }

    void update(float) override {
        m_element2D->Update();
        if constexpr (requires(Visual & v) { v.OnFrame(); }) {
            GetDoorVisual().OnFrame();
        }
    }
    void onExit() override {
        // The visual's hook runs before the base class handles the exit.
        if constexpr (requires(Visual & v) { v.OnNodeExit(); }) {
            GetDoorVisual().OnNodeExit();
        }
        FourPanelTrapDoorKivo2DBase::onExit();
    }

    Element2D& GetElement2D() const { return *m_element2D; }
    // The cast holds because init stores a Visual in m_visual; there is nothing to refer to before
    // SetVisualMediator has run.
    Visual& GetDoorVisual() const { return static_cast<Visual&>(*m_visual); }

private:
    using Scena::Sprite::init;

    // An interval door with a transitionDuration of 0.6 gets 0.3. The result goes to
    // CreateAnimation, so 0.15 for a scheduled door means the panels move the whole time with no
    // rest.
    float HalfDuration() const {
        if constexpr (std::is_base_of_v<Zaro::BaseIntervalTrap, Trap>) {
            return m_element->transitionDuration * 0.5f;
        } else {
            return 0.15f;
        }
    }

    bool init(Trap* trap, Zaro::NodeGridTracker& tracker, Zaro::ZOrderManager& zOrders) {
        // First, because both Parts and HalfDuration read the m_element chosen here.
        ChooseElement(trap->GetTrapElement());
        if (!InitBase()) {
            return false;
        }
        // After InitBase, since the parts carry the panel root and the panels it created.
        TrapDoorParts parts = Parts(trap->GetTrapElement(), zOrders);
        parts.animations = CreateShowHideAnim();
        auto visual = std::make_unique<Visual>(parts);
        // Visuals with this flag off build their actions, and open a door that is initially on, in
        // their own constructor.
        if constexpr (Visual::kPreparedBySprite) {
            visual->CreateAnimation(HalfDuration());
            if (Visual::kOpensInitiallyOn && m_element->initiallyOn != 0) {
                RunCopy(this, visual->GetOpenAction());
            }
        }
        // This also creates m_mediator, which the 2D element is bound to two lines below.
        SetVisualMediator(std::move(visual));

        m_element2D = std::make_unique<Element2D>(trap, *m_mediator, tracker, zOrders);
        m_element2D->SetOnFloor(true);
        m_element2D->SetUpperNode(m_panelRoot->GetMediator());
        m_mediator->AddChild(m_panelRoot->GetMediator());
        m_mediator->AddNodeToReparent(m_panelRoot);
        // Stays null for visuals without a vortex, which skips its draw order further down.
        Scena::Node* vortex = nullptr;
        if constexpr (requires(Visual & v) { v.GetVortexNode(); }) {
            vortex = GetDoorVisual().GetVortexNode();
            m_mediator->AddNodeToReparent(vortex);
        }
        m_element2D->Init();
        // The record of the trap itself: a substitute record has no cell of its own.
        const int row = m_element2D->GetRecord()->gridPosition.y;
        // Ten below the row's floor-upper order: 500 there would give 490 here.
        KivoZOrderHelper::SetLocalZOrder(*m_panelRoot,
                                         zOrders.GetFloorUpperZOrderFromGridY(row) - 10);
        if (vortex != nullptr) {
            KivoZOrderHelper::SetLocalZOrder(*vortex, zOrders.GetIMEZOrderFromGridY(row) - 10);
        }
        if constexpr (requires(Visual & v) { v.ShowStartingState(0u); }) {
            // Tells the visual of a trap that is already active, as no state change would announce
            // it.
            GetDoorVisual().ShowStartingState(static_cast<unsigned int>(trap->GetTrapState()));
        }
        return true;
    }

    std::unique_ptr<Element2D> m_element2D;
};

using FPTDIntervalKivo2D =
    FPTDKivo2D<Zaro::BaseIntervalTrap, Zaro::IntervalTrap2D, FPTDVisualMediator>;
using FPTDBombableKivo2D =
    FPTDKivo2D<Zaro::BaseIntervalTrap, Zaro::IntervalTrap2D, FPTDBombableVisualMediator>;
using FPTDScheduledKivo2D =
    FPTDKivo2D<Zaro::ScheduledTrap, Zaro::ScheduledTrap2D, FPTDScheduledVisualMediator>;
using FPTDMultiScheduledKivo2D =
    FPTDKivo2D<Zaro::MultiScheduledTrap, Zaro::MultiScheduledTrap2D, FPTDScheduledVisualMediator>;
// The door with a whirlpool under it (kind 10014).
using FPTDVortexKivo2D =
    FPTDKivo2D<Zaro::IntervalTrap, Zaro::IntervalTrap2D, FPTDVortexVisualMediator>;
