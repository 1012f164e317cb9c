#pragma once

#include "core/level/elements/GenericMapElementFactory.h"
#include "core/level/format/StreamImporter.h"

#include <memory>
#include <vector>

namespace Zaro {

// Reads the map-elements section: a u32 element count, then the framed element records,
// appended in file order.
class MapElementsImporter : public Zavediduver::StreamImporter {
public:
    MapElementsImporter(MapElementFactory& factory,
                        std::vector<std::unique_ptr<MapElement>>& elements)
        : m_factory(factory), m_elements(elements) {}

    void ImportFromStream(Zavediduver::ByteReader& in) override;

private:
    MapElementFactory& m_factory;
    std::vector<std::unique_ptr<MapElement>>& m_elements;
};

} // namespace Zaro
