/*
 * Turns a map element into a placed, rotated and layered sprite. Create stores the element and
 * picks the tile or free path by its kind; each path looks up the property row of that kind, has a
 * DoCreate method make the node, then applies position, rotation, look and draw order. Nodes whose
 * row is not marked untracked are also filed in the tracker, where cell-bound presentations find
 * the floor to hide. An unknown kind, a wrong element class or a missing row ends in an exception.
 */
#include "core/view/factories/MapElement2DFactory.h"

#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/grid/GridMap.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOffset.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "foundation/utilities/EasyRandom.h"

#include <stdexcept>

namespace Zaro {

namespace {

// The sprite's centre over the given lower-left corner.
void PlaceOver(SpriteMediator& node, float left, float bottom) {
    // Size and scale must be final on entry. A node 160 wide at scale 0.5 over left 320 is centred
    // at 320 + 0.5 * 160 * 0.5 = 360.
    const GeometryLib::FPoint size = node.GetContentSize();
    const float scale = node.GetScale();
    node.SetPosition(left + scale * size.x * 0.5f, bottom + scale * size.y * 0.5f);
}

} // namespace

MapElement2DFactory::MapElement2DFactory(GridMap& grid, ZOrderCalculator& zOrders,
                                         NodeGridTracker& tracker, NumberedElementManager& elements)
    : m_grid(grid), m_zOrders(zOrders), m_tracker(tracker), m_elements(elements) {}

// The stored element is read again by ApplyLook and both creation paths, so it is set before they
// run. Null fails both kind tests and reaches the throw.
SpriteMediator* MapElement2DFactory::Create(MapElement* element) {
    m_element = element;
    const MapElementID kind = element == nullptr ? 0 : element->mapElementID;
    if (element != nullptr && IsTileElementKind(kind)) {
        return CreateWholeTileElement();
    }
    if (element != nullptr && IsFreeElementKind(kind)) {
        return CreateFreeElement();
    }
    throw std::runtime_error("no such map element id");
}

void MapElement2DFactory::ApplyLook(SpriteMediator& node, const ElementKindProperties& row) const {
    node.SetFlippedX(row.flipX);
    node.SetFlippedY(row.flipY);
    // A hidden element keeps the opacity its node was made with.
    if (m_element->hidden == 0) {
        node.SetOpacity(static_cast<unsigned char>(row.opacity));
    }
}

SpriteMediator* MapElement2DFactory::CreateWholeTileElement() {
    // dynamic_cast yields null for a null pointer as well as for a wrong class, so one check below
    // covers both.
    auto* element = dynamic_cast<WholeTileMapElement*>(m_element);
    const TileElementProperties* row =
        m_element == nullptr ? nullptr : FindTileElementProperties(m_element->mapElementID);
    if (element == nullptr || row == nullptr) {
        throw std::runtime_error("element is not tile");
    }
    SpriteMediator* node = DoCreateWholeTileElement(*row, element);
    // Cells are scaled to map units here: with a tile size of 160, cell (2, 3) has its corner at
    // (320, 480).
    const auto tile = static_cast<float>(m_grid.GetProperties().tileSize);
    const GeometryLib::Point cell = element->gridPosition;
    PlaceOver(*node, tile * static_cast<float>(cell.x), tile * static_cast<float>(cell.y));
    // An untracked row with rotation 0 skips SetRotation and keeps the rotation the node already
    // has; a tracked row with 0 sets it explicitly.
    if (row->rotation == kRandomRightAngle) {
        node->SetRotation(Zavediduver::EasyRandom::RandRightAngleRotation());
    } else if (!(row->untracked && row->rotation == 0)) {
        node->SetRotation(static_cast<float>(row->rotation));
    }
    ApplyLook(*node, *row);
    SetTileZOrder(node, *row, element);
    if (!row->untracked) {
        m_tracker.AddNode(cell, node);
    }
    return node;
}

SpriteMediator* MapElement2DFactory::CreateFreeElement() {
    auto* element = dynamic_cast<FreeMapElement*>(m_element);
    const FreeElementProperties* row =
        m_element == nullptr ? nullptr : FindFreeElementProperties(m_element->mapElementID);
    if (element == nullptr || row == nullptr) {
        throw std::runtime_error("element is not freeMapElement");
    }
    SpriteMediator* node = DoCreateFreeElement(*row, element);
    // Free elements already hold map coordinates, so no tile size is applied.
    PlaceOver(*node, static_cast<float>(element->position.x),
              static_cast<float>(element->position.y));
    node->SetRotation(static_cast<float>(row->rotation));
    ApplyLook(*node, *row);
    SetFreeZOrder(node, *row, element);
    if (!row->untracked) {
        m_tracker.AddNode(m_grid.GetGridFromPosition(element->position), node);
    }
    return node;
}

void MapElement2DFactory::SetTileZOrder(SpriteMediator* node, const TileElementProperties& row,
                                        WholeTileMapElement* element) {
    using Query = int (ZOrderManager::*)(int);
    // By z-layer; layer 6 sorts with the elements of the row, any other layer is the floor.
    static constexpr Query kLayers[] = {
        &ZOrderManager::GetFloorBaseZOrderFromGridY,  &ZOrderManager::GetFloorZOrderFromGridY,
        &ZOrderManager::GetFloorUpperZOrderFromGridY, &ZOrderManager::GetIMEBaseZOrderFromGridY,
        &ZOrderManager::GetIMEZOrderFromGridY,        &ZOrderManager::GetIMEUpperZOrderFromGridY,
        &ZOrderManager::GetIMEZOrderFromGridY};
    // The range check guards the seven-entry table: layer -1 or 7 takes the floor query.
    const Query query = row.zLayer >= 0 && row.zLayer < 7 ? kLayers[row.zLayer]
                                                          : &ZOrderManager::GetFloorZOrderFromGridY;
    const int layer = (m_zOrders.*query)(element->gridPosition.y);
    // Summed in 64 bits, so two large offsets do not overflow before AddZOrderOffset gets them.
    node->SetZOrder(AddZOrderOffset(layer, int64_t{element->zOrderOffset} + row.zOffset));
}

void MapElement2DFactory::SetFreeZOrder(SpriteMediator* node, const FreeElementProperties& row,
                                        FreeMapElement* element) {
    using Query = int (ZOrderManager::*)(float);
    // By z-layer; layer 6 sorts with the players at the element's position, any other layer
    // with the elements.
    static constexpr Query kLayers[] = {
        &ZOrderManager::GetFloorBaseZOrderFromPosY,  &ZOrderManager::GetFloorZOrderFromPosY,
        &ZOrderManager::GetFloorUpperZOrderFromPosY, &ZOrderManager::GetIMEBaseZOrderFromPosY,
        &ZOrderManager::GetIMEZOrderFromPosY,        &ZOrderManager::GetIMEUpperZOrderFromPosY};
    const GeometryLib::FPoint position = GeometryLib::PointToFPoint(element->position);
    int layer = 0;
    // Layer 6 takes the whole point, which does not fit the table's single-float signature, so it
    // is handled apart; layers 0 to 5 index the table and others, such as 7, use
    // GetIMEZOrderFromPosY.
    if (row.zLayer == 6) {
        layer = m_zOrders.GetPlayerZ(position);
    } else {
        const Query query = row.zLayer >= 0 && row.zLayer < 6
                                ? kLayers[row.zLayer]
                                : &ZOrderManager::GetIMEZOrderFromPosY;
        layer = (m_zOrders.*query)(position.y);
    }
    node->SetZOrder(AddZOrderOffset(layer, int64_t{element->zOrderOffset} + row.zOffset));
}

} // namespace Zaro
