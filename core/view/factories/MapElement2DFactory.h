#pragma once

#include "core/level/elements/ElementDictionaries.h"
#include "core/view/nodes/VariadicNodeMediator.h"

namespace Zaro {

class FreeMapElement;
class GridMap;
class MapElement;
class NodeGridTracker;
class NumberedElementManager;
class WholeTileMapElement;
class ZOrderCalculator;

// Makes the node of a map element. The engine side chooses the sprite and visual mediator of
// a kind (the two Do hooks); this places the node on the map, turns, mirrors and fades it as
// the kind's dictionary row says, layers it by the row's z-layer and registers it on its cell
// for the traps there, unless the row is untracked.
class MapElement2DFactory {
public:
    MapElement2DFactory(GridMap& grid, ZOrderCalculator& zOrders, NodeGridTracker& tracker,
                        NumberedElementManager& elements);
    virtual ~MapElement2DFactory() = default;

    MapElement2DFactory(const MapElement2DFactory&) = delete;
    MapElement2DFactory& operator=(const MapElement2DFactory&) = delete;

    // The new node; the caller adds it to the map node. Throws std::runtime_error "no such
    // map element id" for a kind in neither dictionary, "element is not tile" or "element is
    // not freeMapElement" for a record of the wrong class.
    SpriteMediator* Create(MapElement* element);

    SpriteMediator* CreateWholeTileElement();
    SpriteMediator* CreateFreeElement();
    void SetTileZOrder(SpriteMediator* node, const TileElementProperties& row,
                       WholeTileMapElement* element);
    void SetFreeZOrder(SpriteMediator* node, const FreeElementProperties& row,
                       FreeMapElement* element);

protected:
    virtual SpriteMediator* DoCreateWholeTileElement(const TileElementProperties& row,
                                                     WholeTileMapElement* element) = 0;
    virtual SpriteMediator* DoCreateFreeElement(const FreeElementProperties& row,
                                                FreeMapElement* element) = 0;

    GridMap& m_grid;
    ZOrderCalculator& m_zOrders;
    NodeGridTracker& m_tracker;
    NumberedElementManager& m_elements;

private:
    // Flips and, unless the element starts hidden (the sprite keeps its own), the opacity.
    void ApplyLook(SpriteMediator& node, const ElementKindProperties& row) const;

    MapElement* m_element = nullptr;
};

} // namespace Zaro
