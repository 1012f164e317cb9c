/*
 * Builds the scene node of one boss cannon and drives it from a core trap. init makes the eye and
 * the beam as children, then the visual mediator that animates both, the node mediator around
 * that, and last the core element, which takes the node mediator by reference, so the steps cannot
 * be reordered. After that, update hands each frame to the core element. The accessors and update
 * do no checks of their own and rely on a successful init.
 */
#include "game/bosses/boss/CannonBeamKivo2D.h"

#include "core/elements/traps/BaseIntervalTrap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "core/view/elements/Element2DInstances.h"
#include "game/bosses/boss/BossEye.h"
#include "game/bosses/boss/CannonBeam.h"
#include "game/bosses/boss/LineIntervalTrap2DVisualMediator.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"

#include <algorithm>

using namespace Scena;

// Defined here so that the header needs no core view include; the destructor must stay in this
// file too, since unique_ptr needs the complete type to delete it.
struct CannonBeamKivo2D::Element {
    Zaro::IntervalTrap2D trap;
};

CannonBeamKivo2D* CannonBeamKivo2D::create(int bossNumber, Zaro::BaseIntervalTrap* trap,
                                           Zaro::ZOrderManager& zOrders,
                                           Zaro::NodeGridTracker& tracker) {
    return createWith<CannonBeamKivo2D>(
        [&](CannonBeamKivo2D& node) { return node.init(bossNumber, trap, zOrders, tracker); });
}

CannonBeamKivo2D::CannonBeamKivo2D() = default;

CannonBeamKivo2D::~CannonBeamKivo2D() {
    m_nodeMediator.reset();
    m_element.reset();
    // Goes while the base Sprite still stands. If the beam was moved into the map, this also drops
    // the mediator's reference to it.
    m_visual.reset();
}

bool CannonBeamKivo2D::init(int bossNumber, Zaro::BaseIntervalTrap* trap,
                            Zaro::ZOrderManager& zOrders, Zaro::NodeGridTracker& tracker) {
    if (trap == nullptr || !Sprite::init()) {
        return false;
    }
    // A null record casts to null as well, so both a missing record and one of another kind end
    // init here.
    const auto* element = dynamic_cast<const Zaro::LineIntervalTrapElement*>(trap->GetIntervalTrapElement());
    if (element == nullptr) {
        return false;
    }
    m_bossNumber = bossNumber;
    m_trap = trap;
    m_eye = BossEye::create(bossNumber);
    if (m_eye == nullptr) {
        return false;
    }
    addChild(m_eye);
    // The beam runs down from the cannon's row; rows below the map's first are not drawn.
    const int rowsBelow = std::max(0, static_cast<int>(element->gridPosition.y)) + 1;
    // On row 4 there are 5 rows to draw, so a length of 10 becomes 5 and a length of 3 stays 3.
    // The comparison is unsigned, so a huge length is cut before it is narrowed to int.
    const int length = static_cast<int>(std::min<uint32_t>(element->length, static_cast<uint32_t>(rowsBelow)));
    m_beam = CannonBeam::create(length);
    if (m_beam == nullptr) {
        return false;
    }
    // PlaceBeam reuses this local z-order when it moves the beam, so the value also ranks the beam
    // among the map's children.
    addChild(m_beam, 1000000);
    setContentSize(m_beam->getContentSize());
    m_beam->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    // Stays hidden until the visual mediator plays state 1.
    m_beam->setVisible(false);
    m_eye->SetPositionTileAligned(Vec2(80.0f, -80.0f), 160.0f);
    m_eye->HideBottomFloor();
    m_visual = std::make_unique<LineIntervalTrap2DVisualMediator>(m_beam, m_eye, element, zOrders);
    m_nodeMediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    m_element.reset(new Element{Zaro::IntervalTrap2D(trap, *m_nodeMediator, tracker, zOrders)});
    m_element->trap.SetTrackFloorNodes(false);
    m_element->trap.Init();
    // One below the row's floor base: a base of 500 puts the node at 499.
    KivoZOrderHelper::SetLocalZOrder(*this, zOrders.GetFloorBaseZOrderFromGridY(element->gridPosition.y) - 1);
    return true;
}

Zaro::NodeMediator* CannonBeamKivo2D::GetMediator() const { return m_nodeMediator.get(); }

void CannonBeamKivo2D::update(float) { m_element->trap.Update(); }
