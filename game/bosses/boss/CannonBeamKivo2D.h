#pragma once

#include "engine/nodes/Sprite.h"

#include <memory>

namespace Zaro {
class BaseIntervalTrap;
class NodeGridTracker;
class NodeMediator;
class ZOrderManager;
} // namespace Zaro

class BossEye;
class CannonBeam;
class KivoNode1Mediator;
class LineIntervalTrap2DVisualMediator;

// The trap node of a boss cannon: the eye in its cannon form over the trap's tile and the
// beam down its column. Main thread only.
class CannonBeamKivo2D : public Scena::Sprite {
public:
    // Null when the node cannot be built or the trap's record is not a line record.
    static CannonBeamKivo2D* create(int bossNumber, Zaro::BaseIntervalTrap* trap,
                                    Zaro::ZOrderManager& zOrders, Zaro::NodeGridTracker& tracker);
    CannonBeamKivo2D();
    ~CannonBeamKivo2D() override;
    using Scena::Sprite::init;
    bool init(int bossNumber, Zaro::BaseIntervalTrap* trap, Zaro::ZOrderManager& zOrders,
              Zaro::NodeGridTracker& tracker);
    void update(float dt) override;

    // Null when there is none.
    Zaro::NodeMediator* GetMediator() const;
    BossEye* GetEye() const { return m_eye; }
    CannonBeam* GetBeam() const { return m_beam; }
    LineIntervalTrap2DVisualMediator* GetVisualMediator() const { return m_visual.get(); }

private:
    int m_bossNumber = 1;
    Zaro::BaseIntervalTrap* m_trap = nullptr;
    BossEye* m_eye = nullptr;
    CannonBeam* m_beam = nullptr;
    std::unique_ptr<LineIntervalTrap2DVisualMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_nodeMediator;
    // The interval trap presentation of the core.
    struct Element;
    std::unique_ptr<Element> m_element;
};
