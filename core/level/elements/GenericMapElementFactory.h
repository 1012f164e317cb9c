#pragma once

#include "core/level/elements/MapElement.h"
#include "core/level/events/ActionDataFactory.h"
#include "core/level/grid/BlockableManager.h"
#include "core/level/grid/GridMap.h"

#include <memory>

namespace Zaro {

class MapElementFactory {
public:
    virtual ~MapElementFactory() = default;
    // Reads one framed element record: a u32 size and that many bytes.
    virtual std::unique_ptr<MapElement> Create(Zavediduver::ByteReader& in) = 0;
};

// Picks an element's record class by the dictionary that holds its kind: the whole-tile
// dictionary first, then the free one, then the logical kinds. Blocking props also get an
// obstacle in the blockable manager, when one is set.
class GenericMapElementFactory : public MapElementFactory {
public:
    explicit GenericMapElementFactory(GridMap& gridMap) : m_gridMap(gridMap) {}

    void SetBlockableManager(BlockableManager* blockableManager) {
        m_blockableManager = blockableManager;
    }

    std::unique_ptr<MapElement> Create(Zavediduver::ByteReader& in) override;

private:
    std::unique_ptr<MapElement> CreateWholeTileMapElement(uint32_t kind,
                                                          Zavediduver::ByteReader& record) const;
    std::unique_ptr<MapElement> CreateFreeMapElement(uint32_t kind,
                                                     Zavediduver::ByteReader& record) const;
    std::unique_ptr<MapElement> CreateLogicalMapElement(uint32_t kind,
                                                        Zavediduver::ByteReader& record) const;
    std::unique_ptr<MapElement> CreateRectBlockable(Zavediduver::ByteReader& record) const;

    GridMap& m_gridMap;
    BlockableManager* m_blockableManager = nullptr;
    ActionDataFactory m_actionFactory;
};

} // namespace Zaro
