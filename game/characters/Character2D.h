#pragma once

#include "core/session/records/Character.h"
#include "core/view/nodes/NullVisualNodeMediator.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace Scena {
class FiniteTimeAction;
class Label;
} // namespace Scena

namespace Zaro {
class NodeMediator;
class Steerable;
class SteerableXD;
class ZOrderManager;
} // namespace Zaro

class Character2DReplacer;
class KivoNode1Mediator;
class KivoPlayerAnimController;

// The sprite of one player character: it carries the player's name, the unit presentation
// that keeps it in step with the unit, and the controller that turns the unit's states into
// the animations each character kind provides. Main thread only.
//
// The character record and the unit are the player's live ones, read on every change; the
// sprite must not read them once they are gone. Whoever removes the player first calls
// `Detach`, after which the sprite keeps a copy of the record and no presentation.
class Character2D : public Scena::Sprite {
public:
    ~Character2D() override;

    virtual void Refresh() = 0;
    virtual void Reset() = 0;
    virtual Scena::FiniteTimeAction* CreateRunAnimation() = 0;
    virtual Scena::FiniteTimeAction* CreateIdleAnimation() = 0;
    virtual Scena::FiniteTimeAction* CreateFall0Animation() = 0;
    virtual Scena::FiniteTimeAction* CreateSpikedAnimation() = 0;
    virtual Scena::FiniteTimeAction* CreateExplodeAnimation() = 0;
    virtual Scena::FiniteTimeAction* CreateSugarRushAnimation() = 0;
    virtual Scena::FiniteTimeAction* CreateZapAnimation() = 0;
    virtual Scena::FiniteTimeAction* CreateWinAnimation() = 0;
    virtual void SetHat(Zaro::Hat hat) = 0;
    virtual void SetColor(unsigned char colour) = 0;
    virtual void SetStaticPose() = 0;

    // The kind's still frame; also builds the mediator, the hat, the controller and the
    // presentation (with rotation off).
    bool initWithSpriteFrameName(const std::string& name) override;

    // Null before initialisation.
    Zaro::NodeMediator* GetMediator() const;
    // Null before initialisation and after `Detach`.
    Zaro::SteerableXD* GetSteerableXD() const { return m_steerableXD.get(); }
    KivoPlayerAnimController* GetController() const { return m_controller.get(); }
    void StopUpdate();
    const Zaro::Character& GetCharacter() const { return *m_character; }
    Character2DReplacer* GetReplacer() const { return m_replacer; }
    Zaro::ZOrderManager& GetZOrderManager() const { return m_zOrders; }

    // An empty name adds nothing.
    void AddPlayerLabel(const std::string& name);
    // The local player's own name, larger and in the highlight colour.
    void Highlight();
    Scena::Label* GetLabel() const { return m_label; }

    // From now on the sprite reads only its own copy of the record, and its unit presentation
    // is gone; the player and unit may then go.
    void Detach();

protected:
    Character2D(const Zaro::Character& character, Zaro::Steerable& unit,
                Zaro::ZOrderManager& zOrders, Character2DReplacer* replacer);

private:
    const Zaro::Character* m_character;
    std::optional<Zaro::Character> m_ownCharacter;
    Zaro::Steerable* m_unit;
    Zaro::ZOrderManager& m_zOrders;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    Zaro::NullVisualNodeMediator m_nullVisual;
    std::unique_ptr<Zaro::SteerableXD> m_steerableXD;
    std::unique_ptr<KivoPlayerAnimController> m_controller;
    Character2DReplacer* m_replacer;
    Scena::Label* m_label = nullptr;
};
