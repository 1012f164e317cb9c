/*
 * Wires the sign to its trap in init and drives the 2D element each frame. The floor zone cannot
 * be made in init, because it belongs to the parent and the node has none yet, so the first update
 * with a parent lays it.
 */
#include "game/elements/traps/RedGreenSignKivo2D.h"

#include "core/elements/traps/IntervalTrap.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "ui/widgets/DrawNodeEx.h"

#include <algorithm>

namespace {

// The zone's units per cell.
constexpr float kCell = 64.0f;

} // namespace

RedGreenSignKivo2D* RedGreenSignKivo2D::create(Zaro::IntervalTrap* trap,
                                               Zaro::NodeGridTracker& tracker,
                                               Zaro::ZOrderManager& zOrders) {
    return Scena::createWith<RedGreenSignKivo2D>(
        [&](RedGreenSignKivo2D& sprite) { return sprite.init(trap, tracker, zOrders); });
}

RedGreenSignKivo2D::~RedGreenSignKivo2D() {
    // Taken down in reverse order of building: the element refers to the node mediator, which in
    // turn was given the visual mediator.
    m_element.reset();
    m_mediator.reset();
    m_visual.reset();
}

bool RedGreenSignKivo2D::init(Zaro::IntervalTrap* trap, Zaro::NodeGridTracker& tracker,
                              Zaro::ZOrderManager& zOrders) {
    if (!Scena::Sprite::init()) {
        return false;
    }
    // Kept for LayZone, which runs after init has returned.
    m_zOrders = &zOrders;
    m_sign = RedGreenSign::create();
    if (m_sign == nullptr) {
        return false;
    }
    const Scena::Size size = m_sign->getContentSize();
    // The node takes the sign's size, so centring the sign makes it fill the node exactly.
    setContentSize(size);
    m_sign->setPosition(Scena::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(m_sign);

    m_visual = std::make_unique<RedGreen2DVisualMediator>(m_sign, trap->GetIntervalTrapElement());
    m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    m_element = std::make_unique<Zaro::IntervalTrap2D>(trap, *m_mediator, tracker, zOrders);
    m_element->SetOnFloor(true);
    // The sign stands beside the zone; the floor under it stays as it is.
    m_element->SetTrackFloorNodes(false);
    m_element->Init();
    // A trap that rests live (or a client joining mid-cycle) would otherwise show a blank
    // sign over cells that kill until its state first changes.
    m_visual->ShowStartingState(static_cast<unsigned int>(trap->GetTrapState()));
    return true;
}

void RedGreenSignKivo2D::LayZone() {
    // Set before the early return, so a trap with no cells is not examined again every frame.
    m_zoneLaid = true;
    const Zaro::PointSet& cells = m_element->GetRecord()->coveredGrids;
    if (cells.empty()) {
        return;
    }
    // Finds the smallest rectangle around the cells; gaps in a scattered set are covered as well.
    float minX = cells.begin()->x;
    float maxX = minX;
    float minY = cells.begin()->y;
    float maxY = minY;
    for (const GeometryLib::Point& cell : cells) {
        minX = std::min<float>(minX, cell.x);
        maxX = std::max<float>(maxX, cell.x);
        minY = std::min<float>(minY, cell.y);
        maxY = std::max<float>(maxY, cell.y);
    }
    const Scena::Vec2 low(minX * kCell, minY * kCell);
    // A cell's coordinates give its low corner, so one more cell is added at the far edges. Cells
    // x 3 to 5 in row 2 give low (192, 128) and high (384, 192), a zone of 192 x 64.
    const Scena::Vec2 high(maxX * kCell + kCell, maxY * kCell + kCell);
    DrawNodeEx* zone = DrawNodeEx::create(2.0f);
    // Drawn white so that the tints below show as pure red and green; opacity 40 of 255 lets the
    // floor show through.
    zone->drawSolidRect(Scena::Vec2(0.0f, 0.0f), Scena::Vec2(high.x - low.x, high.y - low.y),
                        Scena::Color4F{1.0f, 1.0f, 1.0f, 1.0f});
    zone->setOpacity(40);
    zone->setPosition(low);
    // A child of the parent, not of this node, so it keeps its place in the parent's coordinates
    // if the sign moves.
    getParent()->addChild(zone);
    zone->runAction(Scena::RepeatForever::create(Scena::Sequence::create(
        {Scena::TintTo::create(0.5f, 255, 0, 0), Scena::TintTo::create(0.5f, 0, 255, 0)})));
    KivoZOrderHelper::SetLocalZOrder(*zone, m_zOrders->GetFloorUpperZOrderFromPosY(low.y));
    m_zone = zone;
}

void RedGreenSignKivo2D::update(float) {
    // Both conditions matter: the flag keeps the zone from being laid twice, and LayZone uses the
    // parent without checking it.
    if (!m_zoneLaid && getParent() != nullptr) {
        LayZone();
    }
    m_element->Update();
}
